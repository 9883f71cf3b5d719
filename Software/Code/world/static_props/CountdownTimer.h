// The level countdown (object 2278): a red seven-segment panel at the top
// centre of the view, minutes, a blinking colon and seconds, each lit digit
// over an unlit "8". A second lasts 61 steps. The panel slides in from y -20
// to 4; once the seconds read 0 it slides out to -100 and the tremor loop
// (sound 115) stops. When the HUD's white-out has reached 1 at both edges,
// every player character becomes a dead body where it stands. A room
// without a tremor controller still stops the loop.
//
// The skylight exit (object 1775): a warm pulsing glow and a light shaft
// under an opening at the top of the room; once the player is above y 0 it
// walks the player on upward, holds the countdown, asks the game controller
// for a slow transition to room 201 with "\Orbit.mp3" and fades the tremor
// loop out with it.
#pragma once

#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::static_props {

// A number as the panel writes it: two characters at least, "0" in front
// of a single one.
std::string panel_digits(double number);

}  // namespace qwv2::static_props

void objCountdownTimer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCountdownTimer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objCountdownTimer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

void skylight_exit_create(gml::GMLInstance* self, gml::GMLInstance* other);
void skylight_exit_step(gml::GMLInstance* self, gml::GMLInstance* other);
void skylight_exit_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void skylight_exit_room_end(gml::GMLInstance* self, gml::GMLInstance* other);

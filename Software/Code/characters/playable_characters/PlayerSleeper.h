// objPlayerSleeper (object 169), the character with the wake-up opening
// (sprite 2886, started by alarm 1) and the head-on takeover: its sweep
// tests contact first; an enemy of the common family that runs at it
// head-on (its direction, snapped to 45 degrees, opposite the player's
// facing) is finished by objFacingFinisher in the place of both, the two
// special kinds are knocked down with two blows, and the rest go to the
// combat script. It has no right-button action, and its body is drawn with
// image_yscale alone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The opening while it shows, then the character step frame.
void objPlayerSleeper_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Glow, legs (sprite 300) and body.
void objPlayerSleeper_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The wake-up opening.
void objPlayerSleeper_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::player {

// Whether an enemy moving in the direction meets a character facing F
// head-on: round(direction / 45) x 45 equals round((F - 180) / 45) x 45 or
// round((F + 180) / 45) x 45.
bool meets_head_on(double enemyDirection, double facing);

}  // namespace qwv2::player

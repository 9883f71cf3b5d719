// The screen washes the level controller lays over the level before the
// HUD's texts: a flickering warm glow in a fixed list of rooms, a cool grade
// while the view is turned, and a reddening vignette with a jittering
// texture that flares each time one playable character's kill counter
// rises. Each sets blend mode 0 again when it changed it.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self is the level controller; no result.
gml::GMLValue* room_glow_tint_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* view_turn_tint_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* kill_counter_overlay_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::hud {

// Whether the room has the warm glow.
bool room_glow_room(int32_t room);

// The two edge colours of the warm glow at the HUD frame counter, before
// their flicker: left (option_colour) and right (fade_colour_right).
struct GlowColours {
    double left, right;
};
GlowColours room_glow_colours(double wave);

// The view-turn grade's colours, removed at the top and at the bottom.
struct GradeColours {
    double top, bottom;
};
GradeColours view_turn_grade(double wave);

// The kill-counter overlay's flash after this frame's counter, before the
// frame's fade: it jumps to 1 when the counter rose, never falls below half
// the counter and is at most 1.
double kill_flash_after(double flash, double counter, bool rose);

}  // namespace qwv2::hud

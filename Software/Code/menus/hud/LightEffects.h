// The light effects between the level and the HUD's texts: in rooms 198 and
// 199 the screen darkens the further down the room the player goes, under a
// pulsing vignette; every light beacon's glow is drawn again over that; and
// a countdown timer that has run out burns the screen to white with a
// sound.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// One drawn frame of the three, in the HUD projection; changes only the
// countdown timers' fades. No result.
gml::GMLValue* hud_light_effects_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::hud {

// The darkness's strength, 0 to 1, in the room: the player's depth down a
// room of the height in room 199, full in room 198, none elsewhere (-1). A
// room of height 0 has no depth to measure and no darkness.
double light_darkness_strength(int32_t room, double playerY, double roomHeight);

// One frame of a run-out timer's whiteout from its two fades: the colours of
// the bottom (fast) and the top (slow) edges drawn this frame, the fades it
// leaves, and whether the sound starts.
struct Whiteout {
    double lower, upper;
    double fast, slow;
    bool sound;
};
Whiteout whiteout_step(double fast, double slow);

}  // namespace qwv2::hud

// The shatter panel (objShatterPanel, 1156): a vertical panel that the
// attack press breaks as if shot from the pointer. The first press cracks
// it at a random height and throws 7 splinters out there; 3 steps later it
// bursts into 64 splinters and glints, pushed away from the pointer and
// hardest near the crack. The next press restores it and removes every
// splinter in the room. Its create is the still props' and its frame its
// state (0 intact, 1 cracked, 2 burst).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shatter_panel_press(gml::GMLInstance* self, gml::GMLInstance* other);
void shatter_panel_alarm(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::interaction {

inline constexpr int kCrackSplinters = 7;
inline constexpr int kBurstSplinters = 64;

}  // namespace qwv2::interaction

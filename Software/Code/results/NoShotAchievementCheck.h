// Achievement 22: a level of its pair left without a shot fired.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// In rooms 58 and 313 only, while the global no_shot_fired is 1 (the room's
// creation code sets it, a player bullet in the pair's rooms clears it):
// unlocks achievement 22. No result.
gml::GMLValue* no_shot_achievement_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

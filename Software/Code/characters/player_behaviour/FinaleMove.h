// The finale of object 1048 (special_move_step): once its kill count for
// the move reaches two it lets go of a held weapon (dropped as an item) and,
// from its empty-handed pose, plays the finale animation, which launches an
// object sideways at its frame 7. Run once every step by the character's
// step; no arguments, no result.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* special_move_step(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void special_move_step(gml::GMLInstance* self);

// The special move of object 1048: with two or more special_count kills it
// lets go of a held weapon (dropped as an item) and, from its empty-handed
// pose, plays the special animation, which launches an object sideways at
// its frame 7. Run once every step by the character's step; no arguments,
// no result.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* special_move_step(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void special_move_step(gml::GMLInstance* self);

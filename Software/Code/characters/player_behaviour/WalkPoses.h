// Whether the caller shows one of the player characters' walk or stand
// poses: its sprite_index, truncated to an integer, looked up in the
// walk-pose set (the paired-sprite set of the sprite tables).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The real 1 or 0. Both arguments are ignored and may be null. A sprite
// value that is NaN, infinite or outside the 32-bit range gives 0.
gml::GMLValue* sprite_is_walk_pose(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* ignored0, const gml::GMLValue* ignored1);

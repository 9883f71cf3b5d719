// Sprite tests of the enemy steps. sprite_kind_of: 1 when the sprite is an
// attack sprite of the start-up sprite-kind table, else 0; two sprites of
// the table are decided by the player's current frame (3871 between frames
// 15 and 135, 3870 above frame 2). sprite_in_fixed_set: 1 for the four block
// sprites of the bulletproof kinds, else 0. A fractional sprite is looked up
// by its integer part.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

double sprite_kind_of(double sprite);
double sprite_in_fixed_set(double sprite);

gml::GMLValue* sprite_kind_of(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                              const gml::GMLValue* sprite);

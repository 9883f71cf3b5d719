// The counterpart of a character sprite: for an armed character the attack
// sprite that its fire routine switches it to, for the melee and special
// enemies the sprite their step scripts switch to. A fixed one-way map of
// 45 pairs; sprite 68 answers by the caller's ammo (1447 at exactly 2, else
// 1448); a sprite that is no key answers the caller's own sprite_index.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::enemy_fire {

// The counterpart of a key sprite, or -1 for a sprite that is none (68
// included: its answer needs the caller).
int32_t counterpart_of(double sprite);

}  // namespace qwv2::enemy_fire

double sprite_counterpart(gml::GMLInstance* self, double sprite);
// The script: an array argument is read by its first element; a string
// equals no key.
gml::GMLValue* sprite_counterpart(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* sprite);

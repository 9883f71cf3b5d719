// The death of a playable character killed by an enemy bullet, run with
// that character as self and the bullet as other: a dead body slides along
// the bullet's direction, light or heavy by the bullets that struck, the
// character's items drop, some characters lose a prop, and the character
// is gone. A player variant first leaves the corpse of its execution's
// victim.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// More than 2 hits choose a row's heavy body sprite.
void bullet_death_reaction(gml::GMLInstance* self, gml::GMLInstance* other, double direction, double hits);
// Self the variant; character the playable character its sprite shows.
void variant_bullet_death_reaction(gml::GMLInstance* self, gml::GMLInstance* other, double character, double direction,
                                   double hits);

// (direction, amount); its result is not used.
gml::GMLValue* bullet_death_reaction(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                     const gml::GMLValue* direction, const gml::GMLValue* amount);
// (character, direction, hits); its result is not used.
gml::GMLValue* variant_bullet_death_reaction(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                             const gml::GMLValue* character, const gml::GMLValue* direction,
                                             const gml::GMLValue* hits);

// The touch death of a player variant, the stand-in of a playable character
// during an execution: it leaves the corpse of the execution's victim, then
// the character's dead body thrown away from the killer, then the death
// sounds. No items drop.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the variant, other the killing enemy; character the playable
// character the variant's sprite shows.
void player_variant_killed_by_enemy(gml::GMLInstance* self, gml::GMLInstance* other, double character);

// (character); its result is not used.
gml::GMLValue* player_variant_killed_by_enemy(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                              const gml::GMLValue* character);

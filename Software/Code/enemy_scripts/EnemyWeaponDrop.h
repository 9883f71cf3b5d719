// The weapon an enemy leaves when it leaves play: the weapon object its
// sprite shows is made at its position, thrown in a random direction at 2.5
// with friction 0.25 and given the enemy's rounds; a few poses hand over no
// rounds, one sprite drops one of three guns at random, two leave an angled
// effect beside the gun, one a spinning piece, and sprite 1927 leaves a
// clear-room collectible. The enemy is left for the caller to remove.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the enemy; other is not read.
void enemy_drop_weapon(gml::GMLInstance* self);
gml::GMLValue* enemy_drop_weapon(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

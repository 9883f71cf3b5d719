// The weapon an enemy leaves when it leaves play: the weapon object its
// sprite shows is made at its position, thrown in a random direction at 2.5
// with friction 0.25 and given the enemy's rounds; a few poses hand over no
// rounds, one sprite drops one of three guns at random, two leave an angled
// effect beside the gun, one a spinning piece, and sprite 1927 leaves a
// clear-room collectible. The enemy is left for the caller to remove.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/Objects.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the enemy; other is not read.
void enemy_drop_weapon(gml::GMLInstance* self);
gml::GMLValue* enemy_drop_weapon(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// Whether the drop has a row for the sprite an enemy shows.
bool enemy_drop_has_row(int32_t sprite);

// One object the drop may make, with the sprite the drop gives it (-1: it
// keeps its object's own).
struct EnemyDropMade {
    qwv2::catalogue::ObjectId object;
    int32_t sprite;
};
// Everything the drop may make, each once, in the order of its table: the
// rows' weapons (the random row's three guns among them), the angled effect,
// the spinning piece in its sprite and the collectible.
std::vector<EnemyDropMade> enemy_drop_made();

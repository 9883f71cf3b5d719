// The enemies' fire script. Until the weapons exist it fires nothing: it
// counts the enemy's fire_cooldown down and, once it has run out, sets it
// again to the delay of a shot.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* enemy_fire_by_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_fire_by_sprite(gml::GMLInstance* self);

// The delay set after a shot.
constexpr double kEnemyFireDelay = 20.0;

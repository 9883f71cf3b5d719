// The two character fire routines. Both do nothing while the shooter's
// ammo is 0 or less; otherwise they run the weapon chain on its sprite and
// then switch it to the counterpart sprite at frame 0, speed 0.25.
// enemy_weapon_fire fires objEnemyBullets; armed_npc_weapon_fire, the armed
// set-piece character's, fires the object it is given.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_weapon_fire(gml::GMLInstance* self);
void armed_npc_weapon_fire(gml::GMLInstance* self, int32_t projectile);

gml::GMLValue* enemy_weapon_fire(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* armed_npc_weapon_fire(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                     const gml::GMLValue* projectile);

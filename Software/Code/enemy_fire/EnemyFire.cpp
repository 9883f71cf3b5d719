/*
 * Counts an enemy's fire_cooldown down by one a call and reloads it once spent.
 */
#include "Software/Code/enemy_fire/EnemyFire.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/variables/VariableAccess.h"

void enemy_fire_by_sprite(gml::GMLInstance* self)
{
    gml::GMLValue* cooldown =
        gml::instance_user_slot(self, qwv2::catalogue::ToIndex(qwv2::catalogue::VariableId::fire_cooldown));
    const double left = gml::value_number(cooldown);
    // From 20 it takes 20 calls to reach 0 and one more to reload, so a full cycle is 21 calls.
    gml::value_set_real(cooldown, left > 0.0 ? left - 1.0 : kEnemyFireDelay);
}

gml::GMLValue* enemy_fire_by_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    enemy_fire_by_sprite(self);
    return gml::value_init_real(result, 0.0);
}

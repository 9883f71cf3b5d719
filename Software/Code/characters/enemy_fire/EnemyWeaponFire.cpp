/*
 * Fires a character's current weapon: it looks up the chain blocks for the sprite shown, runs them
 * and then changes the sprite and its animation. Both routines share run_routine and differ in the
 * shooter kind and the projectile object. The GMLValue overloads unwrap their arguments, call the
 * plain forms and return 0.
 */
#include "Software/Code/characters/enemy_fire/EnemyWeaponFire.h"

#include "Software/Code/kit/characters/SpriteCounterpart.h"
#include "Software/Code/characters/enemy_fire/WeaponChain.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::enemy_fire;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kAttackFrameSpeed = 0.25;

void run_routine(GMLInstance* self, Shooter shooter, int32_t projectile)
{
    // Ammo is tested once for the whole call; the blocks take rounds without testing it again.
    if (!(get(self, VariableId::ammo) > 0.0)) return;
    // No block changes the sprite, so the blocks that test it are known
    // before the first runs.
    const ChainMatch match = blocks_for(shooter, get(self, Builtin::sprite_index));
    // With two matches and a delay of 1, the first block counts it to 0 and the second fires in
    // the same call.
    for (int32_t i = 0; i < match.count; ++i) run_weapon_block(self, *match.blocks[i], shooter, projectile);
    set(self, Builtin::sprite_index, sprite_counterpart(self, get(self, Builtin::sprite_index)));
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, kAttackFrameSpeed);
}

}  // namespace

void enemy_weapon_fire(GMLInstance* self) { run_routine(self, Shooter::Enemy, ToIndex(ObjectId::objEnemyBullet)); }

void armed_npc_weapon_fire(GMLInstance* self, int32_t projectile) { run_routine(self, Shooter::ArmedNpc, projectile); }

GMLValue* enemy_weapon_fire(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    enemy_weapon_fire(self);
    return gml::value_init_real(result, 0.0);
}

GMLValue* armed_npc_weapon_fire(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* projectile)
{
    armed_npc_weapon_fire(self, gml::value_to_int(projectile));
    return gml::value_init_real(result, 0.0);
}

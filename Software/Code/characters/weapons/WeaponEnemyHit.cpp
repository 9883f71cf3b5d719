/*
 * Decides what a weapon does to an enemy it touches: nothing, a bounce, a knock-down or a kill.
 * Both handlers ask weapon_spares_enemy before anything happens to the enemy. An ordinary weapon
 * then goes through strike_enemy, whose result decides whether it may shatter. A blade first has
 * to be fast enough and then rolls between strike_enemy and blade_kill. The direction of the hit
 * is passed on through the shot_direction global, which is filled before the bounce alters the
 * weapon.
 */
#include "Software/Code/characters/weapons/WeaponEnemyHit.h"

#include "Software/Code/kit/characters/EnemyKnockDown.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/characters/enemy_scripts/EnemyWeaponHitKill.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "Software/Code/kit/handlers/WeaponPickups.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::weapons {

namespace {

using namespace gml::script;
using namespace kills;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::ToIndex;
using catalogue::VariableId;

// Compared with the speed after the bounce but before the cut to a fifth.
constexpr double kStrikeHurtSpeed = 5.0;
constexpr double kStrikeKeeps = 0.2;
constexpr double kBladeHurtSpeed = 4.0;
constexpr double kBladeKillPoints = 800.0;
constexpr double kBladeComboMultiple = 80.0;
constexpr int32_t kOneHitCorpseSprite = 390;

// Spared by weapons and blades alike, matched by exact object index.
constexpr ObjectId kEnemiesWeaponsSpare[] = {ObjectId::objPoliceFat, ObjectId::objGangFat, ObjectId::objMafiaFat,
                                             ObjectId::objStationaryGunner, ObjectId::objFatAlt};

int32_t object_of(const GMLInstance* instance) { return static_cast<int32_t>(get(instance, Builtin::object_index)); }

// What strike_enemy did. Only Hurt lets weapon_enemy_hit go on to shatter the weapon; after
// OneHitKilled it stays whole. blade_enemy_hit ignores the result.
enum class Strike { Slowed, OneHitKilled, Hurt };

// Steps shared by both handlers: the direction kept, the bounce, and the
// hurt when the weapon is still fast enough; the one-hit enemy is the
// parent handler's special case only.
Strike strike_enemy(GMLInstance* weapon, GMLInstance* enemy, bool oneHitCase)
{
    // Saved before the bounce, which changes the weapon's direction. Read afterwards, the corpse
    // or the knocked-down enemy would be turned along the rebound instead of the hit.
    set_global(GlobalSlot::shot_direction, get(weapon, Builtin::direction));
    Value precise(0.0), ignored;
    gml::move_bounce_all(ignored.out(), weapon, weapon, precise);
    // The speed is kept in a local because the weapon is slowed whatever follows. A weapon at 10
    // leaves at 2 and hurts; one at 4.9 leaves at 0.98 and only counts as Slowed.
    const double speed = get(weapon, Builtin::speed);
    set(weapon, Builtin::speed, speed * kStrikeKeeps);
    if (speed < kStrikeHurtSpeed) return Strike::Slowed;
    const double aim = global_number(GlobalSlot::shot_direction);
    if (oneHitCase && object_of(enemy) == ToIndex(ObjectId::objEnemyOneHit)) {
        // The position is copied first because the enemy is destroyed at the end of this branch.
        const double x = get(enemy, Builtin::x);
        const double y = get(enemy, Builtin::y);
        spawn_hit_particles(x, y);
        const double corpse = create(x, y, ObjectId::objEnemyCorpse);
        set(enemy, VariableId::spawned_id, corpse);
        if (GMLInstance* body = instance_of(corpse)) {
            set(body, Builtin::sprite_index, kOneHitCorpseSprite);
            set(body, Builtin::image_angle, aim);
        }
        play_sound(13);
        play_sound(17);
        gml::instance_destroy(enemy);
        return Strike::OneHitKilled;
    }
    play_sound(12);
    const GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The kill needs a player that is objPlayerViper and a scene_mode of 0. With another player,
    // with no player at all or with another mode, the enemy is knocked down.
    if (player != nullptr && object_of(player) == ToIndex(ObjectId::objPlayerViper) &&
        global_number(GlobalSlot::scene_mode) == 0.0) {
        enemy_kill_by_weapon_hit(enemy, weapon);
        gml::instance_destroy(enemy);
    } else {
        enemy_knock_down(enemy, object_of(enemy), aim);
    }
    return Strike::Hurt;
}

// Chooses the corpse by the enemy's direct parent; every parent other than the two tested gives
// 3991.
int32_t blade_corpse_sprite(int32_t parent)
{
    if (parent == ToIndex(ObjectId::objEnemyGangParent)) return 3992;
    if (parent == ToIndex(ObjectId::objEnemyCartelParent)) return 3993;
    return 3991;
}

// Kills the enemy and uses up the blade. The enemy goes first, once its position and object index
// have been used; the blade must last to the end, because the score steps take their position from
// it.
void blade_kill(GMLInstance* blade, GMLInstance* enemy)
{
    play_sound(22);
    play_sound(103);
    enemy_drop_weapon(enemy);
    // The opposite of the flight: a blade moving at 270 degrees sends the spray, and turns the
    // corpse, to 90.
    const double back = get(blade, Builtin::direction) - 180.0;
    const double enemyX = get(enemy, Builtin::x);
    const double enemyY = get(enemy, Builtin::y);
    spawn_blood_spray(blade, enemyX, enemyY, back);
    const double corpse = create(enemyX, enemyY, ObjectId::objEnemyCorpse);
    set(blade, VariableId::spawned_id, corpse);
    if (GMLInstance* body = instance_of(corpse)) {
        set(body, Builtin::image_angle, back);
        set(body, Builtin::sprite_index, blade_corpse_sprite(object_parent(object_of(enemy))));
        set(body, VariableId::thrown_kill, 1.0);
        set(body, Builtin::image_index, 0.0);
    }
    gml::instance_destroy(enemy);
    const double x = get(blade, Builtin::x);
    const double y = get(blade, Builtin::y);
    record_kill_position(x, y);
    set_global(GlobalSlot::special_bonus_2000, 0.0);
    add_combo_bonus(kBladeComboMultiple);
    set(blade, VariableId::spawned_id, create_score_popup(x, y - 24.0, "800pts"));
    add_kill_points(kBladeKillPoints);
    gml::instance_destroy(blade);
}

}  // namespace

// Checks the shared list, then the enemy's direct parent, then two kinds spared only by ordinary
// weapons. For objPatrolLookout, if its parent is neither of those tested, the result is true with
// blade false and false with blade true.
bool weapon_spares_enemy(const GMLInstance* enemy, bool blade)
{
    const int32_t object = object_of(enemy);
    for (ObjectId spared : kEnemiesWeaponsSpare)
        if (object == ToIndex(spared)) return true;
    const int32_t parent = object_parent(object);
    if (parent == ToIndex(ObjectId::objEnemyCommonKindParent) ||
        parent == ToIndex(ObjectId::objEnemyWeaponGrabberParent))
        return true;
    return !blade && (object == ToIndex(ObjectId::objFatOnPath) || object == ToIndex(ObjectId::objPatrolLookout));
}

}  // namespace qwv2::weapons

void weapon_enemy_hit(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace qwv2::weapons;
    const int32_t kind = object_of(self);
    // The brush leaves before strike_enemy, so it is neither bounced nor slowed by an enemy.
    if (kind == ToIndex(ObjectId::objWeaponBrush)) return;
    if (weapon_spares_enemy(other, false)) return;
    if (strike_enemy(self, other, true) != Strike::Hurt) return;
    // A negative sprite marks a kind that does not shatter.
    const int32_t sprite = weapon_shatter_sprite(kind);
    if (sprite >= 0) weapon_shatter(self, sprite);
}

void blade_enemy_hit(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace qwv2::weapons;
    // Below speed 4 a blade does nothing here: it does not bounce, slow down or roll.
    if (get(self, Builtin::speed) < kBladeHurtSpeed) return;
    if (weapon_spares_enemy(other, true)) return;
    // Rounds a number between 0 and 1, so the two outcomes are about equally likely: 0.3 gives 0
    // and kills, 0.8 gives 1 and strikes.
    const double roll = gml::round_real(gml::random_real(1.0));
    set(self, VariableId::hit_roll, roll);
    // The strike keeps its own limit of 5, so a blade at 4.5 that rolls 1 only bounces and drops
    // to 0.9. With false passed, objEnemyOneHit is treated like any other enemy.
    if (roll == 1.0) strike_enemy(self, other, false);
    else blade_kill(self, other);
}

/*
 * Carries out kills by two special shots, from the collision of an enemy (self) with the shot
 * (other). Both handlers share the tally and the points popup; the secondary shot leaves a sliding
 * corpse and a weapon drop, the mouse gun a burning or charred figure. The helpers read position
 * and direction from enemy and shot, so the destroy calls come after them. The fat mafia kind is
 * the exception: it only loses health to the secondary shot.
 */
#include "Software/Code/characters/enemies/ShotKills.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kSecondaryWeapon = 31;
constexpr double kMouseGunWeapon = 26;
// The popup shows a separate text literal given at the call, so a change here needs the matching
// text there.
constexpr double kSecondaryPoints = 500;
constexpr double kMouseGunPoints = 400;
constexpr double kShotKillShake = 5;
constexpr double kComboMultiple = 80;
constexpr double kCorpseFriction = 0.15;
constexpr double kCorpseBleedDelay = 6;
constexpr double kShotCorpse = 3861;
constexpr double kCommonCorpse = 1771;
constexpr int32_t kKillSound = 149;
constexpr int32_t kFireSound = 143;
constexpr double kBurningTrooperSpeed = 3;
constexpr double kFatBurningSprite = 3873;
constexpr double kCharredSprites[] = {1126, 1127, 1128};
constexpr int32_t kFlameBurst = 15;
constexpr double kPopupAbove = 24;
// The flame puff and the spinning fragment of the fire's burst.
constexpr ObjectId kFlamePuff = ObjectId::objEmberSpark;
constexpr ObjectId kSpinningFragment = ObjectId::objShotSpark;

bool is_live(const GMLInstance* instance)
{
    return instance != nullptr && instance->core != nullptr && instance->core->IsLive();
}

bool is_common_kind(const GMLInstance* enemy)
{
    return object_parent(static_cast<int32_t>(get(enemy, Builtin::object_index))) ==
           ToIndex(ObjectId::objEnemyCommonKindParent);
}

void mark_weapon(double weapon)
{
    // The weapon number is used as an array index, so it must be whole and not negative. Marking
    // twice changes nothing.
    gml::value_set_real(gml::value_element(global(GlobalSlot::weapon_kill_flags), static_cast<uint32_t>(weapon)), 1.0);
}

// The kill tally of a shot's kill, with the shot's weapon index.
void tally_shot_kill(GMLInstance* enemy, GMLInstance* shot, double weapon)
{
    qwv2::kills::record_kill_position(get(enemy, Builtin::x), get(enemy, Builtin::y));
    mark_weapon(weapon);
    // A shot already gone skips only the achievement check; the rest of the tally still counts.
    if (is_live(shot)) achievement14_check(shot, enemy);
    set_global(GlobalSlot::no_kill_flag, 0.0);
    qwv2::kills::add_combo_bonus(kComboMultiple);
    // One kill of another kind clears the flag, and a later common kill does not restore it here.
    if (!is_common_kind(enemy)) set_global(GlobalSlot::common_kills_only, 0.0);
    qwv2::kills::record_kill_sprite();
}

// The popup stands 24 pixels above the enemy, so y 200 gives 176. Its id replaces that of the
// remains in the enemy's spawned.
void award_points(GMLInstance* enemy, double points, const char* text)
{
    set(enemy, VariableId::spawned,
        qwv2::kills::create_score_popup(get(enemy, Builtin::x), get(enemy, Builtin::y) - kPopupAbove, text));
    qwv2::kills::add_kill_points(points);
}

void lay_shot_corpse(GMLInstance* enemy, const GMLInstance* shot)
{
    const double id = create(get(enemy, Builtin::x), get(enemy, Builtin::y), ObjectId::objEnemyCorpse);
    set(enemy, VariableId::spawned, id);
    GMLInstance* corpse = instance_of(id);
    if (corpse == nullptr) return;
    set(corpse, Builtin::direction, get(shot, Builtin::direction));
    set(corpse, Builtin::speed, 1.0 + gml::random_real(1.0) * 0.5);
    // A speed of 1 to 1.5 with friction 0.15 lets the corpse slide for about 7 to 10 steps.
    qwv2::props::set_friction(corpse, kCorpseFriction);
    const bool common = is_common_kind(enemy);
    set(corpse, Builtin::sprite_index, common ? kCommonCorpse : kShotCorpse);
    set(corpse, Builtin::image_index,
        std::floor(gml::random_real(qwv2::props::sprite_frames(get(corpse, Builtin::sprite_index)))));
    // Common corpses use only frames 0 and 1. The draw over all frames has already been made, so a
    // common corpse takes two random numbers here; dropping one would shift the draws that follow.
    if (common) set(corpse, Builtin::image_index, std::floor(gml::random_real(2.0)));
    qwv2::props::set_alarm(corpse, 0, kCorpseBleedDelay);
    set(corpse, Builtin::image_angle, get(corpse, Builtin::direction));
}

// Fifteen flame puffs, then fifteen fragments, within 8 pixels of the
// trooper, each moving straight away from it below speed 2.
void flame_burst(GMLInstance* trooper)
{
    const double x = get(trooper, Builtin::x), y = get(trooper, Builtin::y);
    for (ObjectId kind : {kFlamePuff, kSpinningFragment}) {
        for (int32_t i = 0; i < kFlameBurst; ++i) {
            const double id = create(x - 8.0 + gml::random_real(16.0), y - 8.0 + gml::random_real(16.0), kind);
            set(trooper, VariableId::spawned, id);
            GMLInstance* piece = instance_of(id);
            if (piece == nullptr) continue;
            set(piece, Builtin::direction, gml::point_direction(x, y, get(piece, Builtin::x), get(piece, Builtin::y)));
            set(piece, Builtin::speed, gml::random_real(2.0));
        }
    }
}

// The trooper's remains; true when a burst of flames goes with them.
bool set_on_fire(GMLInstance* trooper, const GMLInstance* shot, bool fat)
{
    const double x = get(trooper, Builtin::x), y = get(trooper, Builtin::y);
    const double shotDirection = get(shot, Builtin::direction);
    // Draws from 1.5 to 2.5 round to 2, about 1 chance in 15. The draw stands before the fat test,
    // so a fat kind uses up a random number too but never becomes a burning trooper.
    if (qwv2::enemy_writes::round_half(gml::random_real(15.0)) == 2 && !fat) {
        const double id = create(x, y, ObjectId::objBurningTrooper);
        set(trooper, VariableId::spawned, id);
        set_direction(id, shotDirection);
        set_speed(id, kBurningTrooperSpeed);
        return false;
    }
    play_sound(kFireSound);
    // A fresh draw, below 14 in 14 cases of 15. Overall a trooper that is not fat leaves a burning
    // trooper in about 15 of 225 cases, a burning body in 196 and a charred one in 14; a fat one
    // always leaves the burning body.
    if (std::floor(gml::random_real(15.0)) < 14 || fat) {
        const double id = create(x, y, ObjectId::objBurningBody);
        set(trooper, VariableId::spawned, id);
        if (GMLInstance* body = instance_of(id)) {
            set(body, Builtin::image_index, std::floor(gml::random_real(3.0)));
            if (fat) set(body, Builtin::sprite_index, kFatBurningSprite);
            set(body, Builtin::image_angle, shotDirection);
        }
        return true;
    }
    const double id = create(x, y, ObjectId::objCharredBody);
    set(trooper, VariableId::spawned, id);
    if (GMLInstance* body = instance_of(id)) {
        set(body, Builtin::sprite_index, kCharredSprites[static_cast<int32_t>(gml::random_real(3.0))]);
        set(body, Builtin::image_angle, shotDirection);
    }
    return true;
}

}  // namespace

void enemy_hit_by_secondary_shot(GMLInstance* self, GMLInstance* other)
{
    // The fat mafia kind gets no tally, corpse or points here: the hit costs it 1 health, the shot
    // is used up and the weapon is still marked.
    if (get(self, Builtin::object_index) == ToIndex(ObjectId::objMafiaFat)) {
        set(self, VariableId::health, get(self, VariableId::health) - 1.0);
        Value x(get(other, Builtin::x)), y(get(other, Builtin::y)), none(0.0), ignored;
        spawn_particle_burst(ignored.out(), self, other, x, y, none, none);
        if (is_live(other)) gml::instance_destroy(other);
        mark_weapon(kSecondaryWeapon);
        return;
    }
    set_global(GlobalSlot::screen_shake, kShotKillShake);
    // Comes before the shot is destroyed, because the achievement check is made only with a live
    // shot; the corpse then takes the shot's direction.
    tally_shot_kill(self, other, kSecondaryWeapon);
    lay_shot_corpse(self, other);
    enemy_drop_weapon(self);
    spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    award_points(self, kSecondaryPoints, "500pts");
    if (is_live(other)) gml::instance_destroy(other);
    gml::instance_destroy(self);
    play_sound(kKillSound);
}

void trooper_hit_by_mouse_gun_shot(GMLInstance* self, GMLInstance* other)
{
    const double object = get(self, Builtin::object_index);
    const bool fat = object == ToIndex(ObjectId::objTrooperFat) || object == ToIndex(ObjectId::objTrooperFatAlt);
    set(self, VariableId::fat_kind, fat ? 1.0 : 0.0);
    // Only the burning trooper goes without the burst; it also gets no fire sound, as set_on_fire
    // returns before playing it.
    if (set_on_fire(self, other, fat)) flame_burst(self);
    tally_shot_kill(self, other, kMouseGunWeapon);
    award_points(self, kMouseGunPoints, "400pts");
    // Only the trooper is destroyed; unlike the secondary shot, this shot is left as it is.
    gml::instance_destroy(self);
}

/*
 * Scores a kill by a weapon hit and throws either a corpse or a gib away from the player
 * character; a separate routine sprays blood. Sprites come from ordered tables, and a victim the
 * corpse table does not name falls through to the light sprite of the bullet kill's table. Most
 * new instances pass through keep, so the caller's spawned variable names the latest one: the
 * score pop-up after a kill, the impact effect after a spray.
 */
#include "Software/Code/characters/enemy_scripts/EnemyWeaponHitKill.h"

#include <cmath>

#include "Software/Code/characters/enemy_scripts/EnemyBulletKill.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/gore/VictimFragment.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using enum ObjectId;

constexpr double kWeaponKillPoints = 400;
constexpr double kWeaponKillShake = 8;
constexpr double kWeaponComboMultiple = 80;
constexpr double kGibDraw = 2;  // round(random(15)) that throws a gib
constexpr double kWeaponCorpseFriction = 0.15;
constexpr double kWeaponCorpseBleedDelay = 6;
constexpr double kImpactRed = 255, kImpactMaroon = 128;

// Works like the bullet kill's rows but holds a single sprite, since the number of hits plays no
// part here.
struct WeaponCorpseRow {
    ObjectId match;
    bool byParent;
    bool fragment;
    double sprite;
};

// First match wins.
constexpr WeaponCorpseRow kWeaponCorpses[] = {
    {objFleeingEnemy, false, false, 42},
    {objFetcherEnemy, false, false, 47},
    {objSoloMeleeB, false, false, 47},
    {objDoorKnockTarget, false, false, 52},
    {objChaserEnemy, false, false, 57},
    {objBystander, false, false, 37},
    {objIdleEnemy, false, false, 390},
    {objEnemyGangParent, true, false, 213},
    {objWeaponGrabberMelee, false, false, 3971},
    {objMeleeReturnerA, false, false, 2306},
    {objWeaponGrabberGunner, false, false, 3975},
    {objEnemyCartelParent, true, false, 2306},
    {objEnemyMafiaParent, true, false, 1460},
    {objEnemyPoliceParent, true, true, 1561},
    {objEnemyGuardParent, true, true, 2689},
    {objEnemyUnlistedFactionParent, true, false, 3586},
    {objEnemyCommonKindParent, true, false, 1769},
};

// Gibs are told apart by the victim's parent alone; no row names a single object.
struct GibRow {
    ObjectId faction;
    double sprite;
};

constexpr GibRow kGibs[] = {
    {objEnemyGangParent, 3812},   {objEnemyTrooperParent, 3815}, {objEnemyMafiaParent, 3813},
    {objEnemyCartelParent, 3819}, {objEnemyPoliceParent, 3817},  {objEnemyUnlistedFactionParent, 3823},
    {objEnemyGuardParent, 3822},
};
constexpr double kOtherGib = 3812;

// Overwrites the id stored before and passes the new one through, so a create call can be wrapped
// in it. With a null self only the storing is skipped, and the new instance is still set up.
double keep(GMLInstance* self, double id)
{
    if (self != nullptr) set(self, VariableId::spawned, id);
    return id;
}

// Direction from the player character to the victim; the victim's own
// direction without a player character.
double away_from_player(const GMLInstance* victim)
{
    const GMLInstance* player = first_instance(objPlayerParent);
    if (player == nullptr) return get(victim, Builtin::direction);
    return gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(victim, Builtin::x),
                                get(victim, Builtin::y));
}

// Leaves one kind of remains, a gib or a corpse. The direction is worked out once and serves both.
void throw_remains(GMLInstance* victim, double x, double y)
{
    const double object = get(victim, Builtin::object_index);
    const double away = away_from_player(victim);
    // Draws between about 1.5 and 2.5 out of 15 round to 2, which makes the gib's chance about one
    // in fifteen.
    if (qwv2::enemy_writes::round_half(gml::random_real(15.0)) == kGibDraw) {
        GMLInstance* gib = instance_of(keep(victim, create(x, y, objFlyingGib)));
        // The choice is already made here: if the gib cannot be found, no corpse takes its place.
        if (gib == nullptr) return;
        set(gib, Builtin::direction, away);
        const double sprite = gib_sprite_for_faction(object);
        set(gib, Builtin::sprite_index, sprite);
        set(gib, Builtin::image_index, std::floor(gml::random_real(qwv2::enemy_writes::sprite_frames(sprite))));
        return;
    }
    GMLInstance* corpse = instance_of(keep(victim, create(x, y, objEnemyCorpse)));
    if (corpse == nullptr) return;
    set(corpse, Builtin::direction, away);
    set(corpse, Builtin::speed, 2.0 + gml::random_real(2.0));
    qwv2::enemy_writes::set_friction(corpse, kWeaponCorpseFriction);
    // This call may spawn a fragment as well as choose the sprite, so it is made only once the
    // corpse is known to exist. A victim that became a gib therefore sheds no fragment from here.
    const double sprite = weapon_kill_corpse_sprite(victim, object);
    set(corpse, Builtin::sprite_index, sprite);
    set(corpse, Builtin::image_index, std::floor(gml::random_real(qwv2::enemy_writes::sprite_frames(sprite))));
    qwv2::enemy_writes::set_alarm(corpse, 0, kWeaponCorpseBleedDelay);
    set(corpse, Builtin::image_angle, get(corpse, Builtin::direction));
}

}  // namespace

// Only rows of this table shed a fragment. A trooper matches none of them as a parent row, so it
// gets 1123 from the bullet table and no fragment; an object that neither table names gets 3861.
double weapon_kill_corpse_sprite(GMLInstance* self, double object)
{
    const int32_t kind = static_cast<int32_t>(object);
    const int32_t parent = object_parent(kind);
    for (const WeaponCorpseRow& row : kWeaponCorpses) {
        if ((row.byParent ? parent : kind) != ToIndex(row.match)) continue;
        if (row.fragment) spawn_victim_fragment(self, nullptr, ToIndex(row.match));
        return row.sprite;
    }
    // The trooper faction and the unlisted kinds lie as their bullet kill
    // leaves them.
    return faction_corpse_sprite(object);
}

// A parent without a row gets the same sprite as the gang faction, 3812.
double gib_sprite_for_faction(double object)
{
    const int32_t parent = object_parent(static_cast<int32_t>(object));
    for (const GibRow& row : kGibs)
        if (parent == ToIndex(row.faction)) return row.sprite;
    return kOtherGib;
}

// The enemy still exists when this returns, and the weapon passed as the second argument is not
// used. A null self scores nothing.
void enemy_kill_by_weapon_hit(GMLInstance* self, GMLInstance*)
{
    namespace kills = qwv2::kills;
    if (self == nullptr) return;
    achievement17_count(self);
    set_global(GlobalSlot::no_melee_kill, 0.0);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    kills::record_kill_position(x, y);
    kills::add_combo_bonus(kWeaponComboMultiple);
    // Victims of the common kind do not spoil no_kill, as with the bullet kill, but here their
    // status_flag is left alone.
    if (object_parent(static_cast<int32_t>(get(self, Builtin::object_index))) != ToIndex(objEnemyCommonKindParent))
        set_global(GlobalSlot::no_kill, 0.0);
    kills::record_kill_sprite();
    play_sound(13);
    play_sound(17);
    set_global(GlobalSlot::screen_shake, kWeaponKillShake);
    // The remains take their place from x and y but their direction and sprite from the victim
    // itself, so the victim must still exist here.
    throw_remains(self, x, y);
    enemy_drop_weapon(self);
    spawn_hit_particles(x, y);
    // Kept last, so spawned ends on the pop-up and no longer on the remains.
    keep(self, kills::create_score_popup(x, y - 24.0, "400pts"));
    kills::add_kill_points(kWeaponKillPoints);
}

gml::GMLValue* enemy_kill_by_weapon_hit(gml::GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    enemy_kill_by_weapon_hit(self, other);
    return gml::value_init_real(result, 0.0);
}

// Only the sprays and the impact effect follow the direction given; the particles scatter all
// round.
void spawn_blood_spray(GMLInstance* self, double x, double y, double direction)
{
    // Each particle gets its own heading and a speed from 2 to 4.
    for (int32_t i = 0; i < 3; ++i) {
        const double id = keep(self, create(x, y, objHitParticle));
        set_direction(id, gml::random_real(360.0));
        set_speed(id, 2.0 + gml::random_real(2.0));
    }
    // The spread reaches 20 degrees to either side, so a direction of 90 gives headings from 70 to
    // 110, at speeds from 3 to 6.
    for (int32_t i = 0; i < 3; ++i) {
        const double id = keep(self, create(x, y, objHitSpray));
        set_direction(id, direction - 20.0 + gml::random_real(40.0));
        set_speed(id, 3.0 + gml::random_real(3.0));
        // The heading is read back from the instance, because a second draw would turn the picture
        // away from the flight.
        set_image_angle(id, direction_of(id));
    }
    GMLInstance* effect = instance_of(keep(self, create(x, y, objShotImpactEffect)));
    if (effect == nullptr) return;
    set(effect, VariableId::colour_start, kImpactRed);
    set(effect, VariableId::colour_end, kImpactMaroon);
    set(effect, Builtin::image_angle, direction);
    set(effect, Builtin::direction, direction);
    set(effect, Builtin::speed, gml::random_real(1.0));
}

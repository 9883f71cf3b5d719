/*
 * Lets an enemy look for a weapon on the ground, walk to it and take it, or keep its distance from
 * the player when there is none to go for. enemy_seek_weapon is the step: it asks
 * nearest_usable_weapon for a pickup, checks the sight line and hands over to fetch, which calls
 * enemy_take_weapon once in reach. What an enemy can use and how it then looks come from the row
 * of its object's parent in kFactions. The pickup's id travels in target_weapon, which must still
 * name a living pickup when the weapon is taken, because the ammo is read from it.
 */
#include "Software/Code/characters/enemy_scripts/WeaponSearch.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/instance/GMLInstance.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using enum qwv2::catalogue::ObjectId;

// The answer when no pickup is usable; enemy_seek_weapon passes every answer through exists before
// looking the instance up.
constexpr double kNoInstance = -1234.0;
// Stored as target_distance on each pickup the seeker cannot use.
constexpr double kUnusableDistance = 100000.0;
constexpr double kTakeReach = 22.0;
constexpr double kFlyingSpeed = 2.0;
constexpr double kFetchSpeed = 2.5;
constexpr double kKeepAway = 64.0;
constexpr double kStandTurn = 10.0;
constexpr int32_t kPickupSound = ToIndex(SoundId::sndFinalCue);

// A weapon object and the sprite an enemy of the faction shows with it;
// the alternative sprite, when there is one, while a death restart
// controller exists.
struct ArmedSprite {
    ObjectId weapon;
    int32_t sprite;
    // Negative means no alternative, which is what enemy_take_weapon tests for.
    int32_t restartSprite = -1;
};

// A faction: the weapons it can use, in the order they are tested, the
// sprites they give and the base kind that replaces an enemy taking a
// kind-changing weapon (none for the solo faction, which also keeps its
// rounds).
struct Faction {
    ObjectId parent;
    // This list decides whether a pickup is sought at all, the next one only which sprite it
    // gives. A weapon in this list alone would be taken without any change of sprite.
    std::initializer_list<ObjectId> usable;
    std::initializer_list<ArmedSprite> armed;
    ObjectId baseKind;
    // When false, taking a weapon stops after the sprite change: ammo stays as it was and baseKind
    // is not used.
    bool replaced;
};

// The lists inside a row refer to arrays that live as long as this table, so a Faction built as a
// local and returned would be left pointing at nothing.
const Faction kFactions[] = {
    {objEnemyGangParent,
     {objWeaponBat, objWeaponBlade, objWeaponPistol, objWeaponShotgun, objWeaponChain, objWeaponPipe,
      objWeaponSubmachineGun},
     {{objWeaponBat, 202},
      {objWeaponBlade, 204},
      {objWeaponPistol, 201},
      {objWeaponShotgun, 206},
      {objWeaponChain, 203},
      {objWeaponPipe, 205},
      {objWeaponSubmachineGun, 208}},
     objGangMeleeRandom,
     true},
    {objEnemySoloParent, {objWeaponBat}, {{objWeaponBat, 40}}, objSoloMeleeRandom, false},
    {objEnemyMafiaParent,
     {objWeaponAssaultRifle, objWeaponBat, objWeaponPipe, objWeaponClub, objWeaponKnife, objWeaponBlade, objWeaponM16,
      objWeaponShotgun, objWeaponSilencer, objWeaponDoubleBarrel},
     {{objWeaponAssaultRifle, 1500, 3231},
      {objWeaponBat, 67},
      {objWeaponPipe, 74},
      {objWeaponClub, 66},
      {objWeaponKnife, 73},
      {objWeaponBlade, 73},
      {objWeaponM16, 70},
      {objWeaponShotgun, 69, 3224},
      {objWeaponSilencer, 75},
      {objWeaponDoubleBarrel, 68}},
     objMafiaMeleeRandom,
     true},
    {objEnemyCartelParent,
     {objWeaponMachete, objWeaponPipe, objWeaponCarbine, objWeaponKnife, objWeaponBlade, objWeaponMachinePistol,
      objWeaponShotgun, objWeaponSilencer},
     {{objWeaponMachete, 2290},
      {objWeaponPipe, 2292},
      {objWeaponCarbine, 2288},
      {objWeaponKnife, 2289},
      {objWeaponBlade, 2289},
      {objWeaponMachinePistol, 2291},
      {objWeaponShotgun, 2293},
      {objWeaponSilencer, 2294}},
     objCartelMeleeRandom,
     true},
    {objEnemyTrooperParent,
     {objWeaponAssaultRifle, objWeaponMachete},
     {{objWeaponAssaultRifle, 1117}, {objWeaponMachete, 1118}},
     objTrooperMeleeRandom,
     true},
    {objEnemyPoliceParent,
     {objWeaponStick, objWeaponShotgun, objWeaponPistol},
     {{objWeaponStick, 1553}, {objWeaponShotgun, 1558}, {objWeaponPistol, 1551}},
     objPoliceMeleeRandom,
     true},
    {objEnemyGuardParent,
     {objWeaponStick, objWeaponShotgun, objWeaponMagnum},
     {{objWeaponStick, 2681}, {objWeaponShotgun, 2680}, {objWeaponMagnum, 2679}},
     objGuardMeleeRandom,
     true},
    {objEnemyUnlistedFactionParent,
     {objWeaponStick, objWeaponShard, objWeaponBrush, objRandomFrameProp1275, objWeaponMagnum, objWeaponShotgun},
     {{objWeaponStick, 3578},
      {objWeaponShard, 3577},
      {objWeaponBrush, 3632},
      {objRandomFrameProp1275, 3575},
      {objWeaponMagnum, 3576},
      {objWeaponShotgun, 3674}},
     objUnlistedMeleeRandom,
     true},
};

constexpr ObjectId kKindChangingWeapons[] = {
    objWeaponSkateboard, objWeaponShard, objWeaponBrush,   objWeaponBigPipe, objWeaponBat,
    objWeaponChainsaw,   objWeaponTaser, objWeaponStick,   objWeaponKnife,   objWeaponBlade,
    objWeaponPipe,       objWeaponChain, objWeaponMachete, objWeaponClub,
};

int32_t object_of(GMLInstance* instance) { return gml::truncate_to_int32(get(instance, Builtin::object_index)); }

// The faction row of an enemy's object's parent, null for other parents.
const Faction* faction_of(GMLInstance* enemy)
{
    // Rows name parent objects, so the enemy's own object is first traded for its parent.
    const int32_t parent = object_parent(object_of(enemy));
    for (const Faction& faction : kFactions)
        if (parent == ToIndex(faction.parent)) return &faction;
    return nullptr;
}

// An instance queued for destruction can still be reached through its pointer, so a null test is
// not enough.
bool alive(GMLInstance* instance) { return instance != nullptr && !instance->queuedForDestroy; }

double distance_between(GMLInstance* a, GMLInstance* b)
{
    return gml::point_distance(get(a, Builtin::x), get(a, Builtin::y), get(b, Builtin::x), get(b, Builtin::y));
}

// Goes for the pickup: straight on a clear line, by a grid path (not
// restarted while one runs) through a sight blocker; takes it in reach.
void fetch(GMLInstance* self, GMLInstance* pickup, double seen)
{
    set(self, VariableId::seeking_weapon, 1.0);
    set(self, Builtin::image_speed, 0.2);
    const double wx = get(pickup, Builtin::x), wy = get(pickup, Builtin::y);
    if (seen != 0.0 && get(self, Builtin::path_index) <= 0.0)
        grid_path_to_slow(self, get(self, VariableId::own_path), wx, wy);
    // On a clear line any path is dropped first, as it would compete with the straight walk.
    if (seen == 0.0) {
        end_path(self);
        set(self, Builtin::direction, gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), wx, wy));
        set(self, Builtin::speed, kFetchSpeed);
    }
    if (distance_between(self, pickup) < kTakeReach) {
        // The weapon is taken before the pickup is destroyed, because enemy_take_weapon still
        // reads the ammo from it.
        enemy_take_weapon(self, get(pickup, Builtin::object_index));
        // Skips the sound and the second destroy if the pickup is already on its way out.
        if (alive(pickup)) {
            play_sound(kPickupSound);
            gml::instance_destroy(pickup);
        }
    }
}

// With no weapon to go for: backs away from a near player while facing it,
// else stands and turns toward the player.
void keep_distance(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // With no player the distance is measured from (0, 0).
    const double px = player ? get(player, Builtin::x) : 0.0, py = player ? get(player, Builtin::y) : 0.0;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double distance = gml::point_distance(x, y, px, py);
    set(self, VariableId::target_distance, distance);
    if (distance < kKeepAway) {
        // Points from the player to the enemy, the way it retreats; turned by 180 degrees it
        // becomes the facing, so the enemy looks at the player while stepping back.
        const double heading = gml::point_direction(px, py, x, y);
        set(self, VariableId::heading, heading);
        set(self, Builtin::direction, heading - 180.0);
        // place_free_at takes account of walls only while they are solid, so they are switched for
        // the two tests and must be switched back before returning.
        walls_make_solid();
        const double dx = gml::lengthdir_x(1.0, heading), dy = gml::lengthdir_y(1.0, heading);
        // Each axis is tried alone, so a wall blocks only its own part of the step. At heading 45
        // each part is about 0.71 pixels, and with the way blocked in x the enemy still slides
        // along y.
        if (place_free_at(self, x + dx, y)) set(self, Builtin::x, x + dx);
        // Read again so that the y test starts from where the x step really ended.
        const double nx = get(self, Builtin::x);
        if (place_free_at(self, nx, y + dy)) set(self, Builtin::y, y + dy);
        walls_make_passable();
        set(self, Builtin::image_speed, 0.1);
        return;
    }
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::speed, 0.0);
    set(self, Builtin::direction,
        angle_turn_towards(get(self, Builtin::direction), gml::point_direction(x, y, px, py), kStandTurn));
}

}  // namespace

void enemy_seek_weapon(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::seeking_weapon, 0.0);
    // seeking_weapon has just been cleared and fetch alone raises it, so it tells at the end
    // whether this step went for a pickup.
    if (exists(ObjectId::objWeaponParent)) {
        set_global(GlobalSlot::weapon_seeker, get(self, Builtin::id));
        const double target = nearest_usable_weapon(self, global_number(GlobalSlot::weapon_seeker));
        set(self, VariableId::target_weapon, target);
        GMLInstance* pickup = exists(gml::truncate_to_int32(target)) ? instance_of(target) : nullptr;
        if (pickup != nullptr) {
            const double seen = sight_line_blocked(self, get(pickup, Builtin::x), get(pickup, Builtin::y));
            set(self, VariableId::player_visibility, seen);
            // A result between 0 and 2 rules the pickup out for this step; 0 is a clear line, and
            // 2 or more is still fetched, by way of a grid path.
            const bool hidden = seen > 0.0 && seen < 2.0;
            // A pickup moving at 2 or faster is left alone until it has slowed down.
            if (!hidden && get(pickup, Builtin::speed) < kFlyingSpeed) fetch(self, pickup, seen);
        }
    }
    if (get(self, VariableId::seeking_weapon) != 0.0) return;
    keep_distance(self);
}

// The seeker is given by id and self is not used. Besides returning the choice, this writes
// target_distance on every living pickup and the chosen id to the global nearest_weapon.
double nearest_usable_weapon(GMLInstance*, double seeker)
{
    GMLInstance* enemy = instance_of(seeker);
    std::vector<GMLInstance*> pickups;
    // The pickups are gathered once so that both loops below visit the same instances in the same
    // order.
    with_object(ObjectId::objWeaponParent, [&pickups](GMLInstance* pickup) {
        if (alive(pickup)) pickups.push_back(pickup);
    });
    double nearest = kUnusableDistance;
    bool any = false;
    for (GMLInstance* pickup : pickups) {
        double distance = kUnusableDistance;
        if (enemy != nullptr && weapon_usable_by(pickup, seeker) > 0.0) {
            distance = distance_between(pickup, enemy);
            // The first usable pickup sets the value outright and later ones can only lower it:
            // distances 120 and then 80 give 80.
            nearest = any ? std::min(nearest, distance) : distance;
            any = true;
        }
        set(pickup, VariableId::target_distance, distance);
    }
    // The last one visited among those at the smallest distance.
    double chosen = kNoInstance;
    // Without the any test, a room with no usable pickup would match 100000 against 100000 and
    // choose one the seeker cannot use. The exact comparison works because nearest is a copy of
    // one of the stored distances.
    for (GMLInstance* pickup : pickups)
        if (any && get(pickup, VariableId::target_distance) == nearest) chosen = get(pickup, Builtin::id);
    set_global(GlobalSlot::nearest_weapon, chosen);
    return chosen;
}

// Self is the pickup here and enemy the seeker's id. A seeker that is gone, or whose parent has no
// row, can use nothing.
double weapon_usable_by(GMLInstance* self, double enemy)
{
    GMLInstance* seeker = instance_of(enemy);
    const Faction* faction = seeker ? faction_of(seeker) : nullptr;
    if (faction == nullptr) return 0.0;
    const int32_t weapon = object_of(self);
    for (ObjectId usable : faction->usable)
        if (weapon == ToIndex(usable)) return 1.0;
    return 0.0;
}

// Changes the enemy's sprite, then its ammo, and for some weapons replaces the enemy itself. A
// parent without a row changes nothing.
void enemy_take_weapon(GMLInstance* self, double weapon)
{
    const Faction* faction = faction_of(self);
    if (faction == nullptr) return;
    for (const ArmedSprite& armed : faction->armed) {
        if (weapon != ToIndex(armed.weapon)) continue;
        // The alternative applies while an objCreditsRoll exists: a mafia enemy taking the shotgun
        // then shows 3224, otherwise 69.
        const bool restart = armed.restartSprite >= 0 && exists(ObjectId::objCreditsRoll);
        set(self, Builtin::sprite_index, restart ? armed.restartSprite : armed.sprite);
        break;
    }
    if (!faction->replaced) return;
    set(self, VariableId::ammo, gml::value_number(variable_of(get(self, VariableId::target_weapon), VariableId::ammo)));
    // A gang enemy taking a pistol stays the same instance with sprite 201 and the pickup's ammo;
    // taking a bat, it gets sprite 202 and is replaced by a new objGangMeleeRandom.
    if (weapon_changes_enemy_kind(weapon) != 1.0) return;
    // The replacement receives only position, sprite and direction, so the sprite has to be set on
    // the old enemy before this point.
    GMLInstance* base = instance_of(create(get(self, Builtin::x), get(self, Builtin::y), faction->baseKind));
    if (base != nullptr) {
        set(base, Builtin::sprite_index, get(self, Builtin::sprite_index));
        set(base, Builtin::direction, get(self, Builtin::direction));
    }
    // Happens whether or not the replacement was made, so callers must not count on self living on
    // after a kind-changing weapon.
    gml::instance_destroy(self);
}

double weapon_changes_enemy_kind(double weapon)
{
    for (ObjectId changing : kKindChangingWeapons)
        if (weapon == ToIndex(changing)) return 1.0;
    return 0.0;
}

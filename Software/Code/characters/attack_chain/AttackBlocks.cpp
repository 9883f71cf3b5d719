/*
 * Turns table rows into swings and shots by changing the character instance, creating projectiles
 * and effects, and setting a few globals. A script enters through swings_then_firearms, which
 * tries the swing rows and then, with ammo left, the firearm rows; two_gun_shot is a separate
 * entry with its own countdown. Both kinds of shot switch to a muzzle mask, probe for walls and
 * doors, create either bullets or impact effects, and then restore the body mask. The helpers pass
 * the newest instance along through the character's spawned variable, so each creation overwrites
 * the previous one. The attack_delay variable carries the wait from one call to the next.
 */
#include "Software/Code/characters/attack_chain/AttackBlocks.h"

#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int32_t kSwingSound1 = ToIndex(SoundId::sound_14);
constexpr int32_t kSwingSound2 = ToIndex(SoundId::sound_15);
// Collision probes use the character's current mask, so this one has to be in place before a
// muzzle test and the body mask has to return afterwards.
constexpr double kMuzzleMask = ToIndex(SpriteId::sprite_388);
constexpr double kBodyMask = ToIndex(SpriteId::sprite_219);
// Bullets start 26 pixels ahead; impact effects move at most 26 pixels.
constexpr double kShotReach = 26.0;
constexpr double kImpactReach = 26.0;
// The swinging prop answers a swing closer than 56 pixels.
constexpr double kPropReach = 56.0;
// The two-gun shot: probes at 8 (wall) and 12 (door), bullets 32 pixels
// along each gun's aim with spread 8, casings 12 pixels along it.
constexpr double kTwoGunReach = 32.0;
constexpr double kTwoGunSpread = 8.0;
constexpr double kTwoGunCasingReach = 12.0;

// Angles are in degrees, counterclockwise, while y grows downward: a length of 26 at direction 90
// gives x 0 and y -26.
double along_x(double length, double direction) { return gml::lengthdir_x(length, direction); }
double along_y(double length, double direction) { return gml::lengthdir_y(length, direction); }

// Facing toward the lock target while it exists, else toward the aim point.
void firearm_reaim(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double target = global_number(GlobalSlot::aim_target);
    // The stored target may have been destroyed since it was locked, so its existence is tested
    // before its position is read; otherwise the aim point is used.
    GMLInstance* locked = exists(static_cast<int32_t>(target)) ? instance_of(target) : nullptr;
    const double toX = locked ? get(locked, Builtin::x) : global_number(GlobalSlot::aim_x);
    const double toY = locked ? get(locked, Builtin::y) : global_number(GlobalSlot::aim_y);
    set(self, VariableId::aim_direction, gml::point_direction(x, y, toX, toY));
}

// Works like muzzle_blocked but with its own distances and a single wall probe; the muzzle mask
// must already be set.
bool two_gun_muzzle_blocked(GMLInstance* self, double direction)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    return place_meeting_at(self, x + along_x(8.0, direction), y + along_y(8.0, direction),
                            ObjectId::objWallSecondary) ||
           place_meeting_at(self, x + along_x(12.0, direction), y + along_y(12.0, direction), ObjectId::objSwingDoorB);
}

// One gun of the two-gun shot: aim, the side it sits on (+90 or -90 from the
// facing), and the turn of its casing's start point (-5 or +5 times the y
// scale).
void two_gun_fire(GMLInstance* self, double aim, double sideTurn, double bulletSide, double casingSide,
                  double casingTurn)
{
    const double facing = get(self, VariableId::aim_direction);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The sideways offsets follow the body's facing, while the forward reach follows this gun's
    // own aim. The guns therefore keep their places on the body when their aims spread apart.
    const double side = facing + sideTurn;
    if (two_gun_muzzle_blocked(self, aim)) {
        qwv2::attack::impact_placement(self, aim);
    } else {
        qwv2::attack::bullet_launch(self, x + along_x(kTwoGunReach, aim) + along_x(bulletSide, side),
                                    y + along_y(kTwoGunReach, aim) + along_y(bulletSide, side), aim, kTwoGunSpread,
                                    12.0, 4.0);
    }
    // The casing is thrown whether or not the muzzle was blocked. With aim 0, a casingTurn of -5
    // and y scale 1 its start lies 12 pixels out at -5 degrees; a y scale of -1 mirrors that to
    // +5.
    const double turned = aim + casingTurn * get(self, Builtin::image_yscale);
    qwv2::attack::casing_at(self, x + along_x(kTwoGunCasingReach, turned) + along_x(casingSide, side),
                            y + along_y(kTwoGunCasingReach, turned) + along_y(casingSide, side), aim,
                            ToIndex(SpriteId::sprite_309));
}

}  // namespace

namespace qwv2::attack {

// Replacing the sprite is also what keeps a swing from restarting: the next call no longer finds
// the held sprite. Neither attack_delay nor ammo is tested, so a swing can start while a delay is
// still running.
void swing_start(GMLInstance* self, const Swing& swing)
{
    set(self, Builtin::sprite_index, swing.swingSprite);
    set(self, Builtin::image_speed, swing.imageSpeed);
    set(self, Builtin::image_index, swing.startFrame);
    set(self, VariableId::attack_delay, swing.delay);
    // The sound field mixes markers with indices: -1 picks one of the pair, -2 plays nothing, and
    // 0 or more is a sound index. A new marker must therefore be negative.
    if (swing.sound == kSwingPair) play_sound(static_cast<int32_t>(choose(kSwingSound1, kSwingSound2)));
    if (swing.sound >= 0) play_sound(swing.sound);
}

bool swing_guard_holds(GMLInstance* self, SwingGuard guard)
{
    if (guard == SwingGuard::kTarget) return exists(ObjectId::objEnemyParent) || exists(ObjectId::objEnemyDowned);
    if (guard == SwingGuard::kNearProp) {
        // Only the first instance is measured, so a nearer second prop does not count. The
        // comparison is strict: at exactly 56 pixels the guard fails.
        GMLInstance* prop = first_instance(ObjectId::objBumpProp);
        return prop != nullptr && gml::point_distance(get(self, Builtin::x), get(self, Builtin::y),
                                                      get(prop, Builtin::x), get(prop, Builtin::y)) < kPropReach;
    }
    return true;
}

void swing_row(GMLInstance* self, const SwingRow& row)
{
    if (get(self, Builtin::sprite_index) == row.held && swing_guard_holds(self, row.guard))
        swing_start(self, row.swing);
}

bool muzzle_blocked(GMLInstance* self, double direction)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const auto meets = [&](double length, ObjectId object) {
        return place_meeting_at(self, x + along_x(length, direction), y + along_y(length, direction), object);
    };
    // The two wall probes catch both a wall right at the body and one near the muzzle. The door is
    // tested last, and only when neither wall probe met.
    return meets(5.0, ObjectId::objWallSecondary) || meets(13.0, ObjectId::objWallSecondary) ||
           meets(12.0, ObjectId::objSwingDoorB);
}

// Starts from the character's own position rather than the muzzle, then slides outward to the
// obstacle, so the effect ends up on the near side of it.
void impact_placement(GMLInstance* self, double direction)
{
    const double effect = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objShotImpactEffect);
    set(self, VariableId::spawned, effect);
    // Written before the check below, so the global holds the new direction even when the effect
    // no longer exists.
    set_global(GlobalSlot::shot_direction, direction);
    GMLInstance* instance = instance_of(get(self, VariableId::spawned));
    // Creating an instance can run its own code, which may already have removed it; only a live
    // one is moved.
    if (instance == nullptr || instance->queuedForDestroy) return;
    Value along(global_number(GlobalSlot::shot_direction)), reach(kImpactReach), ignored;
    gml::move_contact_all(ignored.out(), instance, self, along.get(), reach.get());
}

void bullet_launch(GMLInstance* self, double x, double y, double direction, double spread, double speedBase,
                   double speedRange, ObjectId projectile, double sprite)
{
    set(self, VariableId::spawned, create(x, y, projectile));
    const double bullet = get(self, VariableId::spawned);
    if (sprite != kKeep) {
        if (GMLInstance* instance = instance_of(bullet)) set(instance, Builtin::sprite_index, sprite);
    }
    // Also decides the random sequence: a projectile that is already gone draws no numbers for
    // direction or speed.
    if (!exists(bullet)) return;
    // Centres the spread on the direction: with direction 90 and spread 12 the result lies between
    // 84 and 96. A base of 12 and range of 4 give speeds from 12 to 16.
    set_direction(bullet, direction - spread / 2.0 + gml::random_real(spread));
    set_speed(bullet, speedBase + gml::random_real(speedRange));
    set_image_angle(bullet, direction_of(bullet));
}

void casing_at(GMLInstance* self, double x, double y, double aim, double casingSprite)
{
    const double yscale = get(self, Builtin::image_yscale);
    set(self, VariableId::spawned, create(x, y, ObjectId::objEjectedCasing));
    const double casing = get(self, VariableId::spawned);
    if (GMLInstance* instance = instance_of(casing)) set(instance, Builtin::sprite_index, casingSprite);
    set_image_angle(casing, get(self, VariableId::aim_direction));
    // The y scale picks the side. With aim 0 and y scale 1 the casing leaves between -110 and -80
    // degrees; with y scale -1, between 70 and 100. Its angle comes from the facing instead of
    // aim, which matters for two guns.
    set_direction(casing, aim - 90.0 * yscale - 20.0 + gml::random_real(30.0));
    set_speed(casing, 1.0 + gml::random_real(3.0));
}

void casing_ejection(GMLInstance* self, double casingSprite)
{
    const double facing = get(self, VariableId::aim_direction);
    const double out = facing - 5.0 * get(self, Builtin::image_yscale);
    casing_at(self, get(self, Builtin::x) + along_x(5.0, out), get(self, Builtin::y) + along_y(5.0, out), facing,
              casingSprite);
}

// Expects the caller to have checked ammo, since one unit is taken without a test here. The order
// inside matters: the facing is settled before anything is aimed by it, and the muzzle mask covers
// the probes only until the end of the shot.
void firearm_shot(GMLInstance* self, GMLInstance* other, const Firearm& row)
{
    // The sprite test precedes the countdown, so the delay runs down only while a row's held
    // sprite is showing and other rows leave it alone.
    if (get(self, Builtin::sprite_index) != row.held) return;
    const double delay = get(self, VariableId::attack_delay);
    // A delay of 3 uses up three calls, 3 to 2 to 1 to 0, and the fourth call fires.
    if (delay > 0.0) {
        set(self, VariableId::attack_delay, delay - 1.0);
        return;
    }
    if (row.reaim) firearm_reaim(self);
    // Must read ammo before it is reduced below, because the choice depends on the count before
    // the shot.
    const double fired =
        row.firedUnlessTwo != kKeep && get(self, VariableId::ammo) != 2.0 ? row.firedUnlessTwo : row.fired;
    if (fired != kKeep) set(self, Builtin::sprite_index, fired);
    if (row.imageSpeed != kKeep) set(self, Builtin::image_speed, row.imageSpeed);
    play_sound(row.sound);
    if (row.alerts) alert_nearest_enemies(self, other);
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    if (row.recoil) set(self, VariableId::recoil, 3.0);
    double nextDelay = row.delay;
    // The drawn extra is rounded, keeping the delay a whole number of calls; a row without a range
    // draws nothing.
    if (row.delayRange > 0.0) {
        Value drawn(gml::random_real(row.delayRange)), rounded;
        gml::round(rounded.out(), drawn.get());
        nextDelay += rounded.Number();
    }
    set(self, VariableId::attack_delay, nextDelay);
    set_global(GlobalSlot::screen_shake, row.shake);
    set(self, Builtin::mask_index, kMuzzleMask);
    const double facing = get(self, VariableId::aim_direction);
    if (muzzle_blocked(self, facing)) {
        for (int32_t i = 0; i < row.pellets; ++i) impact_placement(self, facing);
    } else {
        // The side offset points to facing - 90. Facing 0 with side 7 puts the start at x + 26, y
        // + 7.
        const double x = get(self, Builtin::x) + along_x(kShotReach, facing) + along_x(row.side, facing - 90.0);
        const double y = get(self, Builtin::y) + along_y(kShotReach, facing) + along_y(row.side, facing - 90.0);
        // Pellets share this start point, but each draws its own direction and speed, which is
        // what fans them out.
        for (int32_t i = 0; i < row.pellets; ++i) {
            bullet_launch(self, x, y, facing, row.spread, row.speedBase, row.speedRange, row.projectile);
            const double bullet = get(self, VariableId::spawned);
            if (row.bulletXscale != 0.0 && exists(bullet)) {
                set_image_xscale(bullet, row.bulletXscale);
                set_image_angle(bullet, direction_of(bullet));
            }
        }
    }
    if (row.casing != kNoCasing) casing_ejection(self, row.casing);
    if (row.glow) set(self, VariableId::muzzle_light, 20.0);
    set(self, Builtin::mask_index, kBodyMask);
}

// Has no sprite test, so the caller must make sure a two-gun pose is showing and ammo is left.
void two_gun_shot(GMLInstance* self, GMLInstance* other, const TwoGuns& guns)
{
    const double delay = get(self, VariableId::attack_delay);
    if (delay > 0.0) {
        set(self, VariableId::attack_delay, delay - 1.0);
        return;
    }
    play_sound(ToIndex(SoundId::sound_21));
    alert_nearest_enemies(self, other);
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    set(self, VariableId::recoil, 3.0);
    set(self, VariableId::attack_delay, 3.0);
    set_global(GlobalSlot::screen_shake, 6.0);
    set(self, Builtin::mask_index, kMuzzleMask);
    two_gun_fire(self, get(self, VariableId::dual_aim_1), 90.0, guns.firstBulletSide, guns.firstCasingSide, -5.0);
    // Tested after the first gun has taken its unit: with ammo 1 only the first gun fires and 0
    // remains, with ammo 5 both fire and 3 remain.
    if (get(self, VariableId::ammo) > 0.0) {
        set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
        two_gun_fire(self, get(self, VariableId::dual_aim_2), -90.0, guns.secondBulletSide, guns.secondCasingSide, 5.0);
    }
    set(self, VariableId::muzzle_light, 20.0);
    set(self, Builtin::mask_index, kBodyMask);
}

void swings_then_firearms(GMLInstance* self, GMLInstance* other, std::span<const SwingRow> swings,
                          std::span<const Firearm> firearms, bool copyAim)
{
    for (const SwingRow& row : swings) swing_row(self, row);
    // Swings above need no ammo; this gate covers the firearms alone. It is checked once, so at 0
    // even the delay countdown of the firearm rows stops.
    if (!(get(self, VariableId::ammo) > 0.0)) return;
    if (copyAim) set(self, VariableId::facing, get(self, Builtin::direction));
    for (const Firearm& row : firearms) firearm_shot(self, other, row);
}

}  // namespace qwv2::attack

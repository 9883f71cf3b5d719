/*
 * Runs two large devices from one table that gives each object its three sprites and the pieces it
 * throws. The sprite is the state: intact, damaged or broken. Bullets go through large_device_hit,
 * which swallows them, lowers the hit points and calls large_first_damage or large_device_break;
 * the step event calls the break itself on a melee strike. That event also drives the sparks once
 * the device is no longer intact.
 */
#include "Software/Code/world/devices/LargeDevices.h"

#include <array>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/world/devices/DeviceEffects.h"
#include "Software/Code/world/devices/ProjectileCatch.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// One row for each object. The sprites double as the state, so the three in a row must differ, or
// large_shows could not tell the states apart.
struct LargeDevice {
    ObjectId object;
    SpriteId intact;
    SpriteId damaged;
    SpriteId broken;
    ObjectId debris;
    ObjectId quarter;
};

constexpr std::array kLargeDevices{
    LargeDevice{ObjectId::objLargeDevice, SpriteId::sprite_1958, SpriteId::sprite_1977, SpriteId::sprite_1979,
                ObjectId::objLargeDeviceDebris, ObjectId::objLargeDeviceQuarter},
    LargeDevice{ObjectId::objLargeDeviceTwin, SpriteId::sprite_1961, SpriteId::sprite_1976, SpriteId::sprite_1978,
                ObjectId::objLargeDeviceTwinDebris, ObjectId::objLargeDeviceTwinQuarter},
};

// The four quarter pieces: position offset, then frame; each flies away
// from the origin.
struct LargeQuarter {
    double dx, dy, frame;
};
// y grows downward, so {2, -2, 0} puts frame 0 up and to the right of the origin, and it flies off
// at 45 degrees. Offset and frame belong together, since the offset alone sets the heading.
constexpr LargeQuarter kLargeQuarters[] = {{2, -2, 0}, {-2, 2, 1}, {-2, -2, 2}, {2, 2, 3}};

constexpr double kLargeSparkSteps = 20;
constexpr double kLargeHitPoints = 3;
constexpr double kLargeIntactSpeed = 0.5;
constexpr double kLargeDamageShake = 3;
constexpr int kLargeShards = 12;
constexpr double kLargeShardRadius = 5;
constexpr int kLargeRingPuffs = 8;
constexpr int kLargeFlamePuffs = 4;
constexpr int kLargeStreaks = 16;
constexpr int kLargeDebris = 32;
constexpr double kLargeStreakHalfSpread = 5;

// Null means the object has no row; the hit and step code then leave the device alone.
const LargeDevice* large_row_of(const GMLInstance* self)
{
    const int32_t object = static_cast<int32_t>(get(self, Builtin::object_index));
    for (const LargeDevice& device : kLargeDevices)
        if (ToIndex(device.object) == object) return &device;
    return nullptr;
}

bool large_shows(const GMLInstance* self, SpriteId sprite)
{
    return get(self, Builtin::sprite_index) == ToIndex(sprite);
}

// Each made instance flies from the device's origin toward where it stands.
void large_fly_outward(double id, double x, double y, double speed)
{
    GMLInstance* made = instance_of(id);
    if (made == nullptr) return;
    set(made, Builtin::direction, gml::point_direction(x, y, get(made, Builtin::x), get(made, Builtin::y)));
    set(made, Builtin::speed, speed);
}

void large_first_damage(GMLInstance* self, const LargeDevice& device)
{
    set_global(GlobalSlot::screen_shake, kLargeDamageShake);
    play_sound(ToIndex(SoundId::sound_70));
    play_sound(ToIndex(SoundId::sound_76));
    set(self, Builtin::sprite_index, ToIndex(device.damaged));
    qwv2::devices::throw_shard_fan(self, kLargeShards, kLargeShardRadius);
}

// Leaves the hit points as they are. The broken sprite is set last because the intact test further
// down still needs the old one; once set, it keeps bullets and strikes from breaking the device
// again.
void large_device_break(GMLInstance* self, const LargeDevice& device, bool melee)
{
    play_sound(ToIndex(SoundId::sound_97));
    if (get(self, VariableId::spark_timer) > 0.0) play_sound(ToIndex(SoundId::sound_76));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, choose(0.0, 1.0));
    if (melee) achievement15_count(self, self);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    set(self, VariableId::i, gml::random_real(1.0));
    for (int n = 0; n < kLargeRingPuffs; ++n) {
        // i is a random fraction plus the puff's number, and one unit is 360 / 8 = 45 degrees.
        // Starting at 0.2, the puffs stand at 9, 54, 99 and so on to 324.
        const double a = get(self, VariableId::i) * (360.0 / kLargeRingPuffs);
        set(self, VariableId::ring_radius, 1.0 + gml::random_real(2.0));
        const double r = get(self, VariableId::ring_radius);
        const double id = create(x + gml::lengthdir_x(r, a), y + gml::lengthdir_y(r, a), ObjectId::objImpactPuff);
        set(self, VariableId::spawned, id);
        if (GMLInstance* puff = instance_of(id)) {
            set(puff, Builtin::image_angle, a - 180.0);
            set(puff, Builtin::direction, get(puff, Builtin::image_angle) - 180.0);
            set(puff, Builtin::speed, gml::random_real(1.0) + 0.5);
            qwv2::props::set_friction(puff, 0.1);
        }
        set(self, VariableId::i, get(self, VariableId::i) + 1.0);
    }
    for (int n = 0; n < kLargeFlamePuffs; ++n) {
        const double dy = gml::random_real(8.0);
        const double dx = gml::random_real(8.0);
        const double id = create(x - 4.0 + dx, y - 4.0 + dy, ObjectId::objFlamePuff);
        set(self, VariableId::spawned, id);
        large_fly_outward(id, x, y, gml::random_real(0.25) + 0.25);
    }
    for (int n = 0; n < kLargeStreaks; ++n) {
        const double id = create(x, y, ObjectId::objSparkStreak);
        set(self, VariableId::spawned, id);
        // Every streak starts on the origin, so there is no offset to take a heading from; each
        // draws its own, and its picture is turned to match.
        if (GMLInstance* streak = instance_of(id)) {
            set(streak, Builtin::direction, gml::random_real(360.0));
            set(streak, Builtin::speed, gml::random_real(3.0) + 3.0);
            set(streak, Builtin::image_angle, get(streak, Builtin::direction));
        }
    }
    for (int n = 0; n < kLargeDebris; ++n) {
        const double dy = gml::random_real(12.0);
        const double dx = gml::random_real(12.0);
        const double id = create(x - 6.0 + dx, y - 6.0 + dy, device.debris);
        set(self, VariableId::spawned, id);
        large_fly_outward(id, x, y, 2.0 + gml::random_real(3.0));
    }
    // Three bullets in one event, or an early strike, break an intact device without
    // large_first_damage, so its sound 70 and shard fan are played here instead.
    if (large_shows(self, device.intact)) {
        play_sound(ToIndex(SoundId::sound_70));
        qwv2::devices::throw_shard_fan(self, kLargeShards, kLargeShardRadius);
    }
    for (const LargeQuarter& q : kLargeQuarters) {
        const double id = create(x + q.dx, y + q.dy, device.quarter);
        set(self, VariableId::spawned, id);
        large_fly_outward(id, x, y, 1.0 + gml::random_real(2.0));
        if (GMLInstance* piece = instance_of(id)) set(piece, Builtin::image_index, q.frame);
    }
    set(self, Builtin::sprite_index, ToIndex(device.broken));
}

// Three hit points less one bullet leave 2, which shows the damaged sprite; two more leave 0 and
// break the device. A damaged device with points left only has the new number stored.
void large_device_hit(GMLInstance* self, ObjectId projectile, bool counted)
{
    const LargeDevice* device = large_row_of(self);
    // Returning before widen_for_catch means a broken device catches nothing and counts nothing,
    // and no widened mask is left behind.
    if (device == nullptr || large_shows(self, device->broken)) return;
    qwv2::devices::widen_for_catch(self);
    qwv2::devices::name_hit_target(self);
    set(self, VariableId::bullet_hits, 0.0);
    // Counts the event, not the projectiles in it. The break below is passed false for melee, so
    // it does not count again.
    if (counted) achievement15_count(self, self);
    qwv2::devices::catch_projectiles(self, projectile, [self](GMLInstance* shot) {
        set(self, VariableId::bullet_hits, get(self, VariableId::bullet_hits) + 1.0);
        qwv2::devices::swallow(shot, true);
    });
    qwv2::devices::narrow_after_catch(self);
    const double left = get(self, VariableId::health) - get(self, VariableId::bullet_hits);
    set(self, VariableId::health, left);
    if (left > 0.0) {
        if (large_shows(self, device->intact)) large_first_damage(self, *device);
        return;
    }
    large_device_break(self, *device, false);
}

}  // namespace

void large_device_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kLargeIntactSpeed);
    set(self, VariableId::spark_timer, kLargeSparkSteps);
    set(self, VariableId::health, kLargeHitPoints);
}

void large_device_step(GMLInstance* self, GMLInstance*)
{
    const LargeDevice* device = large_row_of(self);
    if (device == nullptr) return;
    if ((large_shows(self, device->intact) || large_shows(self, device->damaged)) &&
        qwv2::devices::striking_player(self) != nullptr)
        large_device_break(self, *device, true);
    // Taken after the possible break, so a device broken in this step is seen as broken here and
    // begins to spark at once.
    const bool damaged = large_shows(self, device->damaged);
    if (!damaged && !large_shows(self, device->broken)) return;
    if (!qwv2::devices::spark_step(self, kLargeStreakHalfSpread)) {
        set(self, Builtin::image_speed, 0.0);
        // When the sparks end, a broken device keeps the frame chosen at the break; only the
        // damaged picture goes back to frame 0.
        if (damaged) set(self, Builtin::image_index, 0.0);
    }
}

void large_device_on_player_bullet(GMLInstance* self, GMLInstance*)
{
    large_device_hit(self, ObjectId::objPlayerBullet, true);
}

// Passes false, so enemy bullets wear the device down without counting toward the achievement.
void large_device_on_enemy_bullet(GMLInstance* self, GMLInstance*)
{
    large_device_hit(self, ObjectId::objEnemyBullet, false);
}

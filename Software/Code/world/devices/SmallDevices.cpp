/*
 * Drives a family of small breakable devices from one table, in which each row pairs an object
 * with its sprites and its rules. Events look up the row by the instance's object_index, and the
 * sprite shown serves as the state, intact or broken. Bullet events catch projectiles first and
 * then break the device if it is still whole; the step event handles melee strikes and the sparks
 * that follow a break. The shared create event sets the spark timer beforehand.
 */
#include "Software/Code/world/devices/SmallDevices.h"

#include <array>

#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/world/devices/DeviceEffects.h"
#include "Software/Code/world/devices/ProjectileCatch.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// One row of the family. A new device needs only a row here, provided its object runs the same
// events.
struct SmallDevice {
    ObjectId object;
    SpriteId intact;
    SpriteId broken;
    bool counts;         // player projectile events and melee breaks count
    bool destroysOther;  // the colliding projectile goes too, if the catch missed it
};

// The lookup takes the first row that matches, so each object should appear once.
constexpr std::array kSmallDevices{
    SmallDevice{ObjectId::objSmallDevice, SpriteId::sprite_3335, SpriteId::sprite_3336, true, false},
    SmallDevice{ObjectId::object_273, SpriteId::sprite_431, SpriteId::sprite_1994, true, false},
    SmallDevice{ObjectId::object_1931, SpriteId::sprite_3339, SpriteId::sprite_3340, true, false},
    SmallDevice{ObjectId::object_260, SpriteId::sprite_417, SpriteId::sprite_1992, true, false},
    SmallDevice{ObjectId::object_272, SpriteId::sprite_430, SpriteId::sprite_1993, true, false},
    SmallDevice{ObjectId::object_1932, SpriteId::sprite_3341, SpriteId::sprite_3342, true, false},
    SmallDevice{ObjectId::object_1867, SpriteId::sprite_3246, SpriteId::sprite_3247, true, false},
    SmallDevice{ObjectId::objUncountedDevice, SpriteId::sprite_3053, SpriteId::sprite_3065, false, true},
    SmallDevice{ObjectId::objSmallDeviceB, SpriteId::sprite_3337, SpriteId::sprite_3338, true, false},
};

// The chips leave by the side at image_angle - 90, from 6 px on one side of
// the origin to 6 on the other.
constexpr qwv2::devices::ChipRow kSmallChipRows[] = {
    {0, -6, 0, 1, 0, 0, -64},
    {90, 0, -6, 0, 1, -64, 0},
    {180, -6, 0, 1, 0, 0, 64},
    {270, 0, -6, 0, 1, 64, 0},
};
constexpr int kSmallChips = 13;
constexpr double kSmallSparkSteps = 30;
constexpr double kSmallIntactSpeed = 0.5;
constexpr double kSmallStreakHalfSpread = 5;

// Gives nullptr for an object without a row; the step and hit handlers then do nothing.
const SmallDevice* small_row_of(const GMLInstance* self)
{
    const int32_t object = static_cast<int32_t>(get(self, Builtin::object_index));
    for (const SmallDevice& device : kSmallDevices)
        if (ToIndex(device.object) == object) return &device;
    return nullptr;
}

double small_sprite(SpriteId id) { return ToIndex(id); }

// Switches the device to its broken state. Callers check the sprite beforehand, as nothing here
// prevents a second break.
void small_device_break(GMLInstance* self, const SmallDevice& device, bool melee)
{
    play_sound(static_cast<int32_t>(choose(ToIndex(SoundId::sound_91), ToIndex(SoundId::sound_92))));
    play_sound(ToIndex(SoundId::sound_76));
    set(self, Builtin::sprite_index, small_sprite(device.broken));
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    // Bullet hits are counted in small_device_hit, so only melee breaks count here; otherwise one
    // shot would count twice.
    if (melee && device.counts) achievement15_count(self, self);
    qwv2::devices::throw_chip_row(self, kSmallChipRows, kSmallChips);
}

// Handles a bullet event for either side. The order matters: count, catch, remove the colliding
// projectile, and only then look at whether the device is already broken.
void small_device_hit(GMLInstance* self, GMLInstance* other, ObjectId projectile, bool counted)
{
    const SmallDevice* device = small_row_of(self);
    if (device == nullptr) return;
    qwv2::devices::widen_for_catch(self);
    qwv2::devices::name_hit_target(self);
    // Counting comes before the broken check, so a player projectile event on a broken device
    // counts as well.
    if (counted && device->counts) achievement15_count(self, other);
    qwv2::devices::catch_projectiles(self, projectile, [](GMLInstance* shot) { qwv2::devices::swallow(shot, false); });
    // The catch may already have destroyed the colliding projectile, so it must still exist before
    // it is destroyed here.
    if (device->destroysOther && other != nullptr && exists(static_cast<int32_t>(get(other, Builtin::id))))
        gml::instance_destroy(other);
    qwv2::devices::narrow_after_catch(self);
    // A broken device has done its catching by now and stops here, without new sounds or chips.
    if (get(self, Builtin::sprite_index) == small_sprite(device->broken)) return;
    small_device_break(self, *device, false);
}

}  // namespace

void device_family_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kSmallIntactSpeed);
    set(self, VariableId::spark_timer, kSmallSparkSteps);
}

void small_device_step(GMLInstance* self, GMLInstance*)
{
    const SmallDevice* device = small_row_of(self);
    if (device == nullptr) return;
    // The sprite is tested first, so a strike on a broken device has no effect.
    if (get(self, Builtin::sprite_index) == small_sprite(device->intact) &&
        qwv2::devices::striking_player(self) != nullptr)
        small_device_break(self, *device, true);
    // The sprite is read again, so a device broken by the strike above starts its sparks in this
    // same step.
    if (get(self, Builtin::sprite_index) != small_sprite(device->broken)) return;
    // Once spark_step reports false, the broken sprite is held on frame 0.
    if (!qwv2::devices::spark_step(self, kSmallStreakHalfSpread)) {
        set(self, Builtin::image_speed, 0.0);
        set(self, Builtin::image_index, 0.0);
    }
}

void small_device_on_player_bullet(GMLInstance* self, GMLInstance* other)
{
    small_device_hit(self, other, ObjectId::objPlayerBullet, true);
}

void small_device_on_enemy_bullet(GMLInstance* self, GMLInstance* other)
{
    small_device_hit(self, other, ObjectId::objEnemyBullet, false);
}

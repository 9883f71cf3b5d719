/*
 * Runs a device that breaks once, by bullet or by melee strike, and then gives off sparks. The
 * sprite index is its whole state: bullet events and the step event both test it before acting and
 * set it to broken as they finish. A bullet break goes through the shared projectile catch, while
 * a melee break is found in the step event.
 */
#include "Software/Code/world/devices/SparkingDevice.h"

#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/world/devices/DeviceEffects.h"
#include "Software/Code/world/devices/ProjectileCatch.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kSparkingIntact = ToIndex(SpriteId::sprite_2876);
constexpr double kSparkingBroken = ToIndex(SpriteId::sprite_2877);
constexpr double kSparkingShake = 3;
constexpr int kSparkingShards = 12;
constexpr double kSparkingShardRadius = 5;
constexpr double kSparkingStreakHalfSpread = 5;

// Common to both bullet events; counted tells a player's bullet from an enemy's.
void sparking_hit(GMLInstance* self, ObjectId projectile, bool counted)
{
    // Leaving before the catch lets bullets pass a broken device and keeps them from being
    // counted.
    if (get(self, Builtin::sprite_index) == kSparkingBroken) return;
    qwv2::devices::widen_for_catch(self);
    qwv2::devices::name_hit_target(self);
    // The count is made once for the event, however many projectiles the catch then swallows.
    if (counted) achievement15_count(self, self);
    qwv2::devices::catch_projectiles(self, projectile, [](GMLInstance* shot) { qwv2::devices::swallow(shot, true); });
    qwv2::devices::narrow_after_catch(self);
    // A device showing some third sprite still swallows projectiles but does not break.
    if (get(self, Builtin::sprite_index) != kSparkingIntact) return;
    set_global(GlobalSlot::screen_shake, kSparkingShake);
    play_sound(ToIndex(SoundId::sound_70));
    play_sound(ToIndex(SoundId::sound_76));
    set(self, Builtin::sprite_index, kSparkingBroken);
    qwv2::devices::throw_shard_fan(self, kSparkingShards, kSparkingShardRadius);
}

}  // namespace

void sparking_device_step(GMLInstance* self, GMLInstance*)
{
    const double shown = get(self, Builtin::sprite_index);
    // The sprite was read once at the start, so after a melee break the sparks begin with the next
    // step.
    if (shown == kSparkingBroken) {
        if (!qwv2::devices::spark_step(self, kSparkingStreakHalfSpread)) {
            set(self, Builtin::image_speed, 0.0);
            set(self, Builtin::image_index, 0.0);
        }
        return;
    }
    if (shown != kSparkingIntact || qwv2::devices::striking_player(self) == nullptr) return;
    achievement15_count(self, self);
    // Sound 76 depends on spark time being left, whereas a bullet break plays it regardless.
    if (get(self, VariableId::spark_timer) > 0.0) play_sound(ToIndex(SoundId::sound_76));
    set(self, Builtin::image_index, choose(0.0, 1.0));
    play_sound(ToIndex(SoundId::sound_70));
    qwv2::devices::throw_shard_fan(self, kSparkingShards, kSparkingShardRadius);
    set(self, Builtin::sprite_index, kSparkingBroken);
}

void sparking_device_on_player_bullet(GMLInstance* self, GMLInstance*)
{
    sparking_hit(self, ObjectId::objPlayerBullet, true);
}

void sparking_device_on_enemy_bullet(GMLInstance* self, GMLInstance*)
{
    sparking_hit(self, ObjectId::objEnemyBullet, false);
}

/*
 * Runs a device that takes bullets and melee strikes and keeps its state in its sprite: intact,
 * damaged or broken. Both bullet events go through electronic_hit, which catches projectiles,
 * lowers the hit points and chooses between electronic_damage and electronic_break. The step event
 * breaks the device on a melee strike without touching the hit points, then runs the sparks of a
 * damaged or broken one. So the sprite, not the hit points, tells whether the device is broken.
 */
#include "Software/Code/world/devices/ElectronicDevice.h"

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

constexpr double kElectronicIntact = ToIndex(SpriteId::sprite_374);
constexpr double kElectronicDamaged = ToIndex(SpriteId::sprite_1966);
constexpr double kElectronicBroken = ToIndex(SpriteId::sprite_1967);
constexpr double kElectronicHitPoints = 3;
constexpr double kElectronicSparkSteps = 30;
constexpr double kElectronicDamageShake = 3;
constexpr double kElectronicBreakShake = 6;
constexpr int kElectronicShards = 24;
constexpr double kElectronicShardRadius = 12;
constexpr double kElectronicStreakHalfSpread = 8;

double electronic_sprite_of(const GMLInstance* self) { return get(self, Builtin::sprite_index); }

void electronic_fly_outward(double id, double x, double y, double speed)
{
    GMLInstance* made = instance_of(id);
    if (made == nullptr) return;
    set(made, Builtin::direction, gml::point_direction(x, y, get(made, Builtin::x), get(made, Builtin::y)));
    set(made, Builtin::speed, speed);
}

void electronic_damage(GMLInstance* self)
{
    set_global(GlobalSlot::screen_shake, kElectronicDamageShake);
    set(self, Builtin::sprite_index, kElectronicDamaged);
    play_sound(ToIndex(SoundId::sound_70));
    play_sound(ToIndex(SoundId::sound_76));
    qwv2::devices::throw_shard_fan(self, kElectronicShards, kElectronicShardRadius);
}

// melee is true only from the step event. A break by bullets passes false because electronic_hit
// has already counted the player's projectile event, and counting here too would score it twice.
void electronic_break(GMLInstance* self, bool melee)
{
    play_sound(ToIndex(SoundId::sound_70));
    if (get(self, VariableId::spark_timer) > 0.0) play_sound(ToIndex(SoundId::sound_76));
    play_sound(ToIndex(SoundId::sound_97));
    set_global(GlobalSlot::screen_shake, kElectronicBreakShake);
    const double variant = choose(0.0, 1.0);
    set(self, Builtin::image_index, variant);
    if (melee) achievement15_count(self, self);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    set(self, VariableId::i, gml::random_real(1.0));
    for (int n = 0; n < 8; ++n) {
        set(self, VariableId::ring_radius, 1.0 + gml::random_real(2.0));
        const double r = get(self, VariableId::ring_radius);
        // i starts at a random fraction and grows by 1, so the eight puffs stand 45 degrees apart
        // in a ring turned at random: from 0.5 the angles are 22.5, 67.5 and on to 337.5. The two
        // half turns below cancel out, so a puff moves outward along a.
        const double a = get(self, VariableId::i) * (360.0 / 8.0);
        const double id = create(x + gml::lengthdir_x(r, a), y + gml::lengthdir_y(r, a), ObjectId::objImpactPuff);
        set(self, VariableId::spawned, id);
        if (GMLInstance* puff = instance_of(id)) {
            set(puff, Builtin::image_angle, a - 180.0);
            set(puff, Builtin::direction, get(puff, Builtin::image_angle) - 180.0);
            set(puff, Builtin::speed, 0.5 + gml::random_real(1.0));
            qwv2::props::set_friction(puff, 0.1);
        }
        set(self, VariableId::i, get(self, VariableId::i) + 1.0);
    }
    for (int n = 0; n < 4; ++n) {
        // Separate statements fix the order of the random draws, y before x; inside one call the
        // compiler could take either first.
        const double dy = gml::random_real(8.0);
        const double dx = gml::random_real(8.0);
        const double id = create(x - 4.0 + dx, y - 4.0 + dy, ObjectId::objFlamePuff);
        set(self, VariableId::spawned, id);
        electronic_fly_outward(id, x, y, 0.25 + gml::random_real(0.25));
    }
    for (int n = 0; n < 16; ++n) {
        const double id = create(x, y, ObjectId::objSparkStreak);
        set(self, VariableId::spawned, id);
        if (GMLInstance* streak = instance_of(id)) {
            set(streak, Builtin::direction, gml::random_real(360.0));
            set(streak, Builtin::speed, 3.0 + gml::random_real(3.0));
            set(streak, Builtin::image_angle, get(streak, Builtin::direction));
        }
    }
    // The corner lies 5 px from the origin, 45 degrees on from the picture's angle. Variant 0
    // scatters the shards over a 12 px square round the origin, variant 1 over a 6 px square round
    // this corner.
    const double corner = get(self, Builtin::image_angle) + 45.0;
    for (int n = 0; n < 16; ++n) {
        double sx = 0.0;
        double sy = 0.0;
        if (variant == 0.0) {
            sy = y - 6.0 + gml::random_real(12.0);
            sx = x - 6.0 + gml::random_real(12.0);
        } else {
            sy = y + gml::lengthdir_y(5.0, corner) - 3.0 + gml::random_real(6.0);
            sx = x + gml::lengthdir_x(5.0, corner) - 3.0 + gml::random_real(6.0);
        }
        const double id = create(sx, sy, ObjectId::objSlidingShard);
        set(self, VariableId::spawned, id);
        electronic_fly_outward(id, x, y, 2.0 + gml::random_real(3.0));
    }
    // Has to be asked before the sprite changes below. An intact device broken outright never went
    // through electronic_damage, so its fan is thrown here; a damaged one has thrown it already.
    if (electronic_sprite_of(self) == kElectronicIntact)
        qwv2::devices::throw_shard_fan(self, kElectronicShards, kElectronicShardRadius);
    set(self, Builtin::sprite_index, kElectronicBroken);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, variant);
}

// With 3 hit points, two bullets in one event leave 1 and an intact device becomes damaged; one
// more leaves 0 and breaks it. Three at once break it straight from intact. A damaged device with
// hit points left only has the new number stored.
void electronic_hit(GMLInstance* self, ObjectId projectile, bool counted)
{
    qwv2::devices::widen_for_catch(self);
    qwv2::devices::name_hit_target(self);
    set(self, VariableId::bullet_hits, 0.0);
    if (counted) achievement15_count(self, self);
    qwv2::devices::catch_projectiles(self, projectile, [self](GMLInstance* shot) {
        set(self, VariableId::bullet_hits, get(self, VariableId::bullet_hits) + 1.0);
        qwv2::devices::swallow(shot, true);
    });
    // Comes before the early return so that a broken device, which still swallows projectiles,
    // also undoes widen_for_catch.
    qwv2::devices::narrow_after_catch(self);
    // The sprite test is needed too: a melee break at 3 hit points leaves all 3, and later bullets
    // could use them up and break the device a second time.
    if (!(get(self, VariableId::health) > 0.0) || electronic_sprite_of(self) == kElectronicBroken) return;
    const double left = get(self, VariableId::health) - get(self, VariableId::bullet_hits);
    set(self, VariableId::health, left);
    if (left > 0.0) {
        if (electronic_sprite_of(self) == kElectronicIntact) electronic_damage(self);
        return;
    }
    electronic_break(self, false);
}

}  // namespace

void electronic_device_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.5);
    set(self, VariableId::health, kElectronicHitPoints);
    set(self, VariableId::spark_timer, kElectronicSparkSteps);
}

void electronic_device_step(GMLInstance* self, GMLInstance*)
{
    const double shown = electronic_sprite_of(self);
    if ((shown == kElectronicDamaged || shown == kElectronicIntact) && qwv2::devices::striking_player(self) != nullptr)
        electronic_break(self, true);
    // Read again because electronic_break may just have changed it; a device broken in this step
    // starts sparking at once.
    const double now = electronic_sprite_of(self);
    if (now != kElectronicDamaged && now != kElectronicBroken) return;
    if (!qwv2::devices::spark_step(self, kElectronicStreakHalfSpread)) {
        set(self, Builtin::image_speed, 0.0);
        // A damaged device rests on frame 0. A broken one keeps its frame, which holds the variant
        // picked at the break.
        if (now == kElectronicDamaged) set(self, Builtin::image_index, 0.0);
    }
}

void electronic_device_on_player_bullet(GMLInstance* self, GMLInstance*)
{
    electronic_hit(self, ObjectId::objPlayerBullet, true);
}

void electronic_device_on_enemy_bullet(GMLInstance* self, GMLInstance*)
{
    electronic_hit(self, ObjectId::objEnemyBullet, false);
}

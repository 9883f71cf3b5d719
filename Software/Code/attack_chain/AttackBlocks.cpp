/*
 * Builds swings and gun shots from small steps that act on the character through its script
 * variables. single_gun_shot drives the gun side: it gates on the held sprite and attack_delay,
 * sets the muzzle mask, asks muzzle_blocked, then places impacts or launches bullets and ejects a
 * casing. The creating helpers share the spawned variable, each overwriting the last id, so after
 * a shot it holds the casing.
 */
#include "Software/Code/attack_chain/AttackBlocks.h"

#include "Software/Code/attack_chain/NearestEnemiesAlert.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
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
// The shot switches to the first mask for the muzzle probes and to the second when it is done.
constexpr double kMuzzleMask = ToIndex(SpriteId::sprite_388);
constexpr double kBodyMask = ToIndex(SpriteId::sprite_219);
// The single gun's bullets: 26 pixels ahead, spread 12, speed 12 + random(4).
constexpr double kShotReach = 26.0;
// Full width of the cone in degrees: 6 to either side of the facing.
constexpr double kShotSpread = 12.0;
constexpr double kShotSpeed = 12.0;
constexpr double kShotSpeedRange = 4.0;
constexpr double kImpactReach = 26.0;

}  // namespace

namespace qwv2::attack {

void swing_start(GMLInstance* self, const Swing& swing)
{
    set(self, Builtin::sprite_index, swing.swingSprite);
    set(self, Builtin::image_speed, swing.imageSpeed);
    set(self, Builtin::image_index, swing.startFrame);
    set(self, VariableId::attack_delay, swing.delay);
    play_sound(static_cast<int32_t>(choose(kSwingSound1, kSwingSound2)));
}

bool muzzle_blocked(GMLInstance* self, double direction)
{
    // Facing 0 probes at x + 5 and x + 13; facing 90 probes at y - 5 and y - 13, since y grows
    // downward.
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const auto meets = [&](double length, ObjectId object) {
        return place_meeting_at(self, x + gml::lengthdir_x(length, direction), y + gml::lengthdir_y(length, direction),
                                object);
    };
    // The short probe can meet a thin wall that the 13-pixel one has already passed.
    return meets(5.0, ObjectId::objWallSecondary) || meets(13.0, ObjectId::objWallSecondary) ||
           meets(12.0, ObjectId::objSwingDoorB);
}

void impact_placement(GMLInstance* self, double direction)
{
    const double effect = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objShotImpactEffect);
    set(self, VariableId::spawned, effect);
    // The direction goes through the script global and is read back for the move, so the global
    // still holds it afterwards.
    set_global(GlobalSlot::shot_direction, direction);
    GMLInstance* instance = instance_of(get(self, VariableId::spawned));
    // An effect that is gone or queued for destruction is not moved.
    if (instance == nullptr || instance->queuedForDestroy) return;
    Value along(global_number(GlobalSlot::shot_direction)), reach(kImpactReach), ignored;
    gml::move_contact_all(ignored.out(), instance, self, along.get(), reach.get());
}

void bullet_launch(GMLInstance* self, double x, double y, double direction, double spread, double speedBase,
                   double speedRange)
{
    set(self, VariableId::spawned, create(x, y, ObjectId::objPlayerBullet));
    const double bullet = get(self, VariableId::spawned);
    if (!exists(bullet)) return;
    // With direction 90 and spread 12 the bullet flies between 84 and 96.
    set_direction(bullet, direction - spread / 2.0 + gml::random_real(spread));
    set_speed(bullet, speedBase + gml::random_real(speedRange));
    // Taken from the bullet's own direction, after the random spread, so the sprite points along
    // its real path.
    set_image_angle(bullet, direction_of(bullet));
}

void casing_ejection(GMLInstance* self, double casingSprite)
{
    const double facing = get(self, VariableId::aim_direction);
    const double yscale = get(self, Builtin::image_yscale);
    // The sign of the y scale mirrors the starting point: facing 0 gives -5 for a scale of 1 and 5
    // for -1.
    const double out = facing - 5.0 * yscale;
    set(self, VariableId::spawned,
        create(get(self, Builtin::x) + gml::lengthdir_x(5.0, out), get(self, Builtin::y) + gml::lengthdir_y(5.0, out),
               ObjectId::objEjectedCasing));
    const double casing = get(self, VariableId::spawned);
    if (GMLInstance* instance = instance_of(casing)) set(instance, Builtin::sprite_index, casingSprite);
    set_image_angle(casing, facing);
    // Facing 0 throws between -110 and -80 with a y scale of 1, and between 70 and 100 with -1.
    set_direction(casing, facing - 90.0 * yscale - 20.0 + gml::random_real(30.0));
    set_speed(casing, 1.0 + gml::random_real(3.0));
}

void single_gun_shot(GMLInstance* self, GMLInstance* other, const SingleGunShot& row)
{
    // When the row's fired sprite differs from its held one, a shot makes this test fail until the
    // held sprite is back.
    if (get(self, Builtin::sprite_index) != row.heldSprite) return;
    const double delay = get(self, VariableId::attack_delay);
    // A delay of 3 takes three calls to count down to 0, and the fourth call fires.
    if (delay > 0.0) {
        set(self, VariableId::attack_delay, delay - 1.0);
        return;
    }
    set(self, Builtin::sprite_index, row.firedSprite);
    set(self, Builtin::image_speed, row.imageSpeed);
    play_sound(row.sound);
    if (!row.silent) alert_nearest_enemies(self, other);
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    set(self, VariableId::recoil, 3.0);
    set(self, VariableId::attack_delay, row.delay);
    // Replaces the current shake instead of adding to it.
    set_global(GlobalSlot::screen_shake, row.shake);
    set(self, Builtin::mask_index, kMuzzleMask);
    // The muzzle mask is in force from here on, so a new early return below would leave the
    // character with it.
    const double facing = get(self, VariableId::aim_direction);
    if (muzzle_blocked(self, facing)) {
        for (int i = 0; i < row.pellets; ++i) impact_placement(self, facing);
    } else {
        // Each pellet draws its own direction and speed, so a row with several fans out within the
        // cone.
        for (int i = 0; i < row.pellets; ++i) {
            const double x = get(self, Builtin::x) + gml::lengthdir_x(kShotReach, facing);
            const double y = get(self, Builtin::y) + gml::lengthdir_y(kShotReach, facing);
            bullet_launch(self, x, y, facing, kShotSpread, kShotSpeed, kShotSpeedRange);
        }
    }
    casing_ejection(self, row.casingSprite);
    set(self, VariableId::muzzle_light, 20.0);
    set(self, Builtin::mask_index, kBodyMask);
}

}  // namespace qwv2::attack

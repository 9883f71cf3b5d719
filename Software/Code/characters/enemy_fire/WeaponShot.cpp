/*
 * Carries out one shot for a weapon row. fire_shot updates the shooter's counters first, then
 * probes for a wall ahead using the shooter's own mask, and from that result creates either impact
 * effects or projectiles. The shell, light and final mask follow in both cases. The helpers share
 * a Muzzle with the shooter's position and aim, read once per shot, and leave the id of what they
 * last created in the shooter's last_created.
 */
#include "Software/Code/characters/enemy_fire/WeaponShot.h"

#include <cmath>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::enemy_fire {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::SpriteId;
using catalogue::ToIndex;
using catalogue::VariableId;

constexpr double kRecoil = 3.0;
constexpr double kSideStep = 5.0;
constexpr double kAnyReach = 26.0;
constexpr double kSolidReach = 16.0;
constexpr double kShellFan = 30.0;
constexpr double kShellSpeedRandom = 3.0;

// The instance a created id names; none for noone.
GMLInstance* made(double id) { return id > 0.0 ? instance_of(id) : nullptr; }

// x and y are the shooter's own position, not the barrel's end; each helper adds its own distance
// along the aim, in degrees.
struct Muzzle {
    double x, y, aim;
};

void impact_effect(GMLInstance* self, const WeaponBlock& block, const Muzzle& at)
{
    // The effect starts at the shooter's position and is then carried toward the wall until
    // contact or its reach runs out.
    const double id = create(at.x, at.y, ObjectId::objShotImpactEffect);
    set(self, VariableId::last_created, id);
    GMLInstance* effect = made(id);
    if (effect != nullptr && block.effect == EffectMove::SolidTurned)
        set(effect, Builtin::image_angle, get(self, Builtin::image_angle));
    // The global is written even when no effect was created, and the move below reads its
    // direction back from it.
    set_global(GlobalSlot::shot_direction, at.aim);
    if (effect == nullptr) return;
    Value direction(global_number(GlobalSlot::shot_direction)), result;
    if (block.effect == EffectMove::SolidTurned) {
        Value reach(kSolidReach);
        gml::move_contact_solid(result.out(), effect, self, direction.get(), reach.get());
    } else {
        Value reach(kAnyReach);
        gml::move_contact_all(result.out(), effect, self, direction.get(), reach.get());
    }
}

void bullet(GMLInstance* self, const WeaponBlock& block, const Muzzle& at, double muzzle, double ox, double oy,
            int32_t projectile)
{
    // Turns only the spawn point; the flight direction below uses the plain aim.
    const double b = at.aim + block.turn;
    const double id =
        create(at.x + gml::lengthdir_x(muzzle, b) + ox, at.y + gml::lengthdir_y(muzzle, b) + oy, projectile);
    set(self, VariableId::last_created, id);
    GMLInstance* shot = made(id);
    // The direction set next is uniform around the aim: spread 6 gives aim - 6 plus up to 12, so 6
    // degrees to either side.
    if (shot == nullptr) return;
    set(shot, Builtin::direction, at.aim - block.spread + gml::random_real(2.0 * block.spread));
    // A fixed-speed weapon draws no random number here, so it advances the random sequence only
    // for its direction.
    const double speed = block.speedRandom > 0.0 ? block.speed + gml::random_real(block.speedRandom) : block.speed;
    set(shot, Builtin::speed, speed);
    set(shot, Builtin::image_angle, get(shot, Builtin::direction));
    if (!block.twin) return;
    // Copies the first shot's position, direction and speed instead of drawing new ones, so the
    // two fly exactly together.
    const double twinId = create(get(shot, Builtin::x), get(shot, Builtin::y), projectile);
    set(self, VariableId::twin_shot, twinId);
    if (GMLInstance* twin = made(twinId)) {
        set(twin, Builtin::direction, get(shot, Builtin::direction));
        set(twin, Builtin::speed, get(shot, Builtin::speed));
        set(twin, Builtin::image_angle, get(shot, Builtin::image_angle));
    }
}

void shell(GMLInstance* self, const WeaponBlock& block, const Muzzle& at)
{
    // The vertical scale mirrors the ejection. With aim 0, a scale of 1 throws the shell between
    // -110 and -80 degrees, and a scale of -1 between 70 and 100.
    const double side = get(self, Builtin::image_yscale);
    // shellSide is an angle off the aim in degrees, not a distance.
    const double a = at.aim - block.shellSide * side;
    const double id = create(at.x + gml::lengthdir_x(block.shellReach, a), at.y + gml::lengthdir_y(block.shellReach, a),
                             ObjectId::objShellCasing);
    set(self, VariableId::last_created, id);
    GMLInstance* casing = made(id);
    if (casing == nullptr) return;
    set(casing, Builtin::sprite_index, block.shell);
    set(casing, Builtin::image_angle, at.aim);
    set(casing, Builtin::direction, at.aim - 90.0 * side - 20.0 + gml::random_real(kShellFan));
    set(casing, Builtin::speed, 1.0 + gml::random_real(kShellSpeedRandom));
}

}  // namespace

void fire_shot(GMLInstance* self, const WeaponBlock& block, Shooter shooter, int32_t projectile)
{
    const bool npc = shooter == Shooter::ArmedNpc;
    play_sound(block.sound);
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    if (block.recoil) set(self, VariableId::recoil, kRecoil);
    set(self, VariableId::fire_delay, block.delay);
    set_global(GlobalSlot::screen_shake, block.shake);
    // Has to precede the wall test, because place_meeting tests with the shooter's current mask.
    if (block.maskBefore) set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_388));
    const Muzzle at{get(self, Builtin::x), get(self, Builtin::y), get(self, VariableId::fire_dir)};
    const double reach = npc ? block.npcTestReach : block.testReach;
    // Tests the shooter's whole mask shifted ahead along the aim, not a single point.
    const bool blocked = place_meeting_at(self, at.x + gml::lengthdir_x(reach, at.aim),
                                          at.y + gml::lengthdir_y(reach, at.aim), ObjectId::objWallSecondary);
    if (blocked) {
        // Uses count alone, so a twin weapon makes one effect. The round, delay and shell are
        // spent all the same.
        for (int32_t n = 0; n < block.count; ++n) impact_effect(self, block, at);
    } else {
        double ox = 0.0, oy = 0.0;
        if (block.sideMuzzle) {
            // Ammo was already lowered above, so the parity is that of the rounds left: 7 gives
            // 3.5 - 3 > 0 and +90, 6 gives -90. As each shot takes one round, the sides alternate.
            const double ammo = get(self, VariableId::ammo);
            const double side = ammo * 0.5 - std::floor(ammo * 0.5) > 0.0 ? 90.0 : -90.0;
            oy = gml::lengthdir_y(kSideStep, at.aim + side);
            ox = gml::lengthdir_x(kSideStep, at.aim + side);
        }
        const double muzzle = npc ? block.npcMuzzle : block.muzzle;
        for (int32_t n = 0; n < block.count; ++n) bullet(self, block, at, muzzle, ox, oy, projectile);
    }
    if (block.shell != 0) shell(self, block, at);
    set(self, VariableId::muzzle_light, block.light);
    // Sets a fixed mask and does not restore the one held before the shot.
    if (block.maskAfter) set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_219));
}

}  // namespace qwv2::enemy_fire

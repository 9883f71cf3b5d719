/*
 * Moves small thrown things until they come to rest, and turns some of them into weapons. The
 * creates set a random angle or a friction, and the steps derive spin from the speed, so spin dies
 * away with the movement. The spinning weapon is replaced by a weapon object when it is almost
 * still. The bundle counts its height down and then scatters its weapons once, with landed as the
 * guard against a second release.
 */
#include "Software/Code/world/doors_props_walls/ThrownPieces.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kPieceFriction = 0.2;
constexpr double kWeaponFriction = 0.25;
// Speeds up to this count as still.
constexpr double kWeaponStill = 0.1;
constexpr double kWeaponSpin = 8.0;
constexpr double kItemFriction = 0.15;
constexpr double kItemLastFrame = 2.0;
constexpr double kItemPlayRate = 0.2;
constexpr double kBundleHeight = 3.0;
constexpr double kBundleFall = 0.25;
constexpr double kBundleSpin = 3.0;
constexpr double kReleasedFriction = 0.15;
// One of each is made per bundle, in this order.
constexpr ObjectId kBundleWeapons[] = {ObjectId::objWeaponSubmachineGun, ObjectId::objWeaponShotgun,
                                       ObjectId::objWeaponMachinePistol};

void turn_by(GMLInstance* self, double degrees)
{
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + degrees);
}

// Each weapon leaves the bundle's position in its own random direction at a speed below 2. With a
// friction of 0.15 taken off each step, it stops within 14 steps.
void release_weapons(GMLInstance* self)
{
    play_sound(ToIndex(SoundId::sound_103));
    set(self, VariableId::loop_index, 0.0);
    for (ObjectId weapon : kBundleWeapons) {
        const double id = create(get(self, Builtin::x), get(self, Builtin::y), weapon);
        set(self, VariableId::created_id, id);
        // A full instance pool gives no weapon: nothing is written then.
        if (GMLInstance* made = instance_of(id)) {
            set(made, Builtin::direction, gml::random_real(360));
            set(made, Builtin::speed, gml::random_real(2));
            qwv2::props::set_friction(made, kReleasedFriction);
        }
        set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1.0);
    }
    set(self, VariableId::landed, 1.0);
}

}  // namespace

void casing_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360));
    qwv2::props::set_friction(self, kPieceFriction);
}

void fragment_create(GMLInstance* self, GMLInstance*)
{
    casing_create(self, self);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, gml::random_real(100));
}

void spin_by_vspeed_step(GMLInstance* self, GMLInstance*)
{
    // The vertical movement gives just the sense of the turn; the amount is the whole speed, so 4
    // pixels a step turn the piece by 4 degrees.
    turn_by(self, qwv2::props::sign_of(gml::read_vspeed(self)) * get(self, Builtin::speed));
}

void spinning_weapon_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360));
    qwv2::props::set_friction(self, kWeaponFriction);
}

void spinning_weapon_step(GMLInstance* self, GMLInstance*)
{
    // Friction takes 0.25 off the speed each step, so a throw at 5 lasts about 20 steps. The new
    // weapon takes this one's angle and lies as the thrown one did; if none could be made, the
    // thrown one still goes.
    if (get(self, Builtin::speed) <= kWeaponStill) {
        const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objWeaponBigPipe);
        set(self, VariableId::created_id, id);
        if (GMLInstance* made = instance_of(id)) set(made, Builtin::image_angle, get(self, Builtin::image_angle));
        gml::instance_destroy(self);
    }
    // The spin slows with the weapon: 32 degrees a step at speed 4, 8 at speed 1.
    turn_by(self, get(self, Builtin::speed) * kWeaponSpin);
}

void tossed_item_create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_friction(self, kItemFriction);
    set(self, Builtin::image_speed, 0.0);
}

void tossed_item_step(GMLInstance* self, GMLInstance*)
{
    // The frames run just after the item has stopped, at 0.2 a step, so from frame 0 it takes
    // about ten steps. The test comes before the addition, so the last value may lie slightly past
    // 2.
    if (get(self, Builtin::speed) <= 0.0 && get(self, Builtin::image_index) < kItemLastFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kItemPlayRate);
}

void weapon_bundle_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::height, kBundleHeight);
    set(self, VariableId::landed, 0.0);
    play_sound(ToIndex(SoundId::sound_11));
}

void weapon_bundle_step(GMLInstance* self, GMLInstance*)
{
    // From 3 at 0.25 a step the height is 0 after 12 steps, and the thirteenth releases the
    // weapons. The bundle itself stays and goes on turning while it has speed.
    if (get(self, VariableId::height) > 0.0) set(self, VariableId::height, get(self, VariableId::height) - kBundleFall);
    else if (get(self, VariableId::landed) == 0.0) release_weapons(self);
    turn_by(self, get(self, Builtin::speed) * kBundleSpin);
}

void weapon_bundle_draw(GMLInstance* self, GMLInstance*)
{
    // The shadow goes first so that the sprite covers it. The added 1 keeps it offset even when
    // the bundle is on the ground.
    qwv2::props::draw_shadow_of(self, get(self, VariableId::height) + 1.0);
    qwv2::props::draw_own_sprite(self);
}

/*
 * Picks the character's action from sprite_index alone: the swing and gun tables are keyed by held
 * sprite and go through swings_then_firearms, after which stream_shot handles the stream weapon if
 * ammo is left. The state between calls lives on the instance: attack_delay paces the shots,
 * stream_sound_on keeps the loop from starting twice, and stream_last_shot lets the next shot link
 * to the one before. The shared call comes first and ammo is read after it, so the stream sees
 * what that call left.
 */
#include "Software/Code/characters/attack_chain/StreamGunner.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::Swing;
using qwv2::attack::SwingRow;

// Only the swing sprite differs between the gunner's swings; the other three values are shared, so
// a change here reaches every row of kGunnerSwings.
constexpr Swing swing_to(double swingSprite) { return {swingSprite, 1.0, 22.0, 0.5}; }

constexpr SwingRow kGunnerSwings[] = {
    {ToIndex(SpriteId::sprite_1108), swing_to(ToIndex(SpriteId::sprite_1094))},
    {ToIndex(SpriteId::sprite_1105), swing_to(ToIndex(SpriteId::sprite_1097))},
    {ToIndex(SpriteId::sprite_1104), swing_to(ToIndex(SpriteId::sprite_1098))},
    {ToIndex(SpriteId::sprite_1103), swing_to(ToIndex(SpriteId::sprite_1096))},
    {ToIndex(SpriteId::sprite_1102), swing_to(ToIndex(SpriteId::sprite_1095))},
    {ToIndex(SpriteId::sprite_1106), swing_to(ToIndex(SpriteId::sprite_1099))},
};

// The shotgun fires from its held pose and from its reload pose.
constexpr Firearm gunner_shotgun(double held)
{
    // Designated initializers must follow the declaration order of Firearm, and fields left out
    // take its defaults.
    return {.held = held,
            .fired = ToIndex(SpriteId::sprite_1107),
            .imageSpeed = 0.5,
            .sound = ToIndex(SoundId::sound_20),
            .delay = 30.0,
            .pellets = 8,
            .casing = ToIndex(SpriteId::sprite_311)};
}
constexpr Firearm kGunnerGuns[] = {
    {.held = ToIndex(SpriteId::sprWeaponBigMachineGun),
     .fired = ToIndex(SpriteId::sprite_538),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_66),
     .delay = 4.0,
     .casing = ToIndex(SpriteId::sprite_310),
     .spread = 4.0,
     .speedBase = 15.0,
     .delayRange = 2.0},
    {.held = ToIndex(SpriteId::sprWeaponMachineGun),
     .fired = ToIndex(SpriteId::sprite_1100),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_19),
     .delay = 3.0,
     .casing = ToIndex(SpriteId::sprite_310),
     .spread = 8.0},
    gunner_shotgun(ToIndex(SpriteId::sprWeaponShotgun)),
    gunner_shotgun(ToIndex(SpriteId::sprite_1263)),
    {.held = ToIndex(SpriteId::sprWeaponSniperRifle),
     .fired = ToIndex(SpriteId::sprite_1093),
     .imageSpeed = 0.35,
     .sound = ToIndex(SoundId::sound_64),
     .delay = 45.0,
     .casing = ToIndex(SpriteId::sprite_310),
     .spread = 0.0,
     .speedBase = 32.0,
     .speedRange = 0.0,
     .bulletXscale = 2.0},
};

// Either held sprite can fire, but kStreamFired is neither of them. After a shot stream_shot
// therefore returns at its first test until other code puts a held sprite back.
constexpr double kStreamHeld = ToIndex(SpriteId::sprWeaponFlamethrower);
constexpr double kStreamHeldStill = ToIndex(SpriteId::sprite_3872);
constexpr double kStreamFired = ToIndex(SpriteId::sprite_537);

void stream_shot(GMLInstance* self, GMLInstance* other)
{
    const double sprite = get(self, Builtin::sprite_index);
    if (sprite != kStreamHeld && sprite != kStreamHeldStill) return;
    // The delay counts down only in calls made with a held sprite and ammo left. A delay of 2 goes
    // to 1, then to 0, and the third such call fires.
    const double delay = get(self, VariableId::attack_delay);
    if (delay > 0.0) {
        set(self, VariableId::attack_delay, delay - 1.0);
        return;
    }
    set(self, Builtin::sprite_index, kStreamFired);
    set(self, Builtin::image_speed, 1.0);
    // The flag lets the start sound and the loop begin once for a run of shots; without it each
    // shot would start another loop. Nothing here clears it.
    if (get(self, VariableId::stream_sound_on) == 0.0) {
        set(self, VariableId::stream_sound_on, 1.0);
        play_sound(ToIndex(SoundId::sound_141));
        Value loop(ToIndex(SoundId::sound_112)), ignored;
        gml::sound_loop(ignored.out(), loop.get());
    }
    alert_nearest_enemies(self, other);
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    set(self, VariableId::attack_delay, 0.0);
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_388));
    // The mask set just above stays in force through the muzzle test and is replaced at the end
    // for both branches, so an early return added in between would leave the character with the
    // temporary mask.
    const double facing = get(self, VariableId::aim_direction);
    if (qwv2::attack::muzzle_blocked(self, facing)) {
        // A blocked muzzle still costs one ammo and sets muzzle_light, but no shot is created and
        // stream_last_shot is not replaced.
        qwv2::attack::impact_placement(self, facing);
    } else {
        set(self, VariableId::spawned,
            create(get(self, Builtin::x) + gml::lengthdir_x(20.0, facing),
                   get(self, Builtin::y) + gml::lengthdir_y(20.0, facing), ObjectId::objMouseGunShot));
        const double shot = get(self, VariableId::spawned);
        if (exists(shot)) {
            // The shot strays up to 1 degree either way: a facing of 90 gives 89 to 91. The image
            // angle is read back from the direction so that the sprite shows the strayed course.
            set_direction(shot, facing - 1.0 + gml::random_real(2.0));
            set_speed(shot, 8.0);
            set_image_angle(shot, direction_of(shot));
            // The previous shot must be read before stream_last_shot is overwritten. If it is
            // already gone, stream_link is not written and the new shot starts a fresh chain.
            const double last = get(self, VariableId::stream_last_shot);
            if (exists(last)) gml::value_set_real(variable_of(shot, VariableId::stream_link), last);
            set(self, VariableId::stream_last_shot, shot);
        }
    }
    set(self, VariableId::muzzle_light, 20.0);
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_219));
}

}  // namespace

void stream_gunner_attack(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::attack::swings_then_firearms(self, other, kGunnerSwings, kGunnerGuns, true);
    if (get(self, VariableId::ammo) > 0.0) stream_shot(self, other);
}

/*
 * Fires two guns that blow smoke and runs one melee swing for the same character. With ammo left,
 * the entry function offers the held pose to each gun row, and the matching row either counts its
 * delay down or fires. A shot first updates the character and alerts enemies, then makes the
 * puffs, and then launches bullets or, with the muzzle blocked, places impact effects. The swing
 * is offered last and does not depend on ammo.
 */
#include "Software/Code/characters/attack_chain/GunsWithSmoke.h"

#include <algorithm>

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// A smoke gun: held and fired sprites, sound, puffs, bullets when the muzzle
// is free, impact effects when it is blocked, casing, and whether the puffs
// take the character's tint (doubled, at most 1) or none.
struct SmokeGun {
    double held;
    double fired;
    int32_t sound;
    int32_t puffs;
    int32_t bullets;
    int32_t impacts;
    double casing;
    bool tinted;
};

constexpr SmokeGun kSmokeGuns[] = {
    {ToIndex(SpriteId::sprite_2046), ToIndex(SpriteId::sprite_2056), ToIndex(SoundId::sound_102), 8, 8, 8,
     ToIndex(SpriteId::sprite_311), true},
    {ToIndex(SpriteId::sprite_3192), ToIndex(SpriteId::sprite_3193), ToIndex(SoundId::sound_128), 3, 1, 3,
     ToIndex(SpriteId::sprite_309), false},
};
constexpr double kSmokeBulletSprite = ToIndex(SpriteId::sprite_2061);
constexpr qwv2::attack::SwingRow kSmokeSwing{ToIndex(SpriteId::sprite_3165),
                                             {ToIndex(SpriteId::sprite_3164), 1.0, 25.0}};

void smoke_puffs(GMLInstance* self, const SmokeGun& gun, double facing)
{
    for (int32_t i = 0; i < gun.puffs; ++i) {
        set(self, VariableId::spawned,
            create(get(self, Builtin::x) + gml::lengthdir_x(16.0, facing),
                   get(self, Builtin::y) + gml::lengthdir_y(16.0, facing), ObjectId::objShotSmoke));
        // The new puff's id is read back from spawned, which the next puff overwrites, so it must
        // be used within this round of the loop.
        const double puff = get(self, VariableId::spawned);
        // The puffs spread up to 20 degrees to either side: facing 90 with a draw of 30 gives 100.
        set_direction(puff, facing - 20.0 + gml::random_real(40.0));
        set_speed(puff, 1.0 + gml::random_real(1.0));
        set_image_angle(puff, direction_of(puff));
        // A tint_mix of 0.3 gives 0.6, and 0.7 would give 1.4 but is held at 1.
        const double tint = gun.tinted ? std::min(get(self, VariableId::tint_mix) * 2.0, 1.0) : 0.0;
        if (GMLInstance* instance = instance_of(puff)) set(instance, VariableId::tint_mix, tint);
    }
}

void smoke_gun_shot(GMLInstance* self, GMLInstance* other, const SmokeGun& gun)
{
    if (get(self, Builtin::sprite_index) != gun.held) return;
    const double delay = get(self, VariableId::attack_delay);
    // The delay falls by one per call and only while the held sprite is shown. From 30, thirty
    // such calls count down and the next one fires.
    if (delay > 0.0) {
        set(self, VariableId::attack_delay, delay - 1.0);
        return;
    }
    set(self, Builtin::sprite_index, gun.fired);
    set(self, Builtin::image_speed, 0.35);
    play_sound(gun.sound);
    // The alert goes out whether or not the muzzle is blocked, since that is only tested further
    // down.
    alert_nearest_enemies(self, other);
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1.0);
    set(self, VariableId::recoil, 3.0);
    set(self, VariableId::attack_delay, 30.0);
    set_global(GlobalSlot::screen_shake, 6.0);
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_388));
    const double facing = get(self, VariableId::aim_direction);
    smoke_puffs(self, gun, facing);
    // Mask 388 is in place for this test and for the launches; mask 219 is set only once the
    // casing is out, so keep these calls between the two.
    if (qwv2::attack::muzzle_blocked(self, facing)) {
        for (int32_t i = 0; i < gun.impacts; ++i) qwv2::attack::impact_placement(self, facing);
    } else {
        // All bullets of a shot start from one point 26 pixels ahead, 10 pixels beyond where the
        // smoke starts.
        const double x = get(self, Builtin::x) + gml::lengthdir_x(26.0, facing);
        const double y = get(self, Builtin::y) + gml::lengthdir_y(26.0, facing);
        for (int32_t i = 0; i < gun.bullets; ++i)
            qwv2::attack::bullet_launch(self, x, y, facing, 12.0, 12.0, 4.0, ObjectId::objPlayerBullet,
                                        kSmokeBulletSprite);
    }
    qwv2::attack::casing_ejection(self, gun.casing);
    set(self, VariableId::muzzle_light, 20.0);
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_219));
}

}  // namespace

void attack_guns_with_smoke(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (get(self, VariableId::ammo) > 0.0) {
        set(self, VariableId::facing, get(self, Builtin::direction));
        // A shot replaces the held sprite, so the row after it no longer matches and one call does
        // not fire both guns on a single ammo check.
        for (const SmokeGun& gun : kSmokeGuns) smoke_gun_shot(self, other, gun);
    }
    qwv2::attack::swing_row(self, kSmokeSwing);
}

/*
 * Runs the attack of a character that can hold one weapon or two guns at once. Two constant tables
 * describe the swings and the single guns, and a shared routine is given both of them first. The
 * entry function then reads the ammo and the sprite again and fires the two-gun pose itself,
 * because that pose has its own shot routine and no row in the gun table. Nothing is stored here
 * between calls, so the pose, the ammo and the timers live on the attacking instance.
 */
#include "Software/Code/characters/attack_chain/DualGunner.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::kNoCasing;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;

// The empty-handed pose has two rows with the same swing because a row carries one guard, so each
// condition needs a row of its own. A change to that swing must be made in both rows. Rows without
// a fourth number in the inner braces leave the image speed at its default; sprite 2349 sets 0.6.
constexpr SwingRow kDualSwings[] = {
    {ToIndex(SpriteId::sprPreviewHeir), {ToIndex(SpriteId::sprite_2370), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprPreviewHeir), {ToIndex(SpriteId::sprite_2370), 1.0, 25.0}, SwingGuard::kNearProp},
    {ToIndex(SpriteId::sprStyleBodyguard), {ToIndex(SpriteId::sprite_2366), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_2357), {ToIndex(SpriteId::sprite_2369), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_2347), {ToIndex(SpriteId::sprite_2359), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_2349), {ToIndex(SpriteId::sprite_2361), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_2350), {ToIndex(SpriteId::sprite_2364), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_2353), {ToIndex(SpriteId::sprite_2365), 1.0, 25.0}},
};

// Fields a row leaves out take Firearm's own defaults, so changing a default changes these guns
// too. The named fields must stay in the order Firearm declares them, or the table does not
// compile.
constexpr Firearm kDualGuns[] = {
    {.held = ToIndex(SpriteId::sprite_2355),
     .fired = ToIndex(SpriteId::sprite_2367),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_20),
     .delay = 30.0,
     .pellets = 8,
     .casing = ToIndex(SpriteId::sprite_311)},
    {.held = ToIndex(SpriteId::sprite_2348),
     .fired = ToIndex(SpriteId::sprite_2360),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_110),
     .delay = 3.0,
     .casing = ToIndex(SpriteId::sprite_309)},
    {.held = ToIndex(SpriteId::sprite_2352),
     .fired = ToIndex(SpriteId::sprite_2363),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_111),
     .delay = 5.0,
     .casing = ToIndex(SpriteId::sprite_309),
     .spread = 6.0},
    {.held = ToIndex(SpriteId::sprite_3242),
     .fired = ToIndex(SpriteId::sprite_3243),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_113),
     .delay = 6.0,
     .casing = ToIndex(SpriteId::sprite_309),
     .spread = 6.0},
    {.held = ToIndex(SpriteId::sprite_3229),
     .fired = ToIndex(SpriteId::sprite_3230),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_21),
     .delay = 3.0,
     .casing = ToIndex(SpriteId::sprite_309),
     .shake = 3.0,
     .spread = 6.0},
    {.held = ToIndex(SpriteId::sprite_2351),
     .fired = ToIndex(SpriteId::sprite_2362),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_114),
     .delay = 14.0,
     .casing = kNoCasing,
     .glow = false},
    {.held = ToIndex(SpriteId::sprite_2356),
     .fired = ToIndex(SpriteId::sprite_2368),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_69),
     .delay = 14.0,
     .casing = ToIndex(SpriteId::sprite_309),
     .alerts = false},
};

// The first gun's bullet 5 and casing 7 pixels to its side, the second's 7
// and 5.
constexpr qwv2::attack::TwoGuns kDualTwoGuns{5.0, 7.0, 7.0, 5.0};

}  // namespace

void dual_gunner_attack(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::attack::swings_then_firearms(self, other, kDualSwings, kDualGuns, true);
    // Ammo is read after the tables have run, so a round spent there already counts. The negated
    // comparison also returns when ammo is not a number.
    if (!(get(self, VariableId::ammo) > 0.0)) return;
    const double sprite = get(self, Builtin::sprite_index);
    if (sprite == ToIndex(SpriteId::sprStyleLineage) || sprite == ToIndex(SpriteId::sprite_2436))
        qwv2::attack::two_gun_shot(self, other, kDualTwoGuns);
}

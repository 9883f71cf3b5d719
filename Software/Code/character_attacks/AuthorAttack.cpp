/*
 * Supplies one character's attacks as two constant tables and hands them to the shared attack
 * routine. Each call first compares the shown sprite with the swing rows, then, if ammo is above
 * 0, with the firearm rows. A matching row replaces the sprite, and no replacement sprite named
 * here is also a held sprite here, so one call does not chain from one row into another.
 */
#include "Software/Code/character_attacks/AuthorAttack.h"

#include "Software/Code/attack_chain/AttackBlocks.h"
#include "catalogue/Resources.h"

namespace {

using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::kNoCasing;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;

// Columns are the held sprite, then swing sprite, start frame, delay and, where given, image
// speed; rows that omit the speed get 0.35. The first two rows start only while an enemy or a
// downed enemy exists.
constexpr SwingRow kAuthorSwings[] = {
    {ToIndex(SpriteId::sprFinalAfterUse), {ToIndex(SpriteId::sprite_2013), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprite_2553), {ToIndex(SpriteId::sprite_2538), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprite_2548), {ToIndex(SpriteId::sprite_2549), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_2014), {ToIndex(SpriteId::sprite_2003), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_2542), {ToIndex(SpriteId::sprite_2530), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_2329), {ToIndex(SpriteId::sprite_2333), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_2543), {ToIndex(SpriteId::sprite_2531), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_2015), {ToIndex(SpriteId::sprite_2004), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_2544), {ToIndex(SpriteId::sprite_2532), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_2099), {ToIndex(SpriteId::sprite_2466), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_2551), {ToIndex(SpriteId::sprite_2535), 1.0, 25.0}},
};

// Bullets start at the muzzle point or 7 pixels beside it.
constexpr double kAtMuzzle = 0.0, kBesideMuzzle = 7.0;

// Fills in what the single-bullet guns share: image speed 0.5 and no recoil. Fields not named keep
// the Firearm defaults, among them 1 pellet, spread 12 and shake 6. With alerts false, the shot
// does not alert nearby enemies.
constexpr Firearm author_gun(double held, double fired, int32_t sound, double delay, double casing, bool alerts,
                             double side)
{
    return {.held = held,
            .fired = fired,
            .imageSpeed = 0.5,
            .sound = sound,
            .delay = delay,
            .casing = casing,
            .alerts = alerts,
            .recoil = false,
            .side = side};
}

// The first two rows are written out because they fire several pellets. The second picks its fired
// sprite by the ammo before the shot: at 2 it shows sprite_2546, at any other count sprite_2564.
constexpr Firearm kAuthorGuns[] = {
    {.held = ToIndex(SpriteId::sprite_2552),
     .fired = ToIndex(SpriteId::sprite_2565),
     .imageSpeed = 0.3,
     .sound = ToIndex(SoundId::sound_20),
     .delay = 30.0,
     .pellets = 8,
     .casing = ToIndex(SpriteId::sprite_311),
     .recoil = false},
    {.held = ToIndex(SpriteId::sprite_2545),
     .fired = ToIndex(SpriteId::sprite_2546),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_20),
     .delay = 12.0,
     .pellets = 12,
     .casing = kNoCasing,
     .shake = 8.0,
     .recoil = false,
     .firedUnlessTwo = ToIndex(SpriteId::sprite_2564)},
    author_gun(ToIndex(SpriteId::sprite_2550), ToIndex(SpriteId::sprite_2534), ToIndex(SoundId::sound_21), 3.0, ToIndex(SpriteId::sprite_310), true, kBesideMuzzle),
    author_gun(ToIndex(SpriteId::sprite_2539), ToIndex(SpriteId::sprite_2536), ToIndex(SoundId::sound_69), 12.0, ToIndex(SpriteId::sprite_309), false, kBesideMuzzle),
    author_gun(ToIndex(SpriteId::sprite_2541), ToIndex(SpriteId::sprite_2529), ToIndex(SoundId::sound_18), 12.0, ToIndex(SpriteId::sprite_309), false, kAtMuzzle),
    author_gun(ToIndex(SpriteId::sprite_2540), ToIndex(SpriteId::sprite_2537), ToIndex(SoundId::sound_21), 5.0, ToIndex(SpriteId::sprite_309), true, kAtMuzzle),
    author_gun(ToIndex(SpriteId::sprite_2547), ToIndex(SpriteId::sprite_2533), ToIndex(SoundId::sound_113), 6.0, ToIndex(SpriteId::sprite_310), true, kBesideMuzzle),
};

}  // namespace

void attack_script_author(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The final false leaves the character's facing variable untouched.
    qwv2::attack::swings_then_firearms(self, other, kAuthorSwings, kAuthorGuns, false);
}

/*
 * Describes one character's swings and guns as constant data and leaves the work to the shared
 * attack blocks. The swing table is written out here, while the gun rows come from the family
 * helpers. The shown sprite selects the row, so adding a weapon means adding a row whose held
 * sprite is not used by another.
 */
#include "Software/Code/characters/attack_chain/AuthorAttack.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "Software/Code/characters/attack_chain/FamilyGuns.h"
#include "catalogue/Resources.h"

namespace {

using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;
using qwv2::character_attacks::family_double_barrel;
using qwv2::character_attacks::family_gun;
using qwv2::character_attacks::family_shotgun;

// A row reads held sprite, swing, guard. Showing sprite_2014, for example, switches to sprite_2003
// at frame 1 with image speed 0.35 and a delay of 30. Under kTarget, a room with neither an enemy
// nor a downed one leaves the held sprite in place.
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

// The table is constexpr, so the helpers that build its rows must remain usable in constant
// expressions. Rows are tried from top to bottom, each against the sprite as the rows before it
// left it.
constexpr Firearm kAuthorGuns[] = {
    family_shotgun(ToIndex(SpriteId::sprite_2552), ToIndex(SpriteId::sprite_2565), 0.3),
    family_double_barrel(ToIndex(SpriteId::sprite_2545), ToIndex(SpriteId::sprite_2546),
                         ToIndex(SpriteId::sprite_2564)),
    family_gun(ToIndex(SpriteId::sprite_2550), ToIndex(SpriteId::sprite_2534), ToIndex(SoundId::sound_21), 3.0,
               ToIndex(SpriteId::sprite_310), true, kBesideMuzzle),
    family_gun(ToIndex(SpriteId::sprite_2539), ToIndex(SpriteId::sprite_2536), ToIndex(SoundId::sound_69), 12.0,
               ToIndex(SpriteId::sprite_309), false, kBesideMuzzle),
    family_gun(ToIndex(SpriteId::sprite_2541), ToIndex(SpriteId::sprite_2529), ToIndex(SoundId::sound_18), 12.0,
               ToIndex(SpriteId::sprite_309), false, kAtMuzzle),
    family_gun(ToIndex(SpriteId::sprite_2540), ToIndex(SpriteId::sprite_2537), ToIndex(SoundId::sound_21), 5.0,
               ToIndex(SpriteId::sprite_309), true, kAtMuzzle),
    family_gun(ToIndex(SpriteId::sprite_2547), ToIndex(SpriteId::sprite_2533), ToIndex(SoundId::sound_113), 6.0,
               ToIndex(SpriteId::sprite_310), true, kBesideMuzzle),
};

}  // namespace

// Keeps no state of its own; sprite, ammo and delay all live on self, while other is only handed
// on.
void attack_script_author(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Both tables are passed as views without copying, which works because they last for the whole
    // program. The false skips copying direction into facing.
    qwv2::attack::swings_then_firearms(self, other, kAuthorSwings, kAuthorGuns, false);
}

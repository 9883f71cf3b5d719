/*
 * Attacks through a single call to swings_then_firearms, which receives two compile-time tables
 * keyed by held sprite, one of swings and one of guns. The code here keeps no state and adds no
 * steps of its own, so a new weapon is a new row.
 */
#include "Software/Code/characters/attack_chain/ViperAttack.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "Software/Code/characters/attack_chain/FamilyGuns.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"

namespace {

using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::kNoCasing;
using qwv2::attack::kNoSound;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;
using qwv2::character_attacks::family_double_barrel;
using qwv2::character_attacks::family_gun;
using qwv2::character_attacks::family_shotgun;

// Only the first row carries a guard. The third spells out 0.35 because its kNoSound comes after
// that value and positional initializers cannot skip one.
constexpr SwingRow kViperSwings[] = {
    {ToIndex(SpriteId::sprPreviewViper), {ToIndex(SpriteId::sprite_1421), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprite_1404), {ToIndex(SpriteId::sprite_1414), 1.0, 22.0}},
    {ToIndex(SpriteId::sprite_3923), {ToIndex(SpriteId::sprite_3858), 1.0, 32.0, 0.35, kNoSound}},
    {ToIndex(SpriteId::sprite_1403), {ToIndex(SpriteId::sprite_1413), 1.0, 18.0}},
    {ToIndex(SpriteId::sprite_1407), {ToIndex(SpriteId::sprite_1418), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_1402), {ToIndex(SpriteId::sprite_1412), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_1405), {ToIndex(SpriteId::sprite_1415), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_3869), {ToIndex(SpriteId::sprite_3870), 1.0, 25.0}},
};

// The family helpers fill in whole Firearm rows from a few sprites and numbers. The row with
// sprite_1482 passes an extra false that the other family_gun rows leave at its default. The last
// row is written out by field because it also sets recoil and projectile, which the helper calls
// here do not pass.
constexpr Firearm kViperGuns[] = {
    family_shotgun(ToIndex(SpriteId::sprite_1409), ToIndex(SpriteId::sprite_1420), 0.3),
    family_double_barrel(ToIndex(SpriteId::sprite_1406), ToIndex(SpriteId::sprite_1416),
                         ToIndex(SpriteId::sprite_1417)),
    family_gun(ToIndex(SpriteId::sprite_1478), ToIndex(SpriteId::sprite_1477), ToIndex(SoundId::sound_21), 3.0,
               ToIndex(SpriteId::sprite_310)),
    family_gun(ToIndex(SpriteId::sprite_1408), ToIndex(SpriteId::sprite_1419), ToIndex(SoundId::sound_18), 3.0,
               ToIndex(SpriteId::sprite_309)),
    family_gun(ToIndex(SpriteId::sprite_1482), ToIndex(SpriteId::sprite_1481), ToIndex(SoundId::sound_69), 12.0,
               ToIndex(SpriteId::sprite_309), false),
    family_gun(ToIndex(SpriteId::sprite_1410), ToIndex(SpriteId::sprite_1422), ToIndex(SoundId::sound_18), 5.0,
               ToIndex(SpriteId::sprite_309)),
    family_gun(ToIndex(SpriteId::sprite_1479), ToIndex(SpriteId::sprite_1480), ToIndex(SoundId::sound_113), 6.0,
               ToIndex(SpriteId::sprite_310)),
    {.held = ToIndex(SpriteId::sprite_3856),
     .fired = ToIndex(SpriteId::sprite_3857),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_148),
     .delay = 20.0,
     .casing = kNoCasing,
     .alerts = false,
     .recoil = false,
     .projectile = ObjectId::objPlayerSecondaryShot},
};

}  // namespace

void attack_script_viper(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::attack::swings_then_firearms(self, other, kViperSwings, kViperGuns, false);
}

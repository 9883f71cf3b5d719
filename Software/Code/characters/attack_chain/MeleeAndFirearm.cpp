/*
 * Describes one character's swings and firearms as two constant tables and passes them to the
 * shared attack routine. The held sprite selects the row, so the sprites named here must match the
 * ones the character really shows when it carries a weapon. No state is kept between calls.
 */
#include "Software/Code/characters/attack_chain/MeleeAndFirearm.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "catalogue/Resources.h"

namespace {

using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;

// The first two rows differ only in their guard, as one row can hold only one condition. Their
// sprite and delay should be changed together.
constexpr SwingRow kRiserSwings[] = {
    {ToIndex(SpriteId::sprPreviewEnforcer), {ToIndex(SpriteId::sprite_1807), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprPreviewEnforcer), {ToIndex(SpriteId::sprite_1807), 1.0, 25.0}, SwingGuard::kNearProp},
    {ToIndex(SpriteId::sprite_1781), {ToIndex(SpriteId::sprite_1790), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_3894), {ToIndex(SpriteId::sprite_3895), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_1782), {ToIndex(SpriteId::sprite_1791), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_1780), {ToIndex(SpriteId::sprite_1789), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_1783), {ToIndex(SpriteId::sprite_1792), 1.0, 25.0}},
};

// Only the first gun names a pellet count; the others rely on Firearm's default. The last gun
// differs from the one before it in its sprites, its sound and in not alerting enemies, while both
// wait 14 between shots.
constexpr Firearm kRiserGuns[] = {
    {.held = ToIndex(SpriteId::sprite_1784),
     .fired = ToIndex(SpriteId::sprite_1793),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_20),
     .delay = 30.0,
     .pellets = 8,
     .casing = ToIndex(SpriteId::sprite_311)},
    {.held = ToIndex(SpriteId::sprite_1787),
     .fired = ToIndex(SpriteId::sprite_1795),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_21),
     .delay = 3.0,
     .casing = ToIndex(SpriteId::sprite_309)},
    {.held = ToIndex(SpriteId::sprite_1779),
     .fired = ToIndex(SpriteId::sprite_1788),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_18),
     .delay = 14.0,
     .casing = ToIndex(SpriteId::sprite_309)},
    {.held = ToIndex(SpriteId::sprite_1785),
     .fired = ToIndex(SpriteId::sprite_1794),
     .imageSpeed = 0.5,
     .sound = ToIndex(SoundId::sound_69),
     .delay = 14.0,
     .casing = ToIndex(SpriteId::sprite_309),
     .alerts = false},
};

}  // namespace

void melee_and_firearm_attack(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::attack::swings_then_firearms(self, other, kRiserSwings, kRiserGuns, true);
}

/*
 * Holds the fox character's weapons as two constant tables and hands them to the shared attack
 * routine. Each row ties a held sprite to the swing or shot that starts from it, so a new weapon
 * needs a new row and no new code. The gun rows come from the family helpers, which fix what those
 * guns have in common and turn recoil off.
 */
#include "Software/Code/characters/attack_chain/FoxAttack.h"

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "Software/Code/characters/attack_chain/FamilyGuns.h"
#include "catalogue/Resources.h"

namespace {

using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::kKeep;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;
using qwv2::character_attacks::family_double_barrel;
using qwv2::character_attacks::family_gun;
using qwv2::character_attacks::family_shotgun;

// The inner braces hold the swing sprite, a factor, the delay and, where given, the image speed:
// pose 2400 swings with a delay of 16 at speed 0.6.
constexpr SwingRow kFoxSwings[] = {
    {ToIndex(SpriteId::sprPreviewFox), {ToIndex(SpriteId::sprite_2417), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprite_2400), {ToIndex(SpriteId::sprite_2411), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_2396), {ToIndex(SpriteId::sprite_2406), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_2397), {ToIndex(SpriteId::sprite_2407), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_3908), {ToIndex(SpriteId::sprite_3909), 1.0, 30.0}},
};

// Eight rows make seven firearms, since the shotgun has two poses. Pose 2395 passes kKeep for both
// the fired sprite and the speed, so its shot leaves the animation as it is. The double barrel
// shows sprite 2408 when it fires at ammo 2 and 2409 at another count.
constexpr Firearm kFoxGuns[] = {
    family_shotgun(ToIndex(SpriteId::sprite_2402), ToIndex(SpriteId::sprite_2413), 0.3),
    family_shotgun(ToIndex(SpriteId::sprite_2395), kKeep, kKeep),
    family_double_barrel(ToIndex(SpriteId::sprite_2398), ToIndex(SpriteId::sprite_2408),
                         ToIndex(SpriteId::sprite_2409)),
    family_gun(ToIndex(SpriteId::sprite_2401), ToIndex(SpriteId::sprite_2412), ToIndex(SoundId::sound_21), 3.0,
               ToIndex(SpriteId::sprite_310)),
    family_gun(ToIndex(SpriteId::sprite_2403), ToIndex(SpriteId::sprite_2414), ToIndex(SoundId::sound_69), 12.0,
               ToIndex(SpriteId::sprite_309), false),
    family_gun(ToIndex(SpriteId::sprite_2399), ToIndex(SpriteId::sprite_2410), ToIndex(SoundId::sound_113), 6.0,
               ToIndex(SpriteId::sprite_310)),
    family_gun(ToIndex(SpriteId::sprite_2405), ToIndex(SpriteId::sprite_2416), ToIndex(SoundId::sound_18), 5.0,
               ToIndex(SpriteId::sprite_309)),
    family_gun(ToIndex(SpriteId::sprite_2404), ToIndex(SpriteId::sprite_2415), ToIndex(SoundId::sound_69), 5.0,
               ToIndex(SpriteId::sprite_309)),
};

}  // namespace

void attack_script_fox(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::attack::swings_then_firearms(self, other, kFoxSwings, kFoxGuns, false);
}

/*
 * Tries three sprite sets in a fixed order, A, B, the dual pistols and then C, with no record of
 * which set the character wears: the current sprite decides which row applies. The gun tables of
 * the sets are built at compile time by set_firearms from the single list kSetMembers, so sound,
 * delay, pellets and the like are written once for all three. A step may change sprite_index or
 * ammo on the instance, and the steps after it work with the changed values.
 */
#include "Software/Code/characters/attack_chain/SwingAndShoot.h"

#include <array>
#include <cstddef>

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::kKeep;
using qwv2::attack::kNoCasing;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;

// Set A's first swing alternates its side: mirror_sign flips, and the swing
// sprite is 291 when it became 1, else 298.
constexpr double kAlternatingHeld = ToIndex(SpriteId::sprite_293);
constexpr double kAlternatingRight = ToIndex(SpriteId::sprite_291);
constexpr double kAlternatingLeft = ToIndex(SpriteId::sprite_298);

// A row is the held sprite, the swing and an optional guard; a missing guard or trailing swing
// value takes its default. The alternating swing is not listed, because a constant row cannot
// choose between two sprites.
constexpr SwingRow kSetASwings[] = {
    {ToIndex(SpriteId::sprPreviewCrew), {ToIndex(SpriteId::sprite_319), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprite_322), {ToIndex(SpriteId::sprite_316), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_323), {ToIndex(SpriteId::sprite_340), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_321), {ToIndex(SpriteId::sprite_315), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_324), {ToIndex(SpriteId::sprite_317), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_2851), {ToIndex(SpriteId::sprite_2853), 1.0, 25.0}},
};
// Row for row the same swing values and guards as set A with other sprites, so a change of timing
// in one table has to be repeated in the other to keep the sets alike.
constexpr SwingRow kSetBSwings[] = {
    {ToIndex(SpriteId::sprite_462), {ToIndex(SpriteId::sprite_1835), 1.0, 25.0}, SwingGuard::kTarget},
    {ToIndex(SpriteId::sprite_1833), {ToIndex(SpriteId::sprite_1830), 1.0, 32.0}},
    {ToIndex(SpriteId::sprite_1812), {ToIndex(SpriteId::sprite_1818), 1.0, 16.0, 0.6}},
    {ToIndex(SpriteId::sprite_1811), {ToIndex(SpriteId::sprite_1817), 1.0, 30.0}},
    {ToIndex(SpriteId::sprite_465), {ToIndex(SpriteId::sprite_1819), 1.0, 25.0}},
    {ToIndex(SpriteId::sprite_2865), {ToIndex(SpriteId::sprite_2881), 1.0, 25.0}},
};
// Set C's chainsaw plays its own sound.
constexpr SwingRow kSetCSwings[] = {
    {ToIndex(SpriteId::sprite_1735), {ToIndex(SpriteId::sprite_1736), 1.0, 20.0, 0.35, ToIndex(SoundId::sound_85)}},
};

// A firearm of the three sets: each set's held and fired sprites (a double
// barrel's second fired sprite when ammo is not 2), then what all three
// share.
struct SetSprites {
    double held;
    double fired;
    // Stays kKeep for a gun with a single fired sprite; only the fourth member of kSetMembers
    // supplies a second one.
    double firedUnlessTwo = kKeep;
};
struct SetMember {
    // Indexed by the argument of set_firearms: 0 is set A, 1 is set B and kSetC is set C.
    SetSprites sets[3];
    int32_t sound;
    bool alerts;
    double delay;
    double shake;
    int32_t pellets;
    double casing;
};

// The order of the rows matters, since kReaimingMembers picks the first three by position; a row
// inserted among them shifts which guns turn first. Values are positional too: delay stands before
// shake and both are doubles, so swapping them would still compile.
constexpr SetMember kSetMembers[] = {
    {{{ToIndex(SpriteId::sprite_325), ToIndex(SpriteId::sprite_337)},
      {ToIndex(SpriteId::sprite_1832), ToIndex(SpriteId::sprite_1831)},
      {ToIndex(SpriteId::sprite_1742), ToIndex(SpriteId::sprite_1738)}},
     ToIndex(SoundId::sound_20),
     true,
     30.0,
     6.0,
     8,
     ToIndex(SpriteId::sprite_311)},
    {{{ToIndex(SpriteId::sprite_327), ToIndex(SpriteId::sprite_318)},
      {ToIndex(SpriteId::sprite_1815), ToIndex(SpriteId::sprite_1820)},
      {ToIndex(SpriteId::sprite_1741), ToIndex(SpriteId::sprite_1739)}},
     ToIndex(SoundId::sound_21),
     true,
     3.0,
     6.0,
     1,
     ToIndex(SpriteId::sprite_309)},
    {{{ToIndex(SpriteId::sprite_320), ToIndex(SpriteId::sprite_314)},
      {ToIndex(SpriteId::sprite_1810), ToIndex(SpriteId::sprite_1816)},
      {ToIndex(SpriteId::sprite_1740), ToIndex(SpriteId::sprite_1737)}},
     ToIndex(SoundId::sound_18),
     true,
     14.0,
     6.0,
     1,
     ToIndex(SpriteId::sprite_309)},
    {{{ToIndex(SpriteId::sprite_2849), ToIndex(SpriteId::sprite_2855), ToIndex(SpriteId::sprite_2856)},
      {ToIndex(SpriteId::sprite_2868), ToIndex(SpriteId::sprite_2869), ToIndex(SpriteId::sprite_2870)},
      {ToIndex(SpriteId::sprite_2897), ToIndex(SpriteId::sprite_2901), ToIndex(SpriteId::sprite_2902)}},
     ToIndex(SoundId::sound_20),
     true,
     12.0,
     8.0,
     12,
     kNoCasing},
    {{{ToIndex(SpriteId::sprite_2850), ToIndex(SpriteId::sprite_2857)},
      {ToIndex(SpriteId::sprite_2867), ToIndex(SpriteId::sprite_2871)},
      {ToIndex(SpriteId::sprite_2899), ToIndex(SpriteId::sprite_2904)}},
     ToIndex(SoundId::sound_21),
     true,
     3.0,
     6.0,
     1,
     ToIndex(SpriteId::sprite_310)},
    {{{ToIndex(SpriteId::sprite_2852), ToIndex(SpriteId::sprite_2854)},
      {ToIndex(SpriteId::sprite_2883), ToIndex(SpriteId::sprite_2882)},
      {ToIndex(SpriteId::sprite_2900), ToIndex(SpriteId::sprite_2905)}},
     ToIndex(SoundId::sound_69),
     false,
     12.0,
     6.0,
     1,
     ToIndex(SpriteId::sprite_309)},
    {{{ToIndex(SpriteId::sprite_2848), ToIndex(SpriteId::sprite_2858)},
      {ToIndex(SpriteId::sprite_2866), ToIndex(SpriteId::sprite_2872)},
      {ToIndex(SpriteId::sprite_2898), ToIndex(SpriteId::sprite_2903)}},
     ToIndex(SoundId::sound_113),
     true,
     6.0,
     6.0,
     1,
     ToIndex(SpriteId::sprite_310)},
};
constexpr size_t kSetC = 2;
// Set C's first three members turn toward the target before they fire.
constexpr size_t kReaimingMembers = 3;

// Builds one set's gun table from the shared list. The array takes its length from kSetMembers, so
// a new member appears in all three sets at once. The results initialize constexpr variables, so a
// set index outside 0 to 2 fails to compile instead of reading past the sprites.
constexpr std::array<Firearm, std::size(kSetMembers)> set_firearms(size_t set)
{
    std::array<Firearm, std::size(kSetMembers)> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const SetMember& m = kSetMembers[i];
        // For set 2 and i 0 this gives held sprite_1742, fired sprite_1738, a delay of 30, 8
        // pellets and reaim true. With i 3 reaim is false, and in sets 0 and 1 it is false for
        // every row.
        rows[i] = Firearm{.held = m.sets[set].held,
                          .fired = m.sets[set].fired,
                          .imageSpeed = 0.5,
                          .sound = m.sound,
                          .delay = m.delay,
                          .pellets = m.pellets,
                          .casing = m.casing,
                          .shake = m.shake,
                          .alerts = m.alerts,
                          .firedUnlessTwo = m.sets[set].firedUnlessTwo,
                          .reaim = set == kSetC && i < kReaimingMembers};
    }
    return rows;
}
constexpr auto kSetAGuns = set_firearms(0);
constexpr auto kSetBGuns = set_firearms(1);
constexpr auto kSetCGuns = set_firearms(kSetC);

// The dual pistols: both guns' bullets and casings 7 pixels to their side.
constexpr qwv2::attack::TwoGuns kDualPistols{7.0, 7.0, 7.0, 7.0};

// Starts the swing whose side changes each time. The sprite and the guard are both tested before
// mirror_sign is flipped, so an attempt that starts no swing does not use up a side.
void alternating_swing(GMLInstance* self)
{
    if (get(self, Builtin::sprite_index) != kAlternatingHeld ||
        !qwv2::attack::swing_guard_holds(self, SwingGuard::kTarget))
        return;
    set(self, VariableId::mirror_sign, -get(self, VariableId::mirror_sign));
    // The sign is read after the flip: a stored -1 becomes 1 and picks sprite_291, and the next
    // swing turns it to -1 and picks sprite_298.
    const double side = get(self, VariableId::mirror_sign) == 1.0 ? kAlternatingRight : kAlternatingLeft;
    qwv2::attack::swing_start(self, {side, 1.0, 20.0});
}

}  // namespace

void attack_swing_and_shoot(gml::GMLInstance* self, gml::GMLInstance* other)
{
    alternating_swing(self);
    qwv2::attack::swings_then_firearms(self, other, kSetASwings, kSetAGuns, true);
    qwv2::attack::swings_then_firearms(self, other, kSetBSwings, kSetBGuns, true);
    // Read only after sets A and B have run, so the pistol test sees the sprite they left and not
    // the one the call began with.
    const double sprite = get(self, Builtin::sprite_index);
    if (get(self, VariableId::ammo) > 0.0 &&
        (sprite == ToIndex(SpriteId::sprite_1773) || sprite == ToIndex(SpriteId::sprite_1837)))
        qwv2::attack::two_gun_shot(self, other, kDualPistols);
    qwv2::attack::swings_then_firearms(self, other, kSetCSwings, kSetCGuns, false);
}

/*
 * Drives two variants of one character from a single set of weapon data. Each entry holds a pair
 * of sprites beside the numbers both variants share, and two constexpr functions pick one side of
 * every pair to build the ordinary swing and gun rows. The four finished tables are constants, so
 * nothing is chosen at run time except which entry function is called. Each entry function must
 * pass the swings and guns of the same variant, as the other variant's held sprites belong to a
 * different sprite set.
 */
#include "Software/Code/characters/attack_chain/FoxVariantsAttack.h"

#include <array>
#include <cstddef>

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "catalogue/Resources.h"

namespace {

using namespace qwv2::catalogue;
using qwv2::attack::Firearm;
using qwv2::attack::kNoCasing;
using qwv2::attack::SwingGuard;
using qwv2::attack::SwingRow;

// A sprite of each variant: the prison's, then the guard's.
struct VariantSprites {
    double prison;
    double guard;
    // Index 0 gives the prison sprite and any other index the guard's, so a third variant would
    // silently get guard sprites until this is extended.
    constexpr double of(size_t variant) const { return variant == 0 ? prison : guard; }
};
constexpr size_t kPrisonVariant = 0, kGuardVariant = 1;

struct VariantSwing {
    VariantSprites held, swing;
    double imageSpeed;
    double delay;
    SwingGuard guard;
};
constexpr VariantSwing kVariantSwings[] = {
    {{ToIndex(SpriteId::sprite_3606), ToIndex(SpriteId::sprite_3699)},
     {ToIndex(SpriteId::sprite_3612), ToIndex(SpriteId::sprite_3706)},
     0.35,
     25.0,
     SwingGuard::kTarget},
    {{ToIndex(SpriteId::sprite_3604), ToIndex(SpriteId::sprite_3697)},
     {ToIndex(SpriteId::sprite_3610), ToIndex(SpriteId::sprite_3703)},
     0.6,
     16.0,
     SwingGuard::kNone},
    {{ToIndex(SpriteId::sprite_3602), ToIndex(SpriteId::sprite_3695)},
     {ToIndex(SpriteId::sprite_3608), ToIndex(SpriteId::sprite_3701)},
     0.35,
     28.0,
     SwingGuard::kNone},
    {{ToIndex(SpriteId::sprite_3601), ToIndex(SpriteId::sprite_3694)},
     {ToIndex(SpriteId::sprite_3607), ToIndex(SpriteId::sprite_3700)},
     0.35,
     30.0,
     SwingGuard::kNone},
    {{ToIndex(SpriteId::sprite_3605), ToIndex(SpriteId::sprite_3693)},
     {ToIndex(SpriteId::sprite_3611), ToIndex(SpriteId::sprite_3705)},
     0.35,
     25.0,
     SwingGuard::kNone},
};

// Only the fields in which the two guns differ are kept here; variant_guns adds the ones they
// share.
struct VariantGun {
    VariantSprites held, fired;
    double imageSpeed;
    int32_t sound;
    double delay;
    int32_t pellets;
    double casing;
    bool glow;
};
// The second gun fires one pellet, drops no casing and lights no glow, while the first fires
// eight, drops casing 311 and lights it.
constexpr VariantGun kVariantGuns[] = {
    {{ToIndex(SpriteId::sprite_3719), ToIndex(SpriteId::sprite_3698)},
     {ToIndex(SpriteId::sprite_3720), ToIndex(SpriteId::sprite_3704)},
     0.3,
     ToIndex(SoundId::sound_20),
     30.0,
     8,
     ToIndex(SpriteId::sprite_311),
     true},
    {{ToIndex(SpriteId::sprite_3603), ToIndex(SpriteId::sprite_3696)},
     {ToIndex(SpriteId::sprite_3609), ToIndex(SpriteId::sprite_3702)},
     0.5,
     ToIndex(SoundId::sound_114),
     14.0,
     1,
     kNoCasing,
     false},
};

constexpr std::array<SwingRow, std::size(kVariantSwings)> variant_swings(size_t variant)
{
    std::array<SwingRow, std::size(kVariantSwings)> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantSwing& s = kVariantSwings[i];
        // The row wants the delay before the image speed, the reverse of VariantSwing's order.
        // Both are doubles, so a swap would still compile. For the guard and i = 1 this gives held
        // 3697, swing 3703, factor 1.0, delay 16 and speed 0.6.
        rows[i] = {s.held.of(variant), {s.swing.of(variant), 1.0, s.delay, s.imageSpeed}, s.guard};
    }
    return rows;
}
constexpr std::array<Firearm, std::size(kVariantGuns)> variant_guns(size_t variant)
{
    std::array<Firearm, std::size(kVariantGuns)> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantGun& g = kVariantGuns[i];
        // Recoil is turned off for both guns. Fields not named here, such as shake and spread,
        // keep Firearm's defaults.
        rows[i] = {.held = g.held.of(variant),
                   .fired = g.fired.of(variant),
                   .imageSpeed = g.imageSpeed,
                   .sound = g.sound,
                   .delay = g.delay,
                   .pellets = g.pellets,
                   .casing = g.casing,
                   .glow = g.glow,
                   .recoil = false};
    }
    return rows;
}

// constexpr makes the compiler build the tables, so they exist before any script runs and cost
// nothing per attack.
constexpr auto kPrisonSwings = variant_swings(kPrisonVariant);
constexpr auto kPrisonGuns = variant_guns(kPrisonVariant);
constexpr auto kGuardSwings = variant_swings(kGuardVariant);
constexpr auto kGuardGuns = variant_guns(kGuardVariant);

}  // namespace

void attack_script_fox_prison(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::attack::swings_then_firearms(self, other, kPrisonSwings, kPrisonGuns, false);
}

void attack_script_fox_guard(gml::GMLInstance* self, gml::GMLInstance* other)
{
    qwv2::attack::swings_then_firearms(self, other, kGuardSwings, kGuardGuns, false);
}

// The firearm rows the later characters' attack scripts share the form of:
// none of them shakes the character (no recoil), every one lights the glow,
// and the shotgun, the double barrel and the single guns differ between
// characters only in their sprites, sounds, delays and casings.
#pragma once

#include <cstdint>

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "catalogue/Resources.h"

namespace qwv2::character_attacks {

// The shotgun: sound 20, delay 30, eight pellets, casing 311.
constexpr attack::Firearm family_shotgun(double held, double fired, double imageSpeed)
{
    return {.held = held,
            .fired = fired,
            .imageSpeed = imageSpeed,
            .sound = catalogue::ToIndex(catalogue::SoundId::sound_20),
            .delay = 30.0,
            .pellets = 8,
            .casing = catalogue::ToIndex(catalogue::SpriteId::sprite_311),
            .recoil = false};
}

// The double barrel: its first fired sprite at ammo 2, its second
// otherwise; sound 20, delay 12, twelve pellets, shake 8, no casing.
constexpr attack::Firearm family_double_barrel(double held, double firedAtTwo, double firedOtherwise)
{
    return {.held = held,
            .fired = firedAtTwo,
            .imageSpeed = 0.5,
            .sound = catalogue::ToIndex(catalogue::SoundId::sound_20),
            .delay = 12.0,
            .pellets = 12,
            .casing = attack::kNoCasing,
            .shake = 8.0,
            .recoil = false,
            .firedUnlessTwo = firedOtherwise};
}

// A single gun: one pellet at image speed 0.5, from the muzzle point or
// `side` pixels beside it.
constexpr attack::Firearm family_gun(double held, double fired, int32_t sound, double delay, double casing,
                                     bool alerts = true, double side = 0.0)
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

}  // namespace qwv2::character_attacks

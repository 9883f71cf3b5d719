// One shot of a weapon block, once its fire gate has passed: the
// bookkeeping (sound, round, recoil, delay, shake, the test mask), the
// muzzle test against objWallSecondary, then impact effects carried toward
// the aim or the projectiles, the shell, the light and the mask put back.
// Every created instance is set up through its id only when it exists: with
// the instance pool full nothing is written to any other instance.
#pragma once

#include <cstdint>

#include "Software/Code/characters/enemy_fire/WeaponChain.h"

namespace qwv2::enemy_fire {

void fire_shot(gml::GMLInstance* self, const WeaponBlock& block, Shooter shooter, int32_t projectile);

}  // namespace qwv2::enemy_fire

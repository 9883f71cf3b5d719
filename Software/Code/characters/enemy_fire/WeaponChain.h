// The chain of weapon blocks that the two character fire routines run: one
// constant row per block, in chain order, with the sprites it tests and the
// values of its shot. A block fires when the shooter's fire_delay has run
// out and otherwise only counts it down; a shot plays the sound, takes one
// round, sets the delay, the shake and the light, and then, when the muzzle
// is in a wall, makes impact effects instead of its projectiles, and most
// weapons eject a shell.
#pragma once

#include <cstdint>
#include <span>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::enemy_fire {

// Which routine runs the chain.
enum class Shooter : uint8_t { Enemy, ArmedNpc };

// How an impact effect is carried toward the aim when the muzzle is in a
// wall: by move_contact_all up to 26, or turned like the shooter and moved
// by move_contact_solid up to 16.
enum class EffectMove : uint8_t { AnyInstance, SolidTurned };

struct WeaponBlock {
    int16_t sprites[3];      // tested in this order; 0 ends the list
    int16_t npcExtraSprite;  // a further sprite the armed character's chain tests here, 0 for none
    bool inNpcChain;
    int16_t sound;
    double delay;
    double shake;
    bool recoil;       // recoil := 3
    bool maskBefore;   // mask_index := sprite 388 before the muzzle test
    bool maskAfter;    // mask_index := sprite 219 after the shot
    double light;      // muzzle_light
    double testReach;  // the muzzle test's distance
    double npcTestReach;
    EffectMove effect;
    int8_t count;     // projectiles (or effects) per shot
    bool twin;        // a second projectile laid on the first
    bool sideMuzzle;  // 5 to the side of the muzzle, the side by the parity of ammo
    double muzzle;    // the projectile's distance ahead
    double npcMuzzle;
    double turn;    // the muzzle point's turn off the aim
    double spread;  // half-width of the direction's spread
    double speed;
    double speedRandom;  // speed + random(speedRandom)
    int16_t shell;       // shell sprite, 0 for none
    double shellReach;
    double shellSide;
};

// The 25 blocks in chain order.
std::span<const WeaponBlock> weapon_chain();
// The blocks whose sprites the routine tests against the sprite, in chain
// order: at most two (sprite 2589 in the armed character's chain).
struct ChainMatch {
    const WeaponBlock* blocks[2];
    int32_t count;
};
ChainMatch blocks_for(Shooter shooter, double sprite);

// One block on the shooter (fire gate, shot); projectile is the object its
// bullets are made of.
void run_weapon_block(gml::GMLInstance* self, const WeaponBlock& block, Shooter shooter, int32_t projectile);

}  // namespace qwv2::enemy_fire

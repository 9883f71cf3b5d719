// The small checks every enemy step makes: the sprite tests (a player
// sprite that melee strikes do not land on, the unarmed sprites, the attack
// sprites that animate at a fixed rate) and the opening animation, a short
// animation a calm enemy of the faction families plays on the spot until it
// has finished it once, and that turning to chase cancels. Self is the
// enemy; the tests answer 1 or 0.
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;

// 1 when the first player instance shows sprite 1808 or 2346.
double player_in_strike_proof_sprite(GMLInstance* self);
// 1 when the caller's own sprite is an opening-animation sprite.
double enemy_in_opening_anim(GMLInstance* self);
double sprite_is_fixed_rate_attack(double sprite);
// 1 for the unarmed sprites; two of them count only when the caller shows
// them itself.
double enemy_sprite_is_unarmed(GMLInstance* self, double sprite);
// One step of the opening animation: starts it when it is not running,
// advances it by 0.15 frames, and at its last frame gives the enemy its
// base sprite back and marks it done.
void enemy_opening_anim_step(GMLInstance* self);
// Swaps the base sprite for its animation sprite when the enemy's faction
// has a row for it and stops the enemy; 1 when it did. With a dead body in
// the room, or no row, it marks the animation done instead.
double enemy_opening_anim_start(GMLInstance* self);
// Gives a running animation's enemy its base sprite back; nothing else.
void enemy_opening_anim_cancel(GMLInstance* self);

// The base sprite of an animation sprite (-1 for other sprites) and the
// animation sprite of a base sprite under a faction parent object (-1 when
// the faction has no row for it).
double opening_anim_base_sprite(double animation);
double opening_anim_sprite(int32_t factionParent, double base);

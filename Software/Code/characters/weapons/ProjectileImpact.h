// What the three projectiles (the player's bullet, the enemy bullet and the
// player's secondary shot) do where they strike a wall or a swinging door:
// a puff drifting back along the shot, shaded by a fresh random amount, a
// fan of 4 to 10 sparks thrown back toward the shooter, and the push that
// sets a door swinging. Also the level-wide shooting bonuses that the
// player's projectiles keep.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::projectiles {

// True when the projectile overlaps an enemy where it is: the enemy's own
// handler takes it, so a player projectile's wall or door strike does
// nothing at all.
bool enemy_takes_it(gml::GMLInstance* self);
// The puff at the projectile, turned along its flight and drifting back,
// with the shade drawn once for the strike.
void impact_puff(gml::GMLInstance* self);
// The sparks, from the projectile's position: at least 4, at most 10.
void impact_sparks(gml::GMLInstance* self);
// Adds the push to the door's swing unless the door is solid or already
// swinging at 8 or more; a push that leaves it above 3.5 marks the swing as
// caused by a shot.
void push_door(gml::GMLInstance* door, double push);
// A player projectile's creation: it loses the 4000-point bonus and the
// first one of the level arms the bonus for a level without a miss.
void player_shot_fired();
// A player projectile's strike against a wall or door: no more bonus for
// a level without a miss.
void player_shot_missed();

}  // namespace qwv2::projectiles

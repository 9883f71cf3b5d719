// The sprite in which a finisher draws its victim: for the special family
// by the body's sprite (and, for two of them, by the player's character);
// for the general family by the body's object, the player's pose and the
// body's sprite. Self is the knocked-down body; P is the player (the first
// objPlayerParent instance). A sprite, or qwv2::player::kUndefined.
#pragma once

// Built after the sprite constants are bound.
void finisher_victims_build();

namespace qwv2::player {

double finisher_victim_sprite_special(double bodySprite);
// One rule (pose 2548 over a body it does not name) adds 1 to P's
// special_count and goes on; one (pose 1735) picks one of two at random.
double finisher_victim_sprite(double bodyObject, double bodySprite);

}  // namespace qwv2::player

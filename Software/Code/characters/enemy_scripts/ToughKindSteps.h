// The step scripts of the tough kinds: the tough melee kinds
// (enemy_step_special) and the fat trooper gunner
// (enemy_step_special_gunner). Given a death sprite by its hit events, such
// an enemy stands still and plays the death animation at 0.2 frames a step,
// flings a fragment (and, for one sprite, drops a gun) in the one step after
// its frame is passed, and at the last frame leaves a corpse, an "800pts"
// pop-up and 800 points, and is destroyed. In every other step it runs its
// melee or gun behaviour. Self is the enemy.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_step_special(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_step_special_gunner(gml::GMLInstance* self, gml::GMLInstance* other);

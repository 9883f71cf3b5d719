// The small events the enemy family shares. enemy_end_step: makes the walls
// solid (and leaves them so) and lets a swinging door that the player
// pushed fast (swing speed above 3.5 either way) knock the enemy down,
// flung away from the door; the heavy kinds stand it, and the kinds under
// the common-kind parent skip the whole end step. The animation ends
// return a played-out attack pose to walking (the idle form also pauses
// the GANG smoking pose for 160 steps, until alarm 1 resumes it); alarm 0
// re-rolls the calm wander.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_end_step(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_animation_end_idle(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_animation_end_plain(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_alarm0_wander(gml::GMLInstance* self, gml::GMLInstance* other);

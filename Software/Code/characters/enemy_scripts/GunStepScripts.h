// The gun kinds' step scripts. Each step an unarmed enemy bounces off walls
// and goes for a weapon; an armed one walks while calm (its patrol, its
// wander, or back to its post), turns alert when its delayed alarm runs
// out or its sight test (every 16th step, every 9th for the pathing kinds
// and the weapon grabber) sees the player, approaches and fires, or fires
// from where it stands when it sees the player only through a sight
// blocker, and searches along a grid path toward the player when it has
// lost sight. The state tests run one after another, so one step may make
// several transitions. While a player's dead body lies in the room every
// gun enemy stands down. Self is the enemy; every step ends with the walls
// passable.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The patrol kinds: the wall-turning walk while calm.
void enemy_step_gun_a(gml::GMLInstance* self, gml::GMLInstance* other);
// The wandering kinds (their alarm 0 wanders); they leave their path
// before they attack and play the opening animation while calm.
void enemy_step_gun_b(gml::GMLInstance* self, gml::GMLInstance* other);
// The kinds at a post: back to the post while calm, with the opening
// animation where a search path ended.
void enemy_step_gun_pathing(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_step_weapon_grabber(gml::GMLInstance* self, gml::GMLInstance* other);
// The fat trooper gunner's armed and unarmed part (its step script plays
// a death animation first): unarmed only in sprite 1116, the wall turn
// while calm, a lost sight sends it searching, and the search plans a path
// every 21st step.
void enemy_step_gun_tough(gml::GMLInstance* self, gml::GMLInstance* other);

// The delayed alarm every kind's step runs: an alert countdown of 0 or more
// runs down by 1 a step and alerts the enemy (ending its path) in the step
// it is 0, then rests at -1.
void enemy_delayed_alarm(gml::GMLInstance* self);

// The walks that several enemy step scripts share: the calm walk that
// turns at walls (enemy_wall_turn), the search along a grid path
// (enemy_path_hunt, run while alert_state is 3) and the kinds that plan a
// new path when their search path ends. Self is the enemy; the player is
// the first instance of objPlayerParent. The wall turn leaves the walls
// passable; the search's sight test may leave them solid for the calling
// step to end with walls_make_passable.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// 8 pixels ahead a wall turns the enemy by turn_sign x 10 degrees a step;
// in the open a calm enemy walks at speed 1 along its direction rounded to
// 10 degrees, turning on to the next axis.
void enemy_wall_turn(gml::GMLInstance* self);
// Every 16th step tests the sight line to (tx, ty): clear, or the player
// touched, turns the search into a chase (alert_state 1, speed 2 toward
// the target); blocked with no path running calms the enemy; a path walked
// to its end re-plans to the player for the kinds of enemy_keeps_hunting
// and calms the others; a line through a sight blocker re-plans. The third
// argument is passed to the sight test, which ignores it.
void enemy_path_hunt(gml::GMLInstance* self, double tx, double ty, double sight);
// 1 for the kinds that plan a new path when their search path ends.
double enemy_keeps_hunting(double object);

// The movement blocks the enemy step handlers share: the room-edge turn,
// the wall bounce three steps of motion ahead (walls solid around it), the
// path block (walking animation, the end of a finished path) and the calm
// stop when no player character exists.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::enemies {

// Reverses a speed component that carries the enemy outside the room.
void turn_back_at_room_edges(gml::GMLInstance* self);
// Reverses the components whose look-ahead point (3 x the component) is
// blocked, when the diagonal point is; walls must be solid.
void bounce_off_walls(gml::GMLInstance* self);
// While a path runs (path_index above 0): image_speed 0.2 when `pathSpeed`,
// and the path ended at position 1. Otherwise, unless halted, the walking
// animation image_speed = speed x 0.1 when `walk`. True when a path runs.
bool path_block(gml::GMLInstance* self, bool pathSpeed, bool walk);
// Room edges, walls solid, bounce, path block, walls passable: the shared
// head of the standard steps. True when a path runs.
bool standard_moves(gml::GMLInstance* self, bool pathSpeed);
// Whether a player character exists; when none, the enemy is calmed and
// stopped.
bool player_or_calm_stop(gml::GMLInstance* self);
// The melee animation: 0.5 for an attack sprite, else `motion` x 0.1.
void melee_animation(gml::GMLInstance* self, double motion);
// Whether the player's mode 4 holds (a mode character exists and the mode
// read of `reader`'s first instance is 4).
bool guard_mode_holds(int32_t reader);

}  // namespace qwv2::enemies

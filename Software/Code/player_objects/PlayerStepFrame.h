// The parts of a playable character's step that the characters share: the
// level-exit walk while the level controller changes the room, and the
// contact sweep's probe and touch test.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// How the exit walk animates: the frame steps whenever image_speed is 0 and
// the legs always (Always), or both only while image_speed is 0 and the walk
// has a step (WhileMoving).
enum class ExitWalkAnimation { Always, WhileMoving };

// While the character is carried over (persistent 1) and the controller's
// room_change_pending is 1: moves by step_dx where the place is free, then
// by step_dy (tested at the moved x), animates, and answers true: the step
// ends there. Otherwise false, and nothing changes.
bool exit_walk(gml::GMLInstance* self, ExitWalkAnimation animation);
// front_probe_dx and front_probe_dy: 12 pixels along the character's facing.
void set_front_probe(gml::GMLInstance* self);
// Whether the enemy overlaps a player-side instance where it stands or 12
// pixels toward the sweeping character (the front probe back from it).
bool enemy_touches_player(gml::GMLInstance* enemy);
// player_step_combat with the enemy as self, the character as other and the
// enemy's object_index as the first of its six arguments.
void hand_to_combat(gml::GMLInstance* enemy, gml::GMLInstance* character);

}  // namespace qwv2::player

// The scripted poses that play around scene dialogues (an ending, a phone
// call, a wake-up; WakeUpOpening starts the ones that end in the next
// room): the pose's frames 0 to 7 at 0.25 a step, the scene
// dialogues from the level controller's scene_dialogue_index up to the
// character's dialogue_count one after another, then frames 7 to 12 once the
// last dialogue has closed. The pose needs the level controller: without
// one it waits (no dialogue starts and it never ends).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// One step of the pose; true in the step (and every later one) in which
// the pose has reached frame 12 with every dialogue played and none
// running: the caller ends its scene then.
bool dialogue_pose_step(gml::GMLInstance* self);
// Asks the level controller to change to the room after the current one in
// the room order (room_change_to_room 1, target_room, room_change_pending 1).
void request_next_room();

}  // namespace qwv2::player

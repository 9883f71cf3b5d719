// The step seven room props share: in room 65 it carries the player
// characters' opening pose (sprite 1424) through to its end, puts object
// 867 down at object 838 near the end of the pose, and then hands the player
// sprite 1401 and control (active = 1).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void player_pose_step_handler(gml::GMLInstance* self, gml::GMLInstance* other);

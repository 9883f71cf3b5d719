// What the talking scene doubles share (objOneLineSceneDouble 2007,
// objFourLineSceneDouble 2011, objSceneEndingDouble 2008): the talking pose
// the level controller's body_sprite chooses, and the two doubles' rise and
// hand-over: once no dialogue runs, the six-frame rise in sprite 3445 at 0.15
// a step (40 steps), then objPlayerGunDiscarder (1048) in their place,
// stepped down out of solid instances by at most 16 pixels.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// Sprite 3443 at image speed 0.1 when the level controller's body_sprite is
// sprite 1671, otherwise sprite 3444 at 0.15.
void talking_pose_from_controller(gml::GMLInstance* self);
// The doubles' states 1 (wait for the dialogue to end, then the rising
// sprite) and 2 (the rise, then the hand-over), in that order.
void talking_double_rise_step(gml::GMLInstance* self);

}  // namespace qwv2::player

// The talking story-scene character (objSceneTalker, object 1041): its step.
// While a dialogue is open it animates only when the dialogue's speaker is
// its own cue (sprite 1724), else it stands on frame 0; in its last pose
// (sprite 1727) it pulls the loose scene props that overlap it back up,
// one pixel a step, to no lower than 6 pixels below it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_talker_step(gml::GMLInstance* self, gml::GMLInstance* other);

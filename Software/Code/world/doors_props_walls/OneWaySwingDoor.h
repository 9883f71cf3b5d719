// The one-way swinging door (object 1555): it opens only between 0 and 135
// degrees and only gently, a degree per step while a player character or an
// enemy leans on it, drifting a little further when released.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision with objPlayerParent: a push of 1 (no sound).
void one_way_door_push(gml::GMLInstance* self, gml::GMLInstance* other);
// Step: enemies standing in the door push it (the last one found decides),
// then it turns, is held within 0 to 135 degrees and is damped by 0.15.
void one_way_door_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The least form of the talk point (objTalkPoint, object 1013, the ringing
// talk point): of its part in the tutorial only the two values the HUD
// reads. It is not ready (talk_enabled 0) at its create and becomes ready
// once no enemy and no knocked-down enemy remain; its state (active) stays
// 0 until its own subsystem's full form (the talk and its scene) comes.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// talk_enabled and active (trigger_mode) 0.
void talk_point_stand_in_create(gml::GMLInstance* self, gml::GMLInstance* other);
// talk_enabled 1 once objEnemyParent and objEnemyDowned have no instance.
void talk_point_stand_in_step(gml::GMLInstance* self, gml::GMLInstance* other);

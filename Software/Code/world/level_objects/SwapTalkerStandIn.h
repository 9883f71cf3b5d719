// The least form of the swap talker (objSwapTalker, object 1263, which the
// scene doubles' pieces call objScriptedExecutionVictim): of its scene, only
// the end. Knocked down (sprite 1455) and at rest, it hands over to the
// pummel execution as soon as the gun-discarding character (object 1048)
// touches it, until its own subsystem's full form (the talk zone, the
// dialogues and the knock-down) comes.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Knocked down, at rest and touched by objPlayerGunDiscarder: an
// objPummelExecution at its position turned 180 degrees from it, with the
// victim's body sprite 2105, scripted_stage 1, ammo 0, kill_count 0 and
// victim_x, victim_y the character's position; every objPlayerGunDiscarder
// and the talker itself destroyed.
void swap_talker_stand_in_step(gml::GMLInstance* self, gml::GMLInstance* other);

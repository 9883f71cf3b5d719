// The executions that step their own frame and strike once at a fixed
// frame, rows of one table: objExecutionShakingStrike (187),
// objExecutionShakingStrikeLong (1362), objExecutionWideSprayStrike (192),
// objExecutionSideSprayStrike (191) and objExecutionTwoStageStrike (1340,
// a sound-only first stage before its bleeding strike, and a corpse sprite
// of its own). Each step advances the frame by the row's speed until the
// end frame, then leaves the corpse and brings the character back.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// 192: image_speed 0, strike_done 0, draw_overlay 0, normal_yscale 1,
// character_counter 0, character_flag 0.
void objExecutionWideSprayStrike_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// 1340: image_speed 0, strike_done 0, normal_yscale 1.
void objExecutionTwoStageStrike_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// 192: the body at the own frame, the executor, the overlay and the room's
// overlay when asked.
void objExecutionWideSprayStrike_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The step of the five, chosen by the object.
void frame_driven_strike_step(gml::GMLInstance* self, gml::GMLInstance* other);

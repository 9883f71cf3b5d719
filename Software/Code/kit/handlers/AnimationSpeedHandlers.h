// The event bodies that many objects share whole: starting their frames at
// 0.125, 0.15, 0.2 or 0.25 a step, or holding the placed frame with the draw's
// wave phase at 0. Each acts on self only.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0.125 (a create, or the alarm that restarts a resting
// animation).
void start_anim_eighth_speed(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.15 (a create, or the alarm that restarts a resting
// animation).
void animate_015(gml::GMLInstance* self, gml::GMLInstance* other);
// image_index := random(100), image_speed := 0.15: the loop from a random
// phase.
void random_phase_loop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.2.
void animate_02(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.25 (a create, or the alarm that starts an animation).
void image_speed_quarter(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0, then wave := 0.
void hold_frame_reset_wave(gml::GMLInstance* self, gml::GMLInstance* other);

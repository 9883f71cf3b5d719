// The rests of the animated props that play, pause and play again: the
// create that starts one prop in four at 0.135 a step and sets the others'
// alarm 0, and the animation ends that still the animation until alarm 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := choose(0, 0, 0, 0.135); when still, alarm 0 := random(240).
void resting_anim_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := 60 + random(300).
void pausing_anim_end(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := random(300) + 120.
void long_pause_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);

// The rests of the decor props between their animations: the delayed loop's
// alarm that starts it again at 0.2 a step, and the animation ends that
// still a prop until alarm 0 (100 to 459 steps for the resting props, 100
// to 159 for the idle cycle prop).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// alarm[0] = random(100) + 60; image_speed = 0.2.
void delayed_loop_prop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := 100 + random(360).
void resting_anim_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := random(60) + 100.
void idle_cycle_rest(gml::GMLInstance* self, gml::GMLInstance* other);

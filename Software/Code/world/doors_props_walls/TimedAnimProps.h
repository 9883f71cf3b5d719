// Props that switch their animation on and off on random timers (1863),
// and the same releasing a drifting puff after each completed play (1865).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := choose(0, 0.125); alarm 0 := random(100) + 120.
void intermittent_anim_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Flips image_speed between 0 and 0.125; alarm 0 := random(100) + 120.
void intermittent_anim_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// The same two with 220 in place of 120.
void puffing_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void puffing_prop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; a drifting puff 4 px ahead along image_angle, moving
// that way at 0.25 and turned the same.
void puffing_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);

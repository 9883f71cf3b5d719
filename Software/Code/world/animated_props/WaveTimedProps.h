// Props set up wholly by their create and alarm: the wave-timed prop (680),
// which plays once every 600 steps after a first wait of (x + y) * 0.4
// steps, and the fast loop (1684) at 0.4 from one of its first five frames.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0; alarm[0] = (x + y) * 0.4 (below one step: never).
void wave_timed_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0.2; alarm[0] = 600.
void wave_timed_prop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0.4; image_index = floor(random(5)).
void fast_loop_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);

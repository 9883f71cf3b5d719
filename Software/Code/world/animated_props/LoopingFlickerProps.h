// Props whose only behaviour is how their frames run: the loops from a
// random fractional frame (691, 719) and the three-layer prop with its fading green flicker (1279).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_index = random(frame count), unrounded; image_speed = 0.15.
void prop_random_phase_loop(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0.15; image_index = floor(random(5)); flicker_frame = 0.
void green_flicker_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow, the layer beneath (sprite 2154), the prop, then the flicker
// (sprite 2180) fading from alpha 1 to 0.34 over 23 frames.
void green_flicker_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);

// The pulsing aqua glow family: five scene objects that tint their sprite
// from white toward light aqua and back every 180 steps, each at its own
// random phase (`base_angle`, +2 a step). The two hosts (1856, 1857) put
// their layer (1859, 1860) on top of themselves at their creation, with
// their angle, so that host and layer pulse out of step; 1858 pulses
// alone. The default draw shows them.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void glow_pulse_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glow_pulse_host_a_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glow_pulse_host_b_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glow_pulse_step(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::scene_effects {

// merge_colour(white, aqua, 0.1 + 0.1 cos p): untinted at 180, 20 % aqua at 0.
double glow_pulse_colour(double phase);

}  // namespace qwv2::scene_effects

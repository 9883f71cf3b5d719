// Two small level props: the still prop with an additive glow pulsing
// between grey and white over it (2317; its pulse phase `dir` advances 5
// degrees per draw, the blend mode is normal again after each draw), and the
// still prop on a random frame of its sprite, mirrored at random on each
// axis (1118, drawn by the shared shadowed draw).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void glow_pulse_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glow_pulse_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void random_frame_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);

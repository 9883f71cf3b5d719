// Placed objects that sprinkle short glints (objGlintSpark, 821) over part
// of a scene: one step in N a die comes up 2 and one glint appears at a
// random point of the emitter's area, tinted from its base colour toward
// white. With the instance pool full no glint is made and nothing is
// written.
// - objTriplePulseGlow (820): its own sprite box less an 8-pixel margin,
//   1 in 15, aqua; it also draws three sub-images of sprite 1329 added onto
//   the scene, each pulsing a third of a cycle after the previous one and
//   flickering between grey and teal, and leaves the blend mode normal.
// - objGlintArea (1747): the `width` by `height` area right of and below
//   it, 1 in 15, aqua.
// - objGlintSpot (1561): 8 pixels round it, 1 in 25, yellow.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void triple_pulse_glow_step(gml::GMLInstance* self, gml::GMLInstance* other);
void triple_pulse_glow_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void glint_area_step(gml::GMLInstance* self, gml::GMLInstance* other);
void glint_spot_step(gml::GMLInstance* self, gml::GMLInstance* other);

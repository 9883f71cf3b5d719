// The draws of two story-scene props: the flickering tint prop 679 (sprite
// 1135 in white toward maroon, then its frame before and its own frame in
// random tints of yellow and orange), and the proximity prop's moving part
// 1588, which draws a small bobbing marker 55 pixels to its left while any
// interaction point is left.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flickering_tint_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void proximity_part_draw(gml::GMLInstance* self, gml::GMLInstance* other);

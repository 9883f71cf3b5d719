// The glowing props (776, 784): their own animation at half a frame a step
// with a second animated sprite (1285, 1296) drawn over it additively at
// half strength; the overlay's frame advances by 0.2 every draw, at its own
// pace. The blend mode is normal again after each draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void glowing_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glowing_prop_a_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void glowing_prop_b_draw(gml::GMLInstance* self, gml::GMLInstance* other);

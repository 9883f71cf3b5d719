// The light mask overlay (object 1499): every step a mask on a surface the
// size of its area is made white and the glowing frame of each colour-cycling
// glow prop (1491, 1487, 1488) is taken out of it in light grey; every frame
// the mask darkens the area in a tint pulsing between black and teal. A lost
// mask is made again in the next step; room end frees it (the shared
// surface room end).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void light_mask_create(gml::GMLInstance* self, gml::GMLInstance* other);
void light_mask_step(gml::GMLInstance* self, gml::GMLInstance* other);
void light_mask_draw(gml::GMLInstance* self, gml::GMLInstance* other);

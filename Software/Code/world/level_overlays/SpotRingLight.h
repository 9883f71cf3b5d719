// The spot-ring light (object 1369): its sprite in three layers, a flickering
// glowing core, and under them a pattern of coloured spots in six turning
// rings, each with a faint ray to the centre; the colour channels drift
// apart and together, and the light may fall into a strobe that shows the
// pattern three frames in five. The draw does all the per-frame updating.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void spot_ring_light_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spot_ring_light_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The pattern under whatever blend mode is set; the draw colour is left at
// the last ray's.
void light_pattern_draw(gml::GMLInstance* self);

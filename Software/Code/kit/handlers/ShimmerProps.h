// The shimmering props (666, 667, 1194, 1749): a tint pulsing between two
// colours and a scale and angle that wobble a little, each instance out of
// step with the others; drawn only while their origin lies within 80 pixels
// of view 0 (the step that decides it, `in_view`, is shared with the
// rosettes 660, 661, 1193 and 1748). The phase advances only in frames in
// which the prop is drawn.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shimmer_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void in_view_margin_step(gml::GMLInstance* self, gml::GMLInstance* other);
void shimmer_draw_yellow(gml::GMLInstance* self, gml::GMLInstance* other);
void shimmer_draw_blue(gml::GMLInstance* self, gml::GMLInstance* other);
void shimmer_draw_olive(gml::GMLInstance* self, gml::GMLInstance* other);

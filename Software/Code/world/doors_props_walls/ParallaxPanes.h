// Props carrying a pane in which sprite 1923 slides with a tenth of the
// camera's top edge, drawn through blend mode 2 so that it darkens the prop
// beneath: 1122 (animated, a 14 x 40 pane) and 1124 (a 22 x 46 pane with
// frame 1 of its sprite on top). 1398 shares 1122's create.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0.1; image_index := floor(random(5)).
void parallax_pane_create(gml::GMLInstance* self, gml::GMLInstance* other);
void parallax_pane_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void framed_parallax_pane_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

// The pane's texture offset for a camera top: a tenth of it, brought down
// by 31 while above 31 (a negative one is left as it is).
double pane_scroll_of(double viewTop);

}  // namespace qwv2::props

// The endless horizontal strip of background layer 0 (1119, 1110): drawn
// twice 480 px apart, pulled back by 480 once it has run more than 480 px
// to the left; 1110 adds two pulsing bars that darken the picture while the
// layer shows background 52.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scrolling_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void scrolling_backdrop_bars_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

// background_x[0] after the draw's one wrap.
double backdrop_wrapped_x(double x);
// The bars' colour at a phase: grey at 0, red at 180.
double backdrop_bar_colour(double phase);

}  // namespace qwv2::props

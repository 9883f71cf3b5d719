// The film grain and flickering vignette that the splash, the start-up
// choice screen and the demo game-over screen draw over their picture every
// frame: the grain sprite tiled from a random offset, then a filled circle
// around the view port's middle shading from black to a random
// grey-cyan-navy tint, both multiplied into the screen (blend mode 2).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Draws both and leaves blend mode 0. The tiling offsets are kept in the
// caller's grain_y and grain_x, drawn in that order; the vignette then
// takes its tint's grey share, its cyan-navy share and its radius from the
// random stream, in that order.
void screen_grain_draw(gml::GMLInstance* self);

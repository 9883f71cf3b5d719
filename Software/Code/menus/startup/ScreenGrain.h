// What the splash, the start-up choice screen and the demo game-over screen
// draw over their picture every frame. The film grain and flickering
// vignette: the grain sprite tiled from a random offset, then a filled circle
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

// The fade overlay of the start-up choice and demo game-over screens, by the
// caller's fade_level (0 black, 180 clear) and transition_pending: while no
// transition is pending and the picture is not yet clear, fade_level rises
// by fadeInStep; while one is pending it falls by fadeOutStep down to 0 or
// below. The overlay's two colours (a cyan-to-white and a fuchsia-to-white
// shade of the fade angle) go to the caller's text_colour and text_shade and
// are multiplied into the view port (blend mode 2), the upper corners in
// text_colour while fading in and in text_shade while fading out. Once clear
// and with nothing pending, nothing is drawn.
void screen_fade_draw(gml::GMLInstance* self, double fadeInStep, double fadeOutStep);

// The repeating-texture quad: frame 0 of a sprite laid as a repeating
// texture over the rectangle (x, y) to (x + w, y + h) as one four-vertex
// triangle strip, one sprite pixel per target pixel, the texel (u, v) at
// the rectangle's top-left corner; its texture coordinates run from
// (u / W, v / H) to (u / W + w / W, v / H + h / H) for a sprite W by H
// pixels. Drawn in the colour, which stays the drawing colour afterwards;
// the texture-repeat switch is off after the call. A sprite without a size
// draws nothing.
#pragma once

#include <array>

namespace qwv2::effects {

struct EffectQuad {
    double sprite, x, y, w, h, u, v, colour;
};
void draw_effect_quads(const EffectQuad& quad);

// One corner of the strip, in its order: top left, top right, bottom left,
// bottom right.
struct QuadCorner {
    double x, y, u, v;
};
std::array<QuadCorner, 4> effect_quad_corners(const EffectQuad& quad, double spriteWidth, double spriteHeight);

}  // namespace qwv2::effects

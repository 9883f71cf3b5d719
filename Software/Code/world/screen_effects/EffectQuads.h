// Least form of the textured-quad script of the screen effects: frame 0 of a
// sprite drawn with texture repetition over the rectangle (x, y) to
// (x + w, y + h) as one four-vertex triangle strip, its texture coordinates
// running from (u / W, v / H) to ((u + w) / W, (v + h) / H) for a sprite W by
// H pixels, in the colour, which stays the drawing colour afterwards.
#pragma once

namespace qwv2::effects {

struct EffectQuad {
    double sprite, x, y, w, h, u, v, colour;
};
void draw_effect_quads(const EffectQuad& quad);

}  // namespace qwv2::effects

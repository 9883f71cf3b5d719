// The least form of the textured-quad script: frame 0 of a sprite as one
// four-vertex triangle strip over a rectangle, its texture coordinates
// shifted by (u, v) pixels with texture repetition on, in a colour that
// stays the drawing colour afterwards.
#pragma once

namespace qwv2::effects {

// The strip's texture coordinates: u / W, v / H to (u + w) / W, (v + h) / H
// of a W x H sprite (0 to 1 for a sprite without a size).
struct QuadTexture {
    double u0, v0, u1, v1;
};
QuadTexture effect_quad_texture(double spriteWidth, double spriteHeight, double w, double h, double u, double v);

}  // namespace qwv2::effects

void draw_effect_quads(double sprite, double x, double y, double w, double h, double u, double v, double colour);

/*
 * Draws a sprite's texture tiled over a rectangle: the sprite's size is queried first, the corners
 * are computed from it, and the vertices are then sent between a primitive's begin and end.
 */
#include "Software/Code/kit/draw/EffectQuads.h"

#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::effects {

namespace {

using gml::script::Value;

constexpr double kQuadTriangleStrip = 5;

double quad_sprite_size(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), double sprite)
{
    Value index(sprite), size;
    query(size.out(), index.get());
    return size.Number();
}

}  // namespace

std::array<QuadCorner, 4> effect_quad_corners(const EffectQuad& quad, double spriteWidth, double spriteHeight)
{
    // Texture coordinates are fractions of the sprite, so both sizes must be nonzero. For a
    // 64-pixel-wide sprite with u 16 and w 128, u0 is 0.25 and u1 is 2.25: two full repeats
    // across.
    const double across = 1 / spriteWidth, down = 1 / spriteHeight;
    const double u0 = quad.u * across, v0 = quad.v * down;
    const double u1 = quad.u * across + quad.w * across, v1 = quad.v * down + quad.h * down;
    return {{{quad.x, quad.y, u0, v0},
             {quad.x + quad.w, quad.y, u1, v0},
             {quad.x, quad.y + quad.h, u0, v1},
             {quad.x + quad.w, quad.y + quad.h, u1, v1}}};
}

void draw_effect_quads(const EffectQuad& quad)
{
    const double width = quad_sprite_size(gml::sprite_get_width, quad.sprite);
    const double height = quad_sprite_size(gml::sprite_get_height, quad.sprite);
    // Set before the size check, so the drawing colour changes even when no quad is drawn.
    gml::draw_set_colour(Value(quad.colour));
    // A sprite without a size has no texture coordinates: nothing is drawn.
    if (width <= 0 || height <= 0) return;
    // Coordinates beyond 1 tile only while repeat is on.
    gml::texture_set_repeat(Value(1));
    Value texture;
    gml::sprite_get_texture(texture.out(), Value(quad.sprite), Value(0));
    gml::draw_primitive_begin_texture(Value(kQuadTriangleStrip), texture);
    // The strip joins each vertex to the two before it, so the corner order must stay as it is.
    for (const QuadCorner& corner : effect_quad_corners(quad, width, height))
        gml::draw_vertex_texture(Value(corner.x), Value(corner.y), Value(corner.u), Value(corner.v));
    gml::draw_primitive_end();
    gml::texture_set_repeat(Value(0));
}

}  // namespace qwv2::effects

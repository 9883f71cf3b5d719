/*
 * Draws a part of a sprite's texture as a rectangle, converting pixel offsets to texture
 * coordinates by the sprite's size. Texture repetition is switched on just for this quad, so a
 * part larger than the sprite tiles.
 */
#include "Software/Code/world/screen_effects/EffectQuads.h"

#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::effects {

namespace {

using gml::script::Value;

constexpr double kQuadTriangleStrip = 5;

// Takes the query as a function pointer, so width and height share the same value handling.
double quad_sprite_size(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), double sprite)
{
    Value index(sprite), size;
    query(size.out(), index.get());
    return size.Number();
}

}  // namespace

void draw_effect_quads(const EffectQuad& quad)
{
    const double width = quad_sprite_size(gml::sprite_get_width, quad.sprite);
    const double height = quad_sprite_size(gml::sprite_get_height, quad.sprite);
    // Set before the size test, so the drawing colour changes even when no quad is drawn.
    gml::draw_set_colour(Value(quad.colour));
    // A sprite without a size has no texture coordinates: nothing is drawn.
    if (width <= 0 || height <= 0) return;
    gml::texture_set_repeat(Value(1));
    Value texture;
    gml::sprite_get_texture(texture.out(), Value(quad.sprite), Value(0));
    gml::draw_primitive_begin_texture(Value(kQuadTriangleStrip), texture);
    // For a sprite 64 wide, u 32 and w 128 give 0.5 to 2.5: two full repeats.
    const double u0 = quad.u / width, v0 = quad.v / height;
    const double u1 = (quad.u + quad.w) / width, v1 = (quad.v + quad.h) / height;
    // A strip needs this zigzag order of corners; going round the edge would not fill the
    // rectangle.
    gml::draw_vertex_texture(Value(quad.x), Value(quad.y), Value(u0), Value(v0));
    gml::draw_vertex_texture(Value(quad.x + quad.w), Value(quad.y), Value(u1), Value(v0));
    gml::draw_vertex_texture(Value(quad.x), Value(quad.y + quad.h), Value(u0), Value(v1));
    gml::draw_vertex_texture(Value(quad.x + quad.w), Value(quad.y + quad.h), Value(u1), Value(v1));
    gml::draw_primitive_end();
    gml::texture_set_repeat(Value(0));
}

}  // namespace qwv2::effects

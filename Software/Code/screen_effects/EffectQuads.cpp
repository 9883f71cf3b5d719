/*
 * Draws one textured rectangle whose picture can be shifted and tiled. draw_effect_quads asks the
 * runtime for the sprite's size, lets effect_quad_texture turn pixels into texture coordinates,
 * and sends four corners as a strip. Texture repetition is switched on before the drawing and off
 * after it, so both calls have to stay around the primitive.
 */
#include "Software/Code/screen_effects/EffectQuads.h"

#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::script::Value;

constexpr double kQuadTriangleStrip = 5;

// The query is passed in so that width and height share the same unpacking of a script result.
double quad_sprite_size(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), double sprite)
{
    Value size;
    query(size.out(), Value(sprite));
    return size.Number();
}

void quad_vertex(double x, double y, double u, double v)
{
    gml::draw_vertex_texture(Value(x), Value(y), Value(u), Value(v));
}

}  // namespace

namespace qwv2::effects {

QuadTexture effect_quad_texture(double spriteWidth, double spriteHeight, double w, double h, double u, double v)
{
    // Avoids dividing by zero; the shift is then ignored and the texture spans the rectangle once.
    if (spriteWidth <= 0 || spriteHeight <= 0) return {0, 0, 1, 1};
    // For a sprite 64 wide with w = 640 and u = 32, u runs from 0.5 to 10.5, which is ten repeats
    // starting half a sprite in.
    return {u / spriteWidth, v / spriteHeight, (u + w) / spriteWidth, (v + h) / spriteHeight};
}

}  // namespace qwv2::effects

void draw_effect_quads(double sprite, double x, double y, double w, double h, double u, double v, double colour)
{
    const qwv2::effects::QuadTexture t = qwv2::effects::effect_quad_texture(
        quad_sprite_size(gml::sprite_get_width, sprite), quad_sprite_size(gml::sprite_get_height, sprite), w, h, u, v);
    // Coordinates outside 0 to 1 tile only while repetition is on.
    gml::texture_set_repeat(Value(1));
    gml::draw_set_colour(Value(colour));
    Value texture;
    gml::sprite_get_texture(texture.out(), Value(sprite), Value(0));
    gml::draw_primitive_begin_texture(Value(kQuadTriangleStrip), texture);
    // Top left, top right, bottom left, bottom right: in a strip the two triangles share the
    // middle two corners, so another order would not fill the rectangle.
    quad_vertex(x, y, t.u0, t.v0);
    quad_vertex(x + w, y, t.u1, t.v0);
    quad_vertex(x, y + h, t.u0, t.v1);
    quad_vertex(x + w, y + h, t.u1, t.v1);
    gml::draw_primitive_end();
    // Repetition ends up off whatever it was before the call.
    gml::texture_set_repeat(Value(0));
}

// The draw built-ins as the results screens call them, on numbers.
#pragma once

#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::results {

inline void blend(double mode) { gml::draw_set_blend_mode(gml::script::Value(mode)); }

inline void font_and_align(double font, double halign, double valign)
{
    using gml::script::Value;
    gml::draw_set_font(Value(font));
    gml::draw_set_halign(Value(halign));
    gml::draw_set_valign(Value(valign));
}

// A filled rectangle with its corner colours in the built-in's order.
inline void rect_colour(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4)
{
    using gml::script::Value;
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(c1), Value(c2), Value(c3), Value(c4),
                               Value(0));
}

// A text layer at alpha 1: c1 = c2 on top, c3 = c4 below unless c4 is given.
inline void text_colour(double x, double y, const gml::GMLValue* text, double top, double bottom, double c4)
{
    using gml::script::Value;
    gml::draw_text_colour(Value(x), Value(y), text, Value(top), Value(top), Value(bottom), Value(c4), Value(1));
}
inline void text_colour(double x, double y, const gml::GMLValue* text, double top, double bottom)
{
    text_colour(x, y, text, top, bottom, bottom);
}

// A part of a sprite frame, scaled, with four corner colours.
struct SpritePart {
    double sprite, frame, left, top, width, height, x, y, xscale, yscale;
};
inline void sprite_general(const SpritePart& part, double top, double bottom, double alpha)
{
    using gml::script::Value;
    gml::draw_sprite_general(Value(part.sprite), Value(part.frame), Value(part.left), Value(part.top),
                             Value(part.width), Value(part.height), Value(part.x), Value(part.y), Value(part.xscale),
                             Value(part.yscale), Value(0), Value(top), Value(top), Value(bottom), Value(bottom),
                             Value(alpha));
}

}  // namespace qwv2::results

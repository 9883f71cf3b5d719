// The number forms of the built-ins the unlock screens draw and count with,
// beside the results screens' blend and corner-coloured rectangle.
#pragma once

#include <cmath>

#include "Software/Code/kit/draw/ResultsDrawCalls.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::unlock_screens {

// abs as the scripts have it: in single precision.
inline double script_abs(double x) { return static_cast<double>(std::fabs(static_cast<float>(x))); }

// A grey of that value: make_colour_hsv(0, 0, v).
inline double grey(double v)
{
    using gml::script::Value;
    Value colour;
    gml::make_colour_hsv(colour.out(), Value(0), Value(0), Value(v));
    return colour.Number();
}

using results::blend;
using results::rect_colour;

// draw_sprite_ext at alpha 1 with one scale for both axes.
inline void sprite(double sprite, double frame, double x, double y, double scale, double angle, double colour)
{
    using gml::script::Value;
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(scale), Value(scale), Value(angle),
                         Value(colour), Value(1));
}

// A filled rectangle in the current colour.
inline void rect(double x1, double y1, double x2, double y2)
{
    using gml::script::Value;
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(0));
}

}  // namespace qwv2::unlock_screens

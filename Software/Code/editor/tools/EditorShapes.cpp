/*
 * Wraps the runtime's drawing calls so that widgets can pass plain numbers. Each shape sets the
 * draw colour first and leaves it set, so later drawing must choose its own.
 */
#include "Software/Code/editor/tools/EditorShapes.h"

#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::editor {

using gml::script::Value;

// The last argument of draw_rectangle picks the style: 0 fills, and 1, used by outline_rect, draws
// only the border.
void fill_rect(double x1, double y1, double x2, double y2, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(0));
}

void outline_rect(double x1, double y1, double x2, double y2, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(1));
}

void black_line(double x1, double y1, double x2, double y2)
{
    gml::draw_set_colour(Value(0));
    gml::draw_line(Value(x1), Value(y1), Value(x2), Value(y2));
}

// Accepts functions that write their answer into an out value, such as sprite_get_width, and
// returns it as a number.
double sprite_query(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), double sprite)
{
    Value v;
    query(v.out(), Value(sprite));
    return v.Number();
}

}  // namespace qwv2::editor

/*
 * Darkens what is already on the screen by drawing rectangles in bm_subtract, where white leaves
 * black and black changes nothing. Both draws set the blend mode back to normal at the end, or
 * whatever is drawn next would darken too.
 */
#include "Software/Code/kit/handlers/DarkeningOverlays.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;
using qwv2::catalogue::VariableId;

void darkness_band_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x1 = get(self, VariableId::x1);
    const double x2 = get(self, VariableId::x2);
    // The two rectangles meet at this line: with y1 at 100 and y at 200, the fade runs from 100 to
    // 212 and solid black from there to y2.
    const double edge = get(self, Builtin::y) + 12;
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    gml::draw_rectangle_colour(Value(x1), Value(get(self, VariableId::y1)), Value(x2), Value(edge), Value(kBlack),
                               Value(kBlack), Value(kWhite), Value(kWhite), Value(0));
    gml::draw_rectangle_colour(Value(x1), Value(edge), Value(x2), Value(get(self, VariableId::y2)), Value(kWhite),
                               Value(kWhite), Value(kWhite), Value(kWhite), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

void tinted_dark_rect_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Between 0.3 and 0.4 of the blue is mixed into the grey, drawn anew at each draw.
    const double col = merge_colour(kLtGray, merge_colour(kBlue, kAqua, 0.5), gml::random_real(0.1) + 0.3);
    set(self, VariableId::col, col);
    gml::draw_set_colour(Value(col));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    gml::draw_rectangle(Value(get(self, VariableId::x1)), Value(get(self, VariableId::y1)),
                        Value(get(self, VariableId::x2)), Value(get(self, VariableId::y2)), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

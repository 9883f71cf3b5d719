/*
 * Adds a gradient rectangle over the view in each draw, its two colours worked out anew from two
 * phases in degrees. Creation starts both phases at random, so instances differ; the draw uses the
 * current values and only then advances them.
 */
#include "Software/Code/world/backdrops/ColourWash.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

void objColourWash_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    set(self, VariableId::phase_a, gml::random_real(1000));
    set(self, VariableId::phase_b, gml::random_real(1000));
}

void objColourWash_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    const double w = gml::room_array_number(gml::kViewWView, 0);
    const double h = gml::room_array_number(gml::kViewHView, 0);
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    // The cosine terms give a hue share of 0 to 0.4 and a black share of 0.45 to 0.75: at b = 0 a
    // quarter of the bottom colour's brightness is left. The factors 1.12 and 0.71 keep top and
    // bottom out of step. Do not wrap the phases at 360: a * 1.12 would jump by 403.2 degrees,
    // which is not a full turn.
    const double a = get(self, VariableId::phase_a), b = get(self, VariableId::phase_b);
    set(self, VariableId::colour_end,
        merge_colour(merge_colour(merge_colour(kFuchsia, kRed, 0.25), kPurple, gml::lengthdir_x(0.2, a) + 0.2), kBlack,
                     gml::lengthdir_x(0.15, b) + 0.6));
    set(self, VariableId::colour_start,
        merge_colour(merge_colour(merge_colour(kYellow, kRed, 0.25), kFuchsia, gml::lengthdir_x(0.2, a * 1.12) + 0.2),
                     kBlack, gml::lengthdir_x(0.15, b * 0.71) + 0.6));
    gml::draw_set_blend_mode(Value(gml::bm_add));
    const Value top(get(self, VariableId::colour_start)), bottom(get(self, VariableId::colour_end));
    gml::draw_rectangle_colour(Value(-10), Value(-10), Value(w + 10), Value(h + 10), top, top, bottom, bottom,
                               Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    set(self, VariableId::phase_a, a + 1);
    set(self, VariableId::phase_b, b + 0.9);
    // Undoes the unrotated, zero-based projection, so later draws use the view's place and angle
    // again.
    gml::d3d_set_projection_ortho(Value(gml::room_array_number(gml::kViewXView, 0)),
                                  Value(gml::room_array_number(gml::kViewYView, 0)), Value(w), Value(h),
                                  Value(gml::room_array_number(gml::kViewAngle, 0)));
}

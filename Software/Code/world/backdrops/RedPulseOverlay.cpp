/*
 * Draws one full-view rectangle whose strength follows a cosine of the instance's phase, in a
 * projection set for the purpose and then undone. The phase moves on once per draw, after it has
 * been used.
 */
#include "Software/Code/world/backdrops/RedPulseOverlay.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

void objRedPulseOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    const double w = gml::room_array_number(gml::kViewWView, 0);
    const double h = gml::room_array_number(gml::kViewHView, 0);
    // Puts the view's corner at (0, 0) with no angle, so the rectangle covers the screen wherever
    // the view is.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    // The cosine part runs from 0.7 at phase 0 through 0.35 at 90 to 0 at 180, and the random
    // factor takes off up to a twentieth. The phase needs no wrap, as the cosine repeats every 360
    // degrees, or 180 draws.
    const double a =
        (gml::random_real(0.05) + 0.95) * (gml::lengthdir_x(0.35, get(self, VariableId::pulse_phase)) + 0.35);
    gml::draw_set_colour(Value(merge_colour(kBlack, kAqua, a)));
    gml::draw_rectangle(Value(-2), Value(-2), Value(w + 2), Value(h + 2), Value(0));
    // Gives view 0 its own position and angle back; without this, later draws would land in screen
    // coordinates.
    gml::d3d_set_projection_ortho(Value(gml::room_array_number(gml::kViewXView, 0)),
                                  Value(gml::room_array_number(gml::kViewYView, 0)), Value(w), Value(h),
                                  Value(gml::room_array_number(gml::kViewAngle, 0)));
    set(self, VariableId::pulse_phase, get(self, VariableId::pulse_phase) + 2);
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

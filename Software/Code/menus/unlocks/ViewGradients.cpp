/*
 * Draws two colour gradients over view 0. One is a slowly shifting red and purple glow that fades
 * to black: other code can raise the global backdrop_flash, and each draw uses its level for the
 * brightness and then lowers it. The other blends a left-to-right shade over the view in
 * screen-like coordinates, and has to put the blend mode and projection back afterwards. Both go
 * through the same rectangle helper.
 */
#include "Software/Code/menus/unlocks/ViewGradients.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

constexpr double kFlashBackdropAngleStep = 0.25;
constexpr double kFlashBackdropMargin = 60;
constexpr double kFlashBackdropDecay = 0.02;
constexpr double kShadeGradientBlend = 2;

double gradient_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// Corner colours run clockwise from the top left; the final 0 asks for a filled rectangle.
void gradient_rectangle(double x1, double y1, double x2, double y2, double topLeft, double topRight, double bottomRight,
                        double bottomLeft)
{
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(topLeft), Value(topRight),
                               Value(bottomRight), Value(bottomLeft), Value(0));
}

}  // namespace

void objFlashBackdrop_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::angle, 0);
    // The flash level is global, so creating this object also cancels a flash in progress.
    set_global(GlobalSlot::backdrop_flash, 0);
}

void objFlashBackdrop_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double angle = get(self, VariableId::angle) + kFlashBackdropAngleStep;
    set(self, VariableId::angle, angle);
    set(self, VariableId::tint_top_right, kBlack);
    const double g = global_number(GlobalSlot::backdrop_flash);
    // The sine term swings by 0.125 either way, so the offset keeps p within 0 to 0.25; q likewise
    // stays within 0 to 0.3. The different angle factors keep the two from moving in step.
    const double p = gml::lengthdir_y(0.125, angle * 1.73) + 0.125;
    const double q = gml::lengthdir_x(0.15, angle * 3.12) + 0.15;
    // Flicker grows with the level: at g = 1 the strength falls between 0.2 and 0.6, and at g = 0
    // it is 0, which gives plain black.
    const double s = g * 0.6 - gml::random_real(g * 0.4);
    set(self, VariableId::tint_top_left,
        merge_colour(kBlack, merge_colour(merge_colour(kPurple, kMaroon, q), kRed, p), s));
    const double top = get(self, VariableId::tint_top_left);
    const double bottom = get(self, VariableId::tint_top_right);
    const double X = gradient_view(gml::kViewXView);
    const double Y = gradient_view(gml::kViewYView);
    // Each colour fills two corners, so the gradient runs top to bottom. The margin widens it by
    // 60 on every side: a view of 640 by 360 at (0, 0) is covered from (-60, -60) to (700, 420).
    gradient_rectangle(X - kFlashBackdropMargin, Y - kFlashBackdropMargin,
                       X + gradient_view(gml::kViewWView) + kFlashBackdropMargin,
                       Y + gradient_view(gml::kViewHView) + kFlashBackdropMargin, top, top, bottom, bottom);
    // The fade is counted in draws, not steps: a level of 1 lasts about 50 draws.
    if (global_number(GlobalSlot::backdrop_flash) > 0)
        set_global(GlobalSlot::backdrop_flash, global_number(GlobalSlot::backdrop_flash) - kFlashBackdropDecay);
}

void objSceneShadeGradient_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = gradient_view(gml::kViewWView);
    const double H = gradient_view(gml::kViewHView);
    // With the origin at (0, 0) and no rotation, the rectangle below covers the view wherever it
    // is and however it is turned.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(W), Value(H), Value(0));
    gml::draw_set_blend_mode(Value(kShadeGradientBlend));
    const double right = get(self, VariableId::tint);
    gradient_rectangle(0, 0, W, H, kBlack, right, right, kBlack);
    // Blend mode and projection outlast this event, so later drawing would inherit them; the
    // view's own position, size and angle are set again below.
    gml::draw_set_blend_mode(Value(0));
    gml::d3d_set_projection_ortho(Value(gradient_view(gml::kViewXView)), Value(gradient_view(gml::kViewYView)),
                                  Value(W), Value(H), Value(gradient_view(gml::kViewAngle)));
}

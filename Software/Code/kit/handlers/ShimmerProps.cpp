/*
 * Draws props whose colour, scale and angle swing with one per-instance phase. The create handler
 * picks a random phase, the margin step writes `in_view`, and the draw handlers read both, passing
 * their own tint function to shimmer_draw. Drawing is also what advances the phase.
 */
#include "Software/Code/kit/handlers/ShimmerProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kViewMargin = 80.0;
constexpr double kPhaseStep = 0.78;

double view0(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// The tint of a prop from its phase.
using Tint = double (*)(double phase);

double yellow_tint(double p)
{
    // The merge amount runs from 0 to 0.5: phase 0 gives 0.5, phase 45 gives 0, plain aqua. The
    // factor 4 makes the tint repeat every 90 units of phase.
    return merge_colour(kAqua, merge_colour(kYellow, kWhite, 0.5), gml::lengthdir_x(0.25, p * 4.0) + 0.25);
}

double cool_tint(double p, double colour)
{
    // The same wave as the yellow tint but centred on 0.5, so the amount stays between 0.25 and
    // 0.75 and neither end colour is reached.
    return merge_colour(merge_colour(kTeal, kAqua, 0.2), merge_colour(colour, kWhite, 0.5),
                        gml::lengthdir_x(0.25, p * 4.0) + 0.5);
}

double blue_tint(double p) { return cool_tint(p, kBlue); }
double olive_tint(double p) { return cool_tint(p, kOlive); }

void shimmer_draw(GMLInstance* self, Tint tint)
{
    // Returning here leaves the phase untouched, so a prop resumes its shimmer where it stopped.
    if (!(get(self, VariableId::in_view) > 0.0)) return;
    const double p = get(self, VariableId::shimmer_phase);
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    // The wobble goes into the local draw and not into the instance, so it cannot build up from
    // frame to frame. A scale of 1 moves between 0.975 and 1.025.
    const double breath = gml::lengthdir_x(0.025, p * 0.71);
    draw.xscale += breath;
    draw.yscale += breath;
    draw.angle += gml::lengthdir_x(2.0, p);
    draw.colour = tint(p);
    qwv2::props::draw_sprite_with(draw);
    set(self, VariableId::shimmer_phase, p + kPhaseStep);
}

}  // namespace

// `in_view` starts at 1, so a prop can be drawn before the margin step has first run.
void shimmer_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::shimmer_phase, gml::random_real(360.0));
    set(self, VariableId::in_view, 1.0);
}

void in_view_margin_step(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double left = view0(gml::kViewXView), top = view0(gml::kViewYView);
    // Tests the origin alone, with strict bounds. For a view at x 200 and 320 wide, x must lie
    // between 120 and 600, both excluded.
    const bool inside = x > left - kViewMargin && y > top - kViewMargin &&
                        x < left + view0(gml::kViewWView) + kViewMargin &&
                        y < top + view0(gml::kViewHView) + kViewMargin;
    set(self, VariableId::in_view, inside ? 1.0 : 0.0);
}

void shimmer_draw_yellow(GMLInstance* self, GMLInstance*) { shimmer_draw(self, yellow_tint); }
void shimmer_draw_blue(GMLInstance* self, GMLInstance*) { shimmer_draw(self, blue_tint); }
void shimmer_draw_olive(GMLInstance* self, GMLInstance*) { shimmer_draw(self, olive_tint); }

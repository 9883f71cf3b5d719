/*
 * Keeps a view-sized surface whose colours are taken away from the screen, so bright paint on it
 * means dark on screen and black means untouched. The step fills it with one flickering base
 * colour, then paints a beam for each running source in darker tones. The draw lays the result
 * over the view with the subtract blend mode. All four events share the handle in `surf`: the step
 * checks it before painting and the free event before freeing.
 */
#include "Software/Code/world/backdrops/BeamDarkness.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::beam_darkness {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kNoSurface = -1;
constexpr double kBeamSilver = 0xC0C0C0;
constexpr double kBeamApex = 34;
constexpr double kBeamHalfWidth = 48;
constexpr double kMixStep = 0.01;

double view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

bool surface_live(gml::GMLInstance* self)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::surf));
    return exists.Number() > 0;
}

// Overwrites the handle without freeing the old surface, so call it only when none is live. The
// contents are undefined until the step paints them.
void make_surface(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(view(gml::kViewWView)), Value(view(gml::kViewHView)));
    gml::value_set(slot(self, VariableId::surf), made.get());
}

void beam(gml::GMLInstance* source, const gml::GMLInstance* target, double base)
{
    const double mix = get(source, VariableId::colour_mix);
    const double half = merge_colour(base, kBlack, 0.5);
    // The lower far corner stays near black, so the beam is brightest there; the upper far corner
    // and the apex stay near the base and melt into the darkness. With colour_mix 0 the random
    // shares are 0 and the beam is steady; with 1 each share reaches up to 0.1.
    const double farLower = merge_colour(kBlack, half, gml::random_real(0.1) * mix);
    const double farUpper = merge_colour(base, half, gml::random_real(0.1) * mix);
    const double apex = merge_colour(base, kBlack, gml::random_real(0.1) * mix);
    const double vx = view(gml::kViewXView), vy = view(gml::kViewYView);
    // Surface pixels count from the view's corner, so room positions lose the view's offset.
    const double x = get(source, Builtin::x) - vx, y = get(source, Builtin::y) - vy;
    // Only the target's x is read; the beam stays centred on the source's y.
    const double farX = gml::value_number(const_cast<gml::GMLInstance*>(target)->Slot(gml::kVarX)) - vx;
    gml::draw_triangle_colour(Value(x + kBeamApex), Value(y), Value(farX), Value(y - kBeamHalfWidth), Value(farX),
                              Value(y + kBeamHalfWidth), Value(apex), Value(farUpper), Value(farLower), Value(0));
}

}  // namespace

}  // namespace qwv2::beam_darkness

void objBeamDarkness_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::beam_darkness;
    set(self, VariableId::base_angle, 0);
    make_surface(self);
}

void objBeamDarkness_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::beam_darkness;
    if (!surface_live(self)) make_surface(self);
    gml::surface_set_target(slot(self, VariableId::surf));
    // Drawn once a step and handed to all sources, so the background and the beams flicker
    // together. The blue share runs from 0.3 to 0.4.
    const double base = merge_colour(kBeamSilver, merge_colour(kBlue, kAqua, 0.5), gml::random_real(0.1) + 0.3);
    set(self, VariableId::base_colour, base);
    gml::draw_set_colour(Value(base));
    gml::draw_rectangle(Value(-2), Value(-2), Value(view(gml::kViewWView) + 2), Value(view(gml::kViewHView) + 2),
                        Value(0));
    const gml::GMLInstance* target = first_instance(ObjectId::objBeamTarget);
    with_object(ObjectId::objBeamSource, [base, target](gml::GMLInstance* source) {
        set(source, VariableId::base_colour, base);
        // Leaves the lambda for this source only; a stopped source keeps its colour_mix.
        if (get(source, Builtin::image_speed) <= 0) return;
        if (target != nullptr) beam(source, target, base);
        // Raised after the beam is painted; from 0 it takes about 100 steps to reach 1.
        if (get(source, VariableId::colour_mix) < 1)
            set(source, VariableId::colour_mix, get(source, VariableId::colour_mix) + kMixStep);
    });
    gml::surface_reset_target();
}

void objBeamDarkness_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::beam_darkness;
    const double w = view(gml::kViewWView), h = view(gml::kViewHView), angle = view(gml::kViewAngle);
    // Puts 0, 0 at the view's corner so the surface covers the view; the room position is set
    // again below for whatever draws next.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(angle));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    gml::draw_surface(slot(self, VariableId::surf), Value(0), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    gml::d3d_set_projection_ortho(Value(view(gml::kViewXView)), Value(view(gml::kViewYView)), Value(w), Value(h),
                                  Value(angle));
}

void objBeamDarkness_Free(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::beam_darkness;
    // The handle is reset to -1 afterwards, so a second call finds nothing to free.
    if (surface_live(self)) gml::surface_free(slot(self, VariableId::surf));
    set(self, VariableId::surf, kNoSurface);
}

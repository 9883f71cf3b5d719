/*
 * Keeps a mask surface on the instance, repaints it each step and lays it over the area in each
 * draw. The mask uses coordinates relative to the area's top left corner, and its size comes from
 * the area's edges. Surface target, blend mode and draw colour are shared drawing state, so each
 * function sets what it needs and puts target and blend mode back.
 */
#include "Software/Code/world/static_props/LightMaskOverlay.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr ObjectId kGlowProps[] = {ObjectId::object_1491, ObjectId::object_1487, ObjectId::object_1488};

double lightmask_area_w(gml::GMLInstance* self)
{
    return get(self, VariableId::area_right) - get(self, VariableId::area_left);
}
double lightmask_area_h(gml::GMLInstance* self)
{
    return get(self, VariableId::area_bottom) - get(self, VariableId::area_top);
}

bool lightmask_mask_live(gml::GMLInstance* self)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::surf));
    return live.Number() > 0;
}

// Overwrites the stored surface without freeing it, so it is called only when there is no live
// mask: at create, or after the live check fails.
void lightmask_make_mask(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(lightmask_area_w(self)), Value(lightmask_area_h(self)));
    gml::value_set(slot(self, VariableId::surf), made.get());
}

// Leaves the mask as the drawing target, so the caller must reset it when done. The caller also
// chooses the colour.
void lightmask_white_mask(gml::GMLInstance* self)
{
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::draw_rectangle(Value(0), Value(0), Value(lightmask_area_w(self)), Value(lightmask_area_h(self)), Value(0));
}

}  // namespace

void light_mask_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::pulse_phase, 0);
    set(self, VariableId::tint_colour, kTeal);
    lightmask_make_mask(self);
    gml::draw_set_colour(Value(kWhite));
    lightmask_white_mask(self);
    gml::surface_reset_target();
}

void light_mask_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Must come before the mask is made the target, since a surface can be lost between steps.
    if (!lightmask_mask_live(self)) lightmask_make_mask(self);
    // The draw event leaves the draw colour at its tint, so white has to be set again on each
    // step.
    gml::draw_set_colour(Value(kWhite));
    gml::draw_set_alpha(Value(1));
    lightmask_white_mask(self);
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    const double left = get(self, VariableId::area_left);
    const double top = get(self, VariableId::area_top);
    for (ObjectId prop : kGlowProps)
        with_object(prop, [&](gml::GMLInstance* glow) {
            // Room positions become mask positions: a prop at x 150 in an area starting at 100 is
            // drawn at 50. Where it takes white away, the overlay later darkens less.
            gml::draw_sprite_ext(Value(get(glow, Builtin::sprite_index)), Value(1), Value(get(glow, Builtin::x) - left),
                                 Value(get(glow, Builtin::y) - top), Value(1), Value(1), Value(0), Value(kLtGray),
                                 Value(1));
        });
    gml::surface_reset_target();
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

void light_mask_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double phase = get(self, VariableId::pulse_phase);
    // The weight swings between 0.35 and 0.55: phase 0 gives 0.55 and phase 180 gives 0.35, so the
    // tint never gets to full teal or full black.
    const double tint = merge_colour(kBlack, get(self, VariableId::tint_colour), gml::lengthdir_x(0.1, phase) + 0.45);
    set(self, VariableId::current_tint, tint);
    gml::draw_set_colour(Value(tint));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    // A lost mask skips this draw only; the pulse still moves on.
    if (lightmask_mask_live(self))
        gml::draw_surface_ext(slot(self, VariableId::surf), Value(get(self, VariableId::area_left)),
                              Value(get(self, VariableId::area_top)), Value(1), Value(1), Value(0), Value(tint),
                              Value(1));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    set(self, VariableId::pulse_phase, phase < 360 ? phase + 1 : 0);
}

/*
 * Paints a darkness map on a surface in the step and takes it away from the screen in the draw, so
 * brighter paint means a darker screen. Each step starts from a flat grey, stamps dark-centred
 * circles that become lights, then adds the specks, which brighten the map and so show as darker
 * spots. The speck data lives in parallel instance arrays sharing one index, filled at creation.
 * The flash is separate: the draw adds it on top and counts it down itself.
 */
#include "Software/Code/world/backdrops/DarknessOverlay.h"

#include <cmath>
#include <cstdint>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::darkness {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr uint32_t kParticlesMade = 100;
// Must not exceed kParticlesMade, or the step would show specks that creation never set up.
constexpr uint32_t kParticlesShown = 29;
constexpr double kWrapMargin = 16;
constexpr double kFlashStep = 0.05;
constexpr double kNoSurface = -1;
constexpr double kLightRim = 0xC0C0C0;

double view_w() { return gml::room_array_number(gml::kViewWView, 0); }
double view_h() { return gml::room_array_number(gml::kViewHView, 0); }

// An element that does not hold a real is set to 0 first, so the returned reference always points
// at a valid number and can be used with += at once.
double& at(gml::GMLInstance* self, VariableId array, uint32_t i)
{
    gml::GMLValue* element = gml::value_element(slot(self, array), i);
    if (gml::value_tag(element) != gml::ValueTag::Real) gml::value_set_real(element, 0);
    return element->payload.real;
}

bool surface_live(gml::GMLInstance* self)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::surf));
    return exists.Number() > 0;
}

// Replaces the handle without freeing the old surface, so call it only when none is live. Clearing
// to black matters: taking away black changes nothing, so a surface drawn before its first step
// does not show leftover contents.
void make_surface(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(view_w()), Value(view_h()));
    gml::value_set(slot(self, VariableId::surf), made.get());
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
}

// The radius flickers between 32 and 36. The rim, 192 in each channel, is close to the step's grey
// of 185 to 190, so the circle's edge hardly shows.
void light(double x, double y, double centre)
{
    gml::draw_circle_colour(Value(x), Value(y), Value(32 + gml::random_real(4)), Value(centre), Value(kLightRim),
                            Value(0));
}

// Draws the speck at its present place before moving it, and expects the caller to have set the
// surface target and the additive blend mode.
void move_particle(gml::GMLInstance* self, uint32_t i)
{
    const double w = view_w(), h = view_h();
    gml::draw_circle_colour(Value(at(self, VariableId::xx, i)), Value(at(self, VariableId::yy, i)),
                            Value(at(self, VariableId::size, i) + gml::random_real(0.5)), Value(kWhite), Value(kBlack),
                            Value(0));
    const double speed = at(self, VariableId::spd, i), direction = at(self, VariableId::dir, i);
    at(self, VariableId::xx, i) += gml::lengthdir_x(speed, direction);
    at(self, VariableId::yy, i) += gml::lengthdir_y(speed, direction);
    at(self, VariableId::dir, i) += at(self, VariableId::turn, i);
    // Rounding gives 2 for values from 1.5 up to 2.5, a chance of 1 in 30 a step; the new turn
    // lies between -4 and 4 degrees a step.
    if (std::round(gml::random_real(30)) == 2) at(self, VariableId::turn, i) = gml::random_real(8) - 4;
    double& x = at(self, VariableId::xx, i);
    double& y = at(self, VariableId::yy, i);
    // A speck re-enters just inside the opposite edge: with a view 320 wide, -17 becomes 319 and
    // 337 becomes 1. One starting far outside the view comes in by one such shift a step.
    if (x < -kWrapMargin) x += w + kWrapMargin;
    if (y < -kWrapMargin) y += h + kWrapMargin;
    if (y > h + kWrapMargin) y -= h + kWrapMargin;
    if (x > w + kWrapMargin) x -= w + kWrapMargin;
}

}  // namespace

}  // namespace qwv2::darkness

void objDarknessOverlay_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::darkness;
    make_surface(self);
    const double roomW = gml::value_number(&gml::room_width_global());
    const double roomH = gml::value_number(&gml::room_height_global());
    set(self, VariableId::i, 0);
    for (uint32_t i = 0; i < kParticlesMade; ++i) {
        at(self, VariableId::size, i) = 1 + gml::random_real(2);
        at(self, VariableId::xx, i) = gml::random_real(roomW);
        at(self, VariableId::yy, i) = gml::random_real(roomH);
        at(self, VariableId::dir, i) = gml::random_real(360);
        at(self, VariableId::spd, i) = 1 + gml::random_real(2);
        at(self, VariableId::turn, i) = gml::random_real(8) - 4;
        set(self, VariableId::i, i + 1);
    }
    set(self, VariableId::flash, 1);
}

void objDarknessOverlay_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::darkness;
    if (!surface_live(self)) make_surface(self);
    gml::surface_set_target(slot(self, VariableId::surf));
    Value grey;
    // With saturation 0 the hue has no effect and the result is a pure grey.
    gml::make_colour_hsv(grey.out(), Value(0), Value(0), Value(185 + gml::random_real(5)));
    gml::draw_clear(grey.get());
    // Purple takes away red and blue but hardly any green, so a prop's light is tinted, while a
    // player's black centre below leaves the screen unchanged. Players come second, so their
    // circle covers a prop's where they overlap.
    with_object(ObjectId::objSceneAnimatedProp1565,
                [](gml::GMLInstance* prop) { light(get(prop, Builtin::x), get(prop, Builtin::y) - 12, kPurple); });
    with_object(ObjectId::objPlayerParent,
                [](gml::GMLInstance* player) { light(get(player, Builtin::x), get(player, Builtin::y), kBlack); });
    // Set only after the lights, which must replace the grey and not add to it.
    gml::draw_set_blend_mode(Value(gml::bm_add));
    set(self, VariableId::i, 0);
    for (uint32_t i = 0; i < kParticlesShown; ++i) {
        move_particle(self, i);
        set(self, VariableId::i, i + 1);
    }
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    gml::surface_reset_target();
}

void objDarknessOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::darkness;
    const double w = view_w(), h = view_h();
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    gml::draw_surface(slot(self, VariableId::surf), Value(0), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    // The blend mode is back to normal before the early return, so ending here leaves nothing to
    // undo. While the flash lasts, its strength sets the grey that is added: 1 gives white, 0.5 a
    // middle grey.
    const double flash = get(self, VariableId::flash);
    if (flash <= 0) return;
    gml::draw_set_blend_mode(Value(gml::bm_add));
    gml::draw_set_colour(Value(merge_colour(kBlack, kWhite, flash)));
    gml::draw_rectangle(Value(0), Value(0), Value(w), Value(h), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    set(self, VariableId::flash, flash - kFlashStep);
}

void objDarknessOverlay_Free(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::darkness;
    if (surface_live(self)) gml::surface_free(slot(self, VariableId::surf));
    set(self, VariableId::surf, kNoSurface);
}

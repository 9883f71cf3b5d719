/*
 * Scatters short-lived tinted glints at random over an area, and draws a glow of three pulsing
 * layers. The three step handlers differ only in the odds, area and base colour they pass to one
 * shared roll. The glow's pulse is kept in base_angle and moves on in the draw handler, so it
 * advances per drawn frame and not per step.
 */
#include "Software/Code/world/emitters/GlintEmitters.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kPulseMargin = 8.0;
constexpr double kSpotReach = 8.0;
constexpr double kPulseLayers = 3;
constexpr double kPulseLayerShift = 120.0;

// The emitter's area as offsets drawn y first, then x.
struct GlintArea {
    double left, top, width, height;
};

// One step in `odds`: a glint at a random point of the area, tinted from
// `base` toward white, kept in new_inst.
void glint_roll(GMLInstance* self, double odds, const GlintArea& area, double base)
{
    // The rounded value is 2 for a roll between 1.5 and 2.5, a span of 1, so odds of 15 give one
    // glint in about 15 steps. This holds only for odds of at least 2.5.
    if (gml::round_real(gml::random_real(odds)) != 2.0) return;
    const double oy = gml::random_real(area.height);
    const double ox = gml::random_real(area.width);
    const double made = create(area.left + ox, area.top + oy, ObjectId::objGlintSpark);
    GMLInstance* glint = instance_of(made);
    if (glint == nullptr) return;
    set(self, VariableId::new_inst, made);
    qwv2::props::set_image_blend(glint, merge_colour(base, kWhite, gml::random_real(1.0)));
}

}  // namespace

void triple_pulse_glow_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The area is inset by 8 on each side, measured from x and y as its top left corner: a sprite
    // 64 wide gets glints from x + 8 to x + 56.
    glint_roll(
        self, 15.0,
        {get(self, Builtin::x) + kPulseMargin, get(self, Builtin::y) + kPulseMargin,
         get(self, Builtin::sprite_width) - 2.0 * kPulseMargin, get(self, Builtin::sprite_height) - 2.0 * kPulseMargin},
        kAqua);
}

void triple_pulse_glow_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_blend_mode(1.0);
    const double phase = get(self, VariableId::base_angle);
    for (int k = 0; k < kPulseLayers; ++k) {
        // The amount swings between 0.2 and 1. At phase 0 the layers get 1, 0.4 and 0.4; being 120
        // degrees apart, they always add up to 1.8, so the light moves between layers while its
        // total holds.
        const double amount = 0.6 + gml::lengthdir_x(0.4, phase + kPulseLayerShift * k);
        const double tint = merge_colour(kGray, kTeal, gml::random_real(0.2));
        qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
        draw.sprite = ToIndex(SpriteId::sprite_1329);
        draw.frame = k;
        // Black adds nothing in additive blending, so the amount acts as the layer's brightness.
        draw.colour = merge_colour(kBlack, tint, amount);
        qwv2::props::draw_sprite_with(draw);
    }
    // Without this reset, whatever is drawn next would be additive too.
    qwv2::props::set_blend_mode(0.0);
    set(self, VariableId::base_angle, phase + 1.0);
}

void glint_area_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The size comes from the instance's own width and height variables, not its sprite, so they
    // must be set before the first step.
    glint_roll(
        self, 15.0,
        {get(self, Builtin::x), get(self, Builtin::y), get(self, VariableId::width), get(self, VariableId::height)},
        kAqua);
}

void glint_spot_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    glint_roll(
        self, 25.0,
        {get(self, Builtin::x) - kSpotReach, get(self, Builtin::y) - kSpotReach, 2.0 * kSpotReach, 2.0 * kSpotReach},
        kYellow);
}

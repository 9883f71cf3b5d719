/*
 * Draws a pulsing glow by stacking sprite frames whose colours depend on one running phase. The
 * public draws differ only in the tint they hand to glow_draw, which asks glow_layer_colour for
 * each frame's colour and then advances the instance's phase. phase_light_create has to run before
 * the first draw, as it supplies the starting phase.
 */
#include "Software/Code/kit/handlers/GlowProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;
using qwv2::dialogue::glow_colour;

constexpr double kGlowOlive = glow_colour(128, 128, 0);
constexpr double kGlowTeal = glow_colour(0, 128, 128);
constexpr double kGlowGray = glow_colour(128, 128, 128);
constexpr double kGlowFlicker = 0.2;
constexpr double kGlowLayerApart = 120;
constexpr double kGlowSwing = 0.4, kGlowMiddle = 0.6;
constexpr int kGlowLayers = 3;

void glow_draw(GMLInstance* self, double tint)
{
    qwv2::props::set_blend_mode(1);
    // Read once, so all three layers use the same phase; it counts degrees, so a pulse repeats
    // after 360 draws.
    const double phase = get(self, VariableId::glow_phase);
    for (int layer = 0; layer < kGlowLayers; ++layer) {
        qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
        draw.frame = layer;
        draw.colour = qwv2::dialogue::glow_layer_colour(tint, phase, layer, gml::random_real(kGlowFlicker));
        qwv2::props::draw_sprite_with(draw);
    }
    // The blend mode outlasts this call, so without this reset later draws would be additive too.
    qwv2::props::set_blend_mode(0);
    set(self, VariableId::glow_phase, phase + 1);
}

}  // namespace

namespace qwv2::dialogue {

double glow_layer_colour(double tint, double phase, int layer, double flicker)
{
    // The cosine swing keeps brightness between 0.2 and 1. At phase 0 layer 0 gets 1, while layers
    // 1 and 2, at 120 and 240 degrees, both get 0.4.
    const double brightness = gml::lengthdir_x(kGlowSwing, phase + kGlowLayerApart * layer) + kGlowMiddle;
    return merge_colour(0, merge_colour(kGlowGray, tint, flicker), brightness);
}

}  // namespace qwv2::dialogue

void objGlowPropOlive_Draw(GMLInstance* self, GMLInstance*) { glow_draw(self, kGlowOlive); }
void objGlowPropTeal_Draw(GMLInstance* self, GMLInstance*) { glow_draw(self, kGlowTeal); }
void glow_prop_nothing(GMLInstance*, GMLInstance*) {}

void phase_light_create(GMLInstance* self, GMLInstance*)
{
    // The phase is the glow props' numbered phase (slot 53), which their draws
    // advance; the stage is slot 58.
    set(self, VariableId::glow_phase, gml::random_real(360));
    set(self, VariableId::stage, 1);
}

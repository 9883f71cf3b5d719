/*
 * Draws the sign's frames over one another with additive blending, each with its own brightness
 * and a fresh random tint, then moves the shared phase on for the next draw.
 */
#include "Software/Code/world/doors_props_walls/PulsingGlowSign.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kSignFlicker = 0.2;
constexpr double kSignPhaseStep = 1;
constexpr double kSignFrameOffset = 120;

}  // namespace

void pulsing_glow_sign_draw(GMLInstance* self, GMLInstance*)
{
    // The mode is global drawing state, so it must go back to 0 after the loop or later draws
    // would be additive too.
    qwv2::props::set_blend_mode(1);
    const double phase = get(self, VariableId::glow_phase);
    for (int32_t f = 0; f < 3; ++f) {
        // Brightness k swings between 0.2 and 1. At phase 0 the three frames get 1, 0.4 and 0.4,
        // as the cosine of 120 and of 240 degrees is -0.5.
        const double k = 0.6 + gml::lengthdir_x(0.4, phase + kSignFrameOffset * f);
        const double flicker = merge_colour(kLime, kGreen, gml::random_real(kSignFlicker));
        qwv2::props::SpriteDraw frame = qwv2::props::self_sprite_draw(self);
        frame.frame = f;
        frame.colour = merge_colour(kBlack, flicker, k);
        qwv2::props::draw_sprite_with(frame);
    }
    qwv2::props::set_blend_mode(0);
    set(self, VariableId::glow_phase, phase + kSignPhaseStep);
}

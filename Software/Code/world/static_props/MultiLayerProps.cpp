/*
 * Builds layer lists for props whose look depends on a running phase, then draws them. The
 * builders read glow_phase without changing it; the draw events advance it afterwards, so the
 * speed of an effect follows the number of draws. The create gives the phase a random start, which
 * keeps neighbouring props from moving together.
 */
#include "Software/Code/world/static_props/MultiLayerProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kCycleGlowPhaseStep = 4;
constexpr double kSwayPartPhaseStep = 0.25;
constexpr double kCirclingLightsPhaseStep = 1;
constexpr double kCirclingLightsGrey = 0x808080;
constexpr double kSwayPartBehind = 4;
constexpr double kSwayPartSwing = 30;

double cycle_glow_hsv(double h, double s, double v)
{
    Value hue(h), saturation(s), value(v), colour;
    gml::make_colour_hsv(colour.out(), hue.get(), saturation.get(), value.get());
    return colour.Number();
}

// The phase is not wrapped at 360. One use multiplies it by 2.7 and another takes it as a frame
// number, so a wrap would make them jump: 360 x 2.7 is 972, which is 252 degrees and not 0.
void advance_glow_phase(GMLInstance* self, double step)
{
    set(self, VariableId::glow_phase, get(self, VariableId::glow_phase) + step);
}

}  // namespace

namespace qwv2::static_props {

props::PropLayers colour_cycle_glow_layers(GMLInstance* self)
{
    const double phase = get(self, VariableId::glow_phase);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, 0, 1));
    layers.Add(props::own_frame(self, 0, get(self, Builtin::image_alpha)));
    props::SpriteDraw glow = props::own_frame(self, 1, get(self, Builtin::image_alpha));
    // Hue swings from 150 to 230 and saturation from 30 to 190, the latter 2.7 times as fast, so
    // the two drift against each other. Phase 0 gives hue 230 and saturation 190.
    glow.colour = cycle_glow_hsv(190 + gml::lengthdir_x(40, phase), 110 + gml::lengthdir_x(80, phase * 2.7), 240);
    layers.Add(glow);
    return layers;
}

props::PropLayers swaying_part_layers(GMLInstance* self)
{
    const double phase = get(self, VariableId::glow_phase);
    const double angle = get(self, Builtin::image_angle);
    props::PropLayers layers;
    layers.Add(props::self_sprite_draw(self));
    props::SpriteDraw part = props::self_sprite_draw(self);
    part.sprite = ToIndex(SpriteId::sprite_1622);
    // One phase drives both animation and swing: at 0.25 a draw the frame changes every 4 draws,
    // while a full swing takes 1440.
    part.frame = phase;
    // Moves the part 4 pixels opposite to the prop's facing: at angle 0 it goes 4 to the left, at
    // angle 90 it goes 4 down.
    part.x += gml::lengthdir_x(kSwayPartBehind, angle + 180);
    part.y += gml::lengthdir_y(kSwayPartBehind, angle + 180);
    // The part points backwards and sways 30 degrees to either side; with angle 0 and phase 0 it
    // stands at -150.
    part.angle = angle - 180 + gml::lengthdir_x(kSwayPartSwing, phase);
    layers.Add(part);
    return layers;
}

props::PropLayers two_layer_layers(const GMLInstance* self)
{
    const double alpha = get(self, Builtin::image_alpha);
    props::PropLayers layers;
    layers.Add(props::own_frame(self, 1, alpha));
    layers.Add(props::shadow_frame(self, 0, 1));
    layers.Add(props::own_frame(self, 0, alpha));
    return layers;
}

props::PropLayers three_phase_lights_layers(GMLInstance* self)
{
    const double phase = get(self, VariableId::glow_phase);
    props::PropLayers layers;
    for (int32_t k = 0; k < 3; ++k) {
        props::SpriteDraw light = props::own_frame(self, k, get(self, Builtin::image_alpha));
        light.sprite = ToIndex(SpriteId::sprite_104);
        // Weights run from 0.2 to 1. At phase 0 the lights get 1, 0.4 and 0.4; spaced 120 degrees
        // apart, they sum to 1.8 at every phase.
        light.colour = merge_colour(kBlack, kCirclingLightsGrey, gml::lengthdir_x(0.4, phase + 120 * k) + 0.6);
        layers.Add(light);
    }
    return layers;
}

}  // namespace qwv2::static_props

void prop_freeze_glow_phase_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::glow_phase, gml::random_real(360));
}

void colour_cycle_glow_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::colour_cycle_glow_layers(self));
    advance_glow_phase(self, kCycleGlowPhaseStep);
}

void swaying_part_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::swaying_part_layers(self));
    advance_glow_phase(self, kSwayPartPhaseStep);
}

void two_layer_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::static_props::two_layer_layers(self));
}

void three_phase_lights_draw(GMLInstance* self, GMLInstance*)
{
    // The mode covers the whole list, so overlapping lights add up; it is set back before other
    // things draw.
    qwv2::props::set_blend_mode(1);
    qwv2::props::draw_prop_layers(qwv2::static_props::three_phase_lights_layers(self));
    qwv2::props::set_blend_mode(0);
    advance_glow_phase(self, kCirclingLightsPhaseStep);
}

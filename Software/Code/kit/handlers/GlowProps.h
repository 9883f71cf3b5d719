// The glow props: objGlowPropOlive (object 2033) and objGlowPropTeal (object
// 1746) draw the first three frames of their sprite on top of each other
// with additive blending, each frame pulsing in brightness a third of a
// cycle after the one before and flickering slightly toward the prop's
// tint; objGlowPropHidden (object 285) draws nothing. Their create starts
// the phase at random (phase_light_create, which other lights share).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The glow in olive (128, 128, 0) and in teal (0, 128, 128); glow_phase
// grows by 1 per drawn frame.
void objGlowPropOlive_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objGlowPropTeal_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The hidden prop's draw and the teal prop's step: nothing.
void glow_prop_nothing(gml::GMLInstance* self, gml::GMLInstance* other);
// phase = random(360); stage = 1.
void phase_light_create(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::dialogue {

// The packed colour (red in the low byte) of a glow's tint, and the colour
// frame k is drawn in for a phase and a random flicker amount.
constexpr double glow_colour(int red, int green, int blue) { return red | green << 8 | blue << 16; }
double glow_layer_colour(double tint, double phase, int layer, double flicker);

}  // namespace qwv2::dialogue

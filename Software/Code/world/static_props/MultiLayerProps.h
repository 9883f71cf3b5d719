// Props that draw several layers of their own: the colour-cycling glow
// props (1487, 1488, 1491, 1502: a body with its shadow and a glowing frame
// tinted through blue, violet and pink), the prop with a part swaying behind
// it (963, the part from sprite 1622), the two-layer prop (1086: frame 1
// under frame 0 and its shadow) and the three circling lights (43: frames 0
// to 2 of sprite 104 added, each pulsing a third of a cycle after the last).
// Each moving family runs on a phase started at random.
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void prop_freeze_glow_phase_create(gml::GMLInstance* self, gml::GMLInstance* other);
void colour_cycle_glow_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void swaying_part_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void two_layer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void three_phase_lights_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::static_props {

// The glow props' layers for their current phase (the phase not advanced).
qwv2::props::PropLayers colour_cycle_glow_layers(gml::GMLInstance* self);
qwv2::props::PropLayers swaying_part_layers(gml::GMLInstance* self);
qwv2::props::PropLayers two_layer_layers(const gml::GMLInstance* self);
qwv2::props::PropLayers three_phase_lights_layers(gml::GMLInstance* self);

}  // namespace qwv2::static_props

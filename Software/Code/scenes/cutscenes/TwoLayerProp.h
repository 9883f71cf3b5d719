// The two-layer prop (object 2229, objExitGuardSetPropD): frame 1 of its
// sprite at half opacity under frame 0, both with its scales, angle and
// blend; only the upper layer follows image_alpha. Its frame plays no part.
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void objExitGuardSetPropD_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::dialogue {

// The two layers in drawing order.
props::PropLayers two_layer_prop_layers(const gml::GMLInstance* self);

}  // namespace qwv2::dialogue

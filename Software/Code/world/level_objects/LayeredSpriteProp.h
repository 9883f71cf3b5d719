// The layered prop 93: its picture is built from fixed frames of its own
// sprite, whatever its current frame: the shadow of frame 0, then frame 1,
// then frame 0 on top.
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void layered_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::level_objects {

qwv2::props::PropLayers layered_prop_layers(const gml::GMLInstance* self);

}  // namespace qwv2::level_objects

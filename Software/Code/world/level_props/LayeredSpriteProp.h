// Props whose picture is built from frames they fix, whatever their current
// frame: the layered prop 93 (the shadow of frame 0, then frame 1, then
// frame 0 on top), the two-frame prop 2281 and the prop 1902 on a frame
// chosen once.
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void layered_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Object 2281: frame 0 at alpha 0.5 under frame 1, no shadow.
void two_frame_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Object 1902: the shadowed draw of a frame chosen once, random(1).
void subimg_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void subimg_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::level_objects {

qwv2::props::PropLayers layered_prop_layers(const gml::GMLInstance* self);
qwv2::props::PropLayers two_frame_layers(const gml::GMLInstance* self);
qwv2::props::PropLayers subimg_prop_layers(gml::GMLInstance* self);

}  // namespace qwv2::level_objects

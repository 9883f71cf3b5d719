// Placed decor props that differ from the plain ones only in how their
// create poses them or how their draw layers their sprite: the half-speed
// prop on a random first frame (199), the slightly tilted prop (1309), the
// prop on a rounded random frame (1307, frames 0 and 4 half as often), the
// four-frame prop (1306), the skewed prop left animating (62), the spun
// prop on any frame (1996), the slow spun prop (86), the prop with sprite
// 1532 over it at half alpha (919) and the prop of three fixed layers (1292).
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void half_speed_anim_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void slight_tilt_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void rounded_frame_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void four_frame_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void skewed_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spun_any_frame_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void slow_anim_spun_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void overlay_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void layered_frame_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::level_objects {

qwv2::props::PropLayers overlay_prop_layers(const gml::GMLInstance* self);
qwv2::props::PropLayers layered_frame_prop_layers(const gml::GMLInstance* self);

}  // namespace qwv2::level_objects

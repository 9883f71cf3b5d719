// Props built from several frames of their sprite (1898, 1920, 1928, 1908,
// 1905, 1921, 1922, 1240), the path walker whose legs are drawn under its
// body (1691), the spun still props (136, 138, 1258, 1438) and the props
// that glint now and then (1560, 1563).
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0; image_angle := random(360); image_index :=
// random(frame count), fractional.
void spun_still_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// One step in 200 on average: a glint within 2 px, tinted yellow to white.
void glinting_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);

void shadowed_second_frame_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void layered_frame_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Also sets image_index := 0.
void stacked_frame_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void double_shadowed_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void vanishing_walker_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

// The layers each draw above makes, in order.
PropLayers shadowed_second_frame_layers(const gml::GMLInstance* self);
PropLayers layered_frame_layers(const gml::GMLInstance* self);
PropLayers stacked_frame_layers(const gml::GMLInstance* self);
PropLayers double_shadowed_layers(const gml::GMLInstance* self);
PropLayers vanishing_walker_layers(const gml::GMLInstance* self);

}  // namespace qwv2::props

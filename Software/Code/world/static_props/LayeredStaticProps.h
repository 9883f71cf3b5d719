// Placed props that draw themselves in layers and never change: the prop
// over a soft additive pool of light (1111), the prop stacking frames 0 and
// 1 (1149), the prop with a faint overlay sprite (1207), the prop over a
// half-transparent copy of the frame two on (1849), and the prop showing
// frame 0 or 1 (1380).
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void light_pool_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void stacked_frames_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void overlay_sprite_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void ghost_frame_plus_two_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void first_or_second_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::static_props {

struct Ellipse {
    double x1, y1, x2, y2, centre;
};
// The light pool under object 1111: 40 px to each side, from 22 above the
// origin to 100 below it, dim pale yellow fading to black.
Ellipse light_pool(const gml::GMLInstance* self);
qwv2::props::PropLayers stacked_frames_layers(const gml::GMLInstance* self);
qwv2::props::PropLayers overlay_sprite_layers(const gml::GMLInstance* self);
qwv2::props::PropLayers ghost_frame_plus_two_layers(const gml::GMLInstance* self);

}  // namespace qwv2::static_props

// Still props told apart by how their frame and angle are chosen at
// creation, or by a faint copy of another frame drawn with them: the
// tilted props (1096, 1097), the props that keep a frame chosen in the room
// (208, 955), the random-phase prop 1388, the random frame-and-angle prop
// 1528, the frame-below-4 prop 1402, the overlaid prop 1422 with the overlay
// it places (1423), and the ghost-frame props 788 and 1445.
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void tilted_frame_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void preset_frame_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void random_phase_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void random_frame_angle_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void frame_below_4_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void overlaid_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void prop_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void ghost_frame_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void ghost_frame_shadow_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::static_props {

qwv2::props::PropLayers prop_overlay_layers(const gml::GMLInstance* self);
// The ghost-frame props: frame 1 at alpha 0.5, then the shadow and the body
// of `frame`.
qwv2::props::PropLayers ghost_frame_layers(const gml::GMLInstance* self, double frame);

}  // namespace qwv2::static_props

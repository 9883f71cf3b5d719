// Decor props whose handlers only prepare or draw them: the still props turned a little from their placed angle on frame
// 0 or 1 (1963, 1972), the shadowed prop with sprite 76 under it while it
// shows sprite 2351 or 2922 (1702), and the still scene figure (1627).
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void two_frame_tilt_create(gml::GMLInstance* self, gml::GMLInstance* other);
void shadowed_overlay_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void still_scene_figure_create(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::static_props {

qwv2::props::PropLayers shadowed_overlay_layers(const gml::GMLInstance* self);

}  // namespace qwv2::static_props

// Three layered draws: the prop 111 (frame 0 flat, frame 1 over it with a
// shadow that falls on frame 0), the legged scene figure 2129 (while it
// shows sprite 2681, legs sprite 2685 at leg_index under it, each with its
// shadow) and the overlaid still prop 1327 (frame 0 with its shadow, then
// sprite 2219 over it at alpha 0.5).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void base_frame_top_shadow_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void legged_scene_figure_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void still_overlaid_draw(gml::GMLInstance* self, gml::GMLInstance* other);

// Least forms of the handlers that scene walkers and figures share: the
// create of the figures with legs (image_speed 0.125, leg_index 0), the
// create of the path walkers (image_speed 0, a new path in path_id) and the
// step of the walkers that vanish at their path's end (turned and animated
// while the path runs; at its end the path is ended, the walker faces down
// on frame 0 and is destroyed).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_figure_legs_create(gml::GMLInstance* self, gml::GMLInstance* other);
void path_walker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void vanishing_path_walker_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The obstacle draw layer (objObstacleDrawLayer, 2310), made by the floor
// decal controller: it draws the tall and the wide obstacles (682, 683),
// whose own draws are empty, each over a drop shadow, and over every one
// still on frame 0 a thin streak that darkens it and slides with the
// camera's height.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void obstacle_draw_layer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The streak's texture offset for a view top: a tenth of it, brought under
// 31 by steps of 31 (a negative one is left as it is).
double obstacle_streak_offset(double viewTop);

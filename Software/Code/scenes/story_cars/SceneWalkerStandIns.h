// The least form of the create that the legged scene figures share
// (image_speed 0.125, leg_index 0).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_figure_legs_create(gml::GMLInstance* self, gml::GMLInstance* other);

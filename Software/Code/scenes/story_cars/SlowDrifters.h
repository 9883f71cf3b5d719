// The slow drifters (objSlowDrifterA, object 1906, and objSlowDrifterB,
// object 1927), which share every handler: each drifts at 0.1 along a random
// diagonal, reverses an axis when a solid instance lies three steps of motion
// ahead on it, and is drawn at an angle of its own (draw_angle) that creeps
// 0.05 degrees a step toward a slight tilt with its horizontal motion, over a
// faint black copy at the same place.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void slow_drifter_create(gml::GMLInstance* self, gml::GMLInstance* other);
void slow_drifter_step(gml::GMLInstance* self, gml::GMLInstance* other);
void slow_drifter_draw(gml::GMLInstance* self, gml::GMLInstance* other);

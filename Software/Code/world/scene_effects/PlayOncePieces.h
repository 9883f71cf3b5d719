// Two one-line steps: the dropped gear (objDroppedGear, object 707) plays
// frames 0 to 3 once at 0.2 a step and rests on the last; the toggle wall
// (objToggleWall, 824) blocks exactly while it is shown (solid := visible).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void dropped_gear_step(gml::GMLInstance* self, gml::GMLInstance* other);
void toggle_wall_step(gml::GMLInstance* self, gml::GMLInstance* other);

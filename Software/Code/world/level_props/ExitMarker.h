// The exit marker (objExitMarker, 709): placed at a level room's edges, it
// draws an arrow at the matching edge of the view, level with itself and
// bobbing, once no enemy (standing or knocked down) is left. An active
// marker shows the "go" arrow, one the player came in by or in a room seen
// before the spent one; its own sprite is never drawn.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void exit_marker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void exit_marker_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void exit_marker_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::level_objects {

// The side of the view a marker at (x, y) points to, which is also the
// arrow's frame: 0 right, 1 top, 2 left, 3 bottom (the later test wins).
int exit_marker_side(double x, double y, double roomWidth, double roomHeight);

}  // namespace qwv2::level_objects

// The arrow marker (2297) that pulses and bobs arrows on the axes its
// offsets name; the respawn placeholder (1416) that creates the enemy it
// stands for when alarm 0 fires; the gore burst props (1871-1873) that
// spray hit particles and four gore pieces when they are made.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// phase, offset_x, offset_y := 0.
void arrow_marker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void arrow_marker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The stored enemy created again with its direction, sprite and (objects
// 183, 184, 186) ammunition, then the placeholder destroyed. With no room
// for the enemy nothing is written and the placeholder tries again in the
// next step.
void respawn_placeholder_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void gore_burst_create(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

struct ArrowMarkerDraw {
    double glow;
    // Frames of sprite 286, -1 for an axis without an arrow, and the arrows'
    // shift from the marker's position.
    double horizontalFrame, verticalFrame, shift;
};
// What a draw with the given phase (before it advances) shows.
ArrowMarkerDraw arrow_marker_layout(double phase, double offsetX, double offsetY);

}  // namespace qwv2::props

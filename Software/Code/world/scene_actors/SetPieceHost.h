// The host of room 224's armed set piece (object 1915): it waits for the
// player in the entry strip, takes its weapon and control, walks it up to
// (480, 232), talks, brings in the armed characters left of x 480 and then
// those right of it (the camera on the first of each group for 220 steps),
// says its last line and, once it is dismissed, has everyone open fire.
// A group without an armed character is shown for its 220 steps with the
// camera at the midpoint. While it talks before a group comes in, it plans
// that group's routes ahead, one a step (GroupRoutesAhead).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// Strictly inside the strip x 456..496 above y 432.
bool in_set_piece_strip(double x, double y);

}  // namespace qwv2::level_objects

void set_piece_host_create(gml::GMLInstance* self, gml::GMLInstance* other);
void set_piece_host_step(gml::GMLInstance* self, gml::GMLInstance* other);

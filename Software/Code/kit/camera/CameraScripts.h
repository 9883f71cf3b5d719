// The scripts that move and turn the game camera (view 0 of the room): ease
// toward a point each step with a slight tilt, jump onto a point, and
// whether the player's room start centres the camera. In hard mode the
// picture is turned by half a turn, except in the rooms shown upright.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// No result. Sets the caller's camera_step, camera_step_direction,
// camera_tilt_distance and camera_tilt_direction.
gml::GMLValue* camera_follow_point(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* x, const gml::GMLValue* y);
// No result.
gml::GMLValue* camera_centre_on_point(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                      const gml::GMLValue* x, const gml::GMLValue* y);
// 1, or 0 in the rooms whose camera is not centred on the player at room start.
gml::GMLValue* room_centres_camera(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// Moves view 0 the fraction of the way from its centre toward (x, y) and
// keeps the move's length and direction in the caller's camera_step and
// camera_step_direction.
void camera_step_toward(gml::GMLInstance* self, double x, double y, double fraction);
// Whether the current room is one of the eleven shown upright in both
// modes (no hard-mode half turn, no mirrored mouse look).
bool in_upright_room();

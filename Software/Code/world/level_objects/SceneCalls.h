// The calls the scripted scenes of this folder make every step: whether a
// dialogue part runs, starting one, and the camera's ease toward a point.
// Kept small and local; each call is the script it names.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// Whether an objDialogueController exists.
bool dialogue_running();
// dialogue_start with the part number.
void start_part(gml::GMLInstance* self, double part);
// camera_follow_point toward (x, y).
void follow_point(gml::GMLInstance* self, double x, double y);

}  // namespace qwv2::level_objects

// The dialogue start the scripted scenes of this folder call (the kit's
// conversation pieces cannot reach the dialogue feature; whether a dialogue
// runs and the camera's ease are the kit's `dialogue_running` and
// `pull_camera`).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// dialogue_start with the part number.
void start_part(gml::GMLInstance* self, double part);

}  // namespace qwv2::level_objects

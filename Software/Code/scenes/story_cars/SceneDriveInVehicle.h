// The drive-in vehicle (objSceneDriveInVehicle, object 1941): it opens a
// story-scene room without a playable character by driving in rightward with
// the camera on it, braking in the right half of the room; once stopped it
// makes playable character 763, walks it down out of the vehicle a pixel a
// step and hands it the controls as soon as it is clear. A hidden body made
// at its starting point stands in for the player until then.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneDriveInVehicle_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneDriveInVehicle_Step(gml::GMLInstance* self, gml::GMLInstance* other);

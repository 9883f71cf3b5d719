// objCameraPinnedSceneDouble (object 998): holds the camera in its scene room
// while the room's scene controller (objRunSceneController, 999) moves it and
// sets its frames: every step the camera's top-left corner goes to (0, 0) and
// the room's camera-angle table runs. Its create is the shared still create;
// its draw is the runtime's default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// camera_left = 0, camera_top = 0, then room_camera_angle_table.
void objCameraPinnedSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// The conversation host that steers the camera by speaker
// (objSceneSpeakerCameraHost, object 1600): from the room's start it holds
// every player instance facing left, runs dialogues 0 to 9 and, while a
// line shows, points the camera to its own left or right side or at the
// player as the dialogue controller's cue sprite says; after the tenth it
// releases the first player.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneSpeakerCameraHost_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneSpeakerCameraHost_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// objDriveScenePlayer (object 1060), the scene-room player character of the
// drive scene: the vehicle drives in from the left over a scrolling road,
// overtakes the screen, falls back and settles at a third of the room; eight
// dialogues play, with the music cue of the first one and the switch to the
// second look when it ends; then the level controller leaves for room 102.
// Its other events are objPlayerParent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The scene's start values, 18 pixels a step in from x = -1800.
void objDriveScenePlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Streaks, the first track, exhaust or traffic, the approach, the wander,
// the dialogues and the exit request.
void objDriveScenePlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow, the vehicle, the edge glow of the first road and the white flash.
void objDriveScenePlayer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

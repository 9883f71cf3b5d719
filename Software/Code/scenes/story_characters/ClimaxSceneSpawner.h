// The least form of objClimaxSceneSpawner (object 282, catalogued as
// objCarWaitingCharacter): once the scene's event has happened
// (scene_event_flag 1) its room start puts the climax scene in its place,
// opens object 281 (frame 1, not solid) and lowers object 274 to depth 3.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objClimaxSceneSpawner_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);

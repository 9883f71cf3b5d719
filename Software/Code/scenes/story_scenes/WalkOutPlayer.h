// objWalkOutPlayer (object 2126), the player character of the walk-out
// scene: once the scene character sets its state to 1 it waits 60 steps,
// plays its frames 0 to 5 (the nearest prop A to frame 0, the props B it
// touches pushed left), turns and walks left to x 48, turns and walks down
// out of the room, names the next scene and asks for a faded change to room
// 5; the followers walk out 30 steps after it reached x 48. Its other
// events are objPlayerParent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWalkOutPlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The six blocks of the scene; a level controller the room lacks skips
// what reads it.
void objWalkOutPlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The legs under the walking body, then the body, each after its shadow.
void objWalkOutPlayer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

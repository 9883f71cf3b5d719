// objSceneEndTrigger (object 1120): once the scene's event has happened
// (scene_event_flag) and the player has gone down past y 360, every step it
// takes the player over (sprite 1945 in place of 1786, its frames), turns
// the characters toward itself, holds the camera on itself and keeps the
// level controller's leave toward room 5 running with "\Velvetizer.mp3", room
// 14 (329 when the view is turned) as the level room and "EXECUTION",
// "EIGHTH SCENE" as the next scene's title and number.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Nothing while the flag is 0, halted is not 0 or the player is at y 360
// or above it.
void objSceneEndTrigger_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// The scene use spot (objSceneUseSpot, object 1989) of story rooms 246 to
// 249: the interact press while the player stands at it starts the room's
// use (the player put in place, its use animation played, the spot's own
// sprite changed), and its step plays the use out by room: dialogue 1 of
// room 246, dialogues 0 to 9 of room 247 and then the closing toward room
// 250, the player handed over to object 2008 in room 248, and the ending
// of room 249 toward the title card of the next scene. In room 246 it also
// walks the player out toward room 78 once the talk spot has been used. A
// bobbing marker shows while a use is possible. Writes to the player,
// object 1048, the game controller or the talk spot do nothing when that
// instance is missing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneUseSpot_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneUseSpot_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneUseSpot_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneUseSpot_Step(gml::GMLInstance* self, gml::GMLInstance* other);

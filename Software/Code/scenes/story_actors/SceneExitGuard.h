// The scene exit guard (objSceneExitGuard, object 2230) and its set of
// props (824, 2227, 2228, 2229, 2231): hidden and passable while the level
// cannot be left, shown and solid (2228 shown only) when a room starts with
// the exit open. A player lower than 16 pixels above it is turned to, the
// camera held halfway between them, disarmed once and talked to through
// dialogues 0 to 3, then handed back; its frame rises to 6 during the last
// three dialogues and falls back to 0 afterwards.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneExitGuard_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneExitGuard_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneExitGuard_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// The scene conversation director (objSceneConversationDirector, object
// 1112): it takes control from every player instance at its create,
// centres the camera on itself, waits 25 steps, runs dialogues 0 to 9 with
// the camera on whichever standing character the game controller's cue
// names (24 px to its side, mirrored while the view is turned) and gives
// the first player control back after the tenth.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneConversationDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneConversationDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);

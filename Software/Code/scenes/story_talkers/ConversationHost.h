// The scene conversation host (objSceneConversationHost, object 262): it
// centres the camera on itself, holds the player through a pause of 30
// steps, runs dialogues 0 to 9 whenever no location title card and no
// dialogue is on screen, eases the camera toward a framing of itself that
// the game controller's cue sprite shifts sideways while a dialogue runs,
// and gives control back once, after the tenth.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneConversationHost_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneConversationHost_Step(gml::GMLInstance* self, gml::GMLInstance* other);

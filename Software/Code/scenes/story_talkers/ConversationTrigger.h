// The scene conversation trigger (objSceneConversationTrigger, object
// 1612): until the talk begins it bobs a marker 24 px below its prop
// (object 258); a player strictly inside 380 < x < 480, 42 < y < 130 is
// held facing the prop through dialogues 0 to 11, the camera following the
// speaker the dialogue controller's cue names; then the arrival car is
// parked with its door shut, control comes back and the level exit opens.
// Its create is the effects' shared one (scene_state and aim_direction 0).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneConversationTrigger_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneConversationTrigger_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

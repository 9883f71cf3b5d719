// The wake-up scene director (objWakeUpSceneDirector, object 1042): it
// scrolls the view up to the room's top, runs dialogues 0 to 16 among the
// three talkers with the camera on whoever a dialogue belongs to (one
// table row per state), changes their sprites and sets loose props sliding
// between dialogues, then brightens the sleeper, raises it, walks it right
// and down and replaces it by the playable character 1048. A state whose
// talker or sleeper is missing waits for it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWakeUpSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objWakeUpSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// The character handover talker (objCharacterHandoverTalker, object 2092):
// when the playable character 763 (not any other) stands strictly inside
// y < 408, 256 < x < 384 it is held, the room the level goes on to is set
// on the room-start controller and dialogues 0 to 4 run with the camera
// between the two; the camera then rests 100 steps on the waiting figure,
// dialogue 5 runs, and every player is removed while each waiting figure
// becomes the playable character 1347 and the swinging doors open.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCharacterHandoverTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterHandoverTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);

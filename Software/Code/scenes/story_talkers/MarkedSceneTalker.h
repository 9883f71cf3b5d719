// The marked scene talker (objMarkedSceneTalker, object 1939): a bobbing
// marker beside it until its talk begins; until the last dialogue has
// started it pulls the camera 16 px to its side; a player strictly inside
// 300 < x < 336, 144 < y < 184 is held, faced toward it and given dialogues
// 0 to 5; afterwards control comes back whenever no dialogue shows. It
// animates at 0.1 only while its own cue sprite shows.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMarkedSceneTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMarkedSceneTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objMarkedSceneTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

// The approaching talker (objApproachingTalker, object 1615): it walks up
// the room toward the scene's player figure (object 1614) until 32 px
// below it, turns toward it through a pause of 30 steps, holds dialogues 0
// to 13 with the camera 64 px to its right (the figure turning toward it
// late in the talk), and then replaces every figure by the playable
// character 1347, resets the level's points and opens the exit. It draws
// its legs (sprite 76, frame step_cycle) under its body.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objApproachingTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objApproachingTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objApproachingTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

// The scene cue director (objSceneCueDirector, object 1850): it keeps the
// camera on the room's walking player character (object 1851) and, once
// the usable object (1848) has shown its cue sprite 3214 for 40 steps more,
// creates the follow-up controller (1852) at (208, 272), once.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneCueDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneCueDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);

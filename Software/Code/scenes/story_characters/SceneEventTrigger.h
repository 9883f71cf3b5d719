// The least form of objSceneEventTrigger (object 1109, catalogued as
// objSceneDropOffCar): its frame rises by 0.15 a step, and once it has
// reached 12 the scene's event has happened (scene_event_flag 1).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneEventTrigger_Step(gml::GMLInstance* self, gml::GMLInstance* other);

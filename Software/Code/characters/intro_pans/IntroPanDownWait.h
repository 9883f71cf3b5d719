// objIntroPanDownWait (2069): animates all the time (0.1 a step), pans the
// camera down one pixel a step to a top edge of 180 or more, waits 180
// steps, then cues the scene's title card.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objIntroPanDownWait_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objIntroPanDownWait_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// objIntroPanDown (2060): in every step of its life the camera's top edge
// rises by one while below 122; meanwhile it waits 480 steps from its first,
// plays the first objIntroAnimatedProp on to frame 8 (0.15 a step) and then
// cues the scene's title card. Without the prop the cue follows the wait.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objIntroPanDown_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objIntroPanDown_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// objIntroPanLeftAnimate (2065): pans the camera left one pixel a step to
// a left edge of 0 or less, then plays its own sprite by hand to frame 18,
// then cues the scene's title card.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objIntroPanLeftAnimate_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objIntroPanLeftAnimate_Step(gml::GMLInstance* self, gml::GMLInstance* other);

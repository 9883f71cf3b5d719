// objIntroPanLeft (2064): animates its sprite (0.15 a frame) while it pans
// the camera's left edge one pixel a step down to -100, waits 120 steps,
// then swaps sprite 3442 for 3523 and plays that by hand to frame 4 while
// the first objShovedProp moves right a quarter pixel a step, and cues the
// scene's title card.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objIntroPanLeft_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objIntroPanLeft_Step(gml::GMLInstance* self, gml::GMLInstance* other);

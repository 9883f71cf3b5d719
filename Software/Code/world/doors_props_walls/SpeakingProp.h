// The prop that animates while its speaker talks (object 1046): at 0.1 a
// step while a dialogue runs and the line's speaker is sprite 3357, at rest
// on its first frame otherwise (also without a game controller).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void speaking_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);

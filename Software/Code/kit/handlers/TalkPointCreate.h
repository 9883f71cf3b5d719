// The create that the next-scene talk trigger and talk points 855 and 863
// share: frames at 0.15, not yet triggered, the marker's phase at 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0.15, triggered = 0, wave = 0.
void talk_point_create(gml::GMLInstance* self, gml::GMLInstance* other);

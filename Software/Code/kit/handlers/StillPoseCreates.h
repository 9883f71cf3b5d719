// The create handlers that many level objects share: the animation stopped
// and a random still pose, a whole frame below 5, 3 or 2, or a random angle
// with the frame left as it is.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void create_still_frame5_handler(gml::GMLInstance* self, gml::GMLInstance* other);
void create_still_frame3_handler(gml::GMLInstance* self, gml::GMLInstance* other);
void create_still_frame2_handler(gml::GMLInstance* self, gml::GMLInstance* other);
void create_still_random_angle_handler(gml::GMLInstance* self, gml::GMLInstance* other);

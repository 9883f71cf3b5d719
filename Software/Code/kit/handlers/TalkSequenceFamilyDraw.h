// The draw the talk-sequence family shares: the talker's shadow and sprite
// and, while its `active` is 0, the talk prompt marker bobbing 16 pixels in
// front of it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The shadow, the sprite, then (while waiting to be addressed) frame
// round(image_angle / 90) + 1 of the marker at 16 + lengthdir_x(2, wave)
// pixels toward image_angle - 90, and wave += 4.
void talk_sequence_family_draw(gml::GMLInstance* self, gml::GMLInstance* other);

// The shadowed draws that most placed objects share: the instance's sprite
// at its frame, shifted right and down, in black at alpha 0.5 whatever its
// own alpha, then the sprite at its own position with its blend and alpha;
// both with its scales and angle, so a mirrored or turned sprite casts a
// mirrored, turned shadow. Props shift the shadow by one pixel, doors by two
// right and three down.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void draw_self_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance* other);
void draw_door_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance* other);

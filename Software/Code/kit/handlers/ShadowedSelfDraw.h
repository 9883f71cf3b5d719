// The shadowed draw that most placed objects share: the instance's sprite at
// its frame one pixel right and down in black at alpha 0.5, then the sprite
// at its own position with its blend and alpha, both with its scales and
// angle. Its least form: the shadow and the sprite, nothing more.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void draw_self_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance* other);

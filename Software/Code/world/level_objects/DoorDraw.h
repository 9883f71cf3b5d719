// Handlers that every swinging door kind shares with the level objects: the
// door draw (a black half-alpha shadow 2 pixels right and 3 down, then the
// sprite, both turned by image_angle) and the create of the plain door 129.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void door_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Object 129: at rest, not pushed, its hinge 5 pixels right.
void plain_door_c_create(gml::GMLInstance* self, gml::GMLInstance* other);

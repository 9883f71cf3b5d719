// The create of the plain door 129 (its draw is the doors' shadowed draw).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Object 129: at rest, not pushed, its hinge 5 pixels right, and the solid
// flag it starts with kept in start_solid.
void plain_door_c_create(gml::GMLInstance* self, gml::GMLInstance* other);

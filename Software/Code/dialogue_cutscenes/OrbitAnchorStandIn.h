// The least form of objOrbitAnchor (object 1025): its create makes one
// objOrbitingSprite at its own position, keeps the new instance's id and
// makes itself the new instance's target, so that the sprite circles it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void orbit_anchor_stand_in_create(gml::GMLInstance* self, gml::GMLInstance* other);

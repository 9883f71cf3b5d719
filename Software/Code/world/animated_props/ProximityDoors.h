// Doors that open by themselves when the player or the nearest enemy comes
// within 64 px of a point 32 px right of the door's origin, and close when
// nobody is near: the frame steps by half a frame a step up to the last
// open frame (9 for 782 and 1695, 20 for 988) and back to 0. The enemy is
// the one nearest to the origin, not to the reach point.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Last open frame 9.
void proximity_door_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Last open frame 20.
void proximity_door_slow_step(gml::GMLInstance* self, gml::GMLInstance* other);

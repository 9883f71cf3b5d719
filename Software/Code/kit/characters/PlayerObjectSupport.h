// Small reads and writes that the player-side objects share: the built-in
// persistent (written through its setter, so the runtime's record follows),
// an object's instance count and the level controller's pending room change.
#pragma once

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

double persistent_of(gml::GMLInstance* self);
void set_persistent(gml::GMLInstance* self, double value);
// instance_number of the object (its descendants included).
double instance_count(catalogue::ObjectId object);
// The first level controller's room_change_pending (0 without a controller).
double room_change_pending();

}  // namespace qwv2::player

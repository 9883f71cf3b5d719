// Least form of the arrival vehicle (object 1074) of the two character
// choice rooms, until its own scene comes: once it has stopped and 20 more
// steps have passed, it gives way to the scene-opening actor (which takes
// over its angle) and the character select, at its own spot. It does
// nothing in other rooms.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objArrivalVehicle_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objArrivalVehicle_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// The least form of the light spot objLightSpot (object 321), which the
// lighting overlay scatters over its room and the scene's player character
// works on: it moves by the runtime's speed and direction, turns back into
// the room at every edge, and now and then takes a new random direction.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Beyond the left or right edge its horizontal speed points back inward,
// likewise vertically; when round(random(40)) = 2 its direction becomes
// random(360).
void objLightSpot_Step(gml::GMLInstance* self, gml::GMLInstance* other);

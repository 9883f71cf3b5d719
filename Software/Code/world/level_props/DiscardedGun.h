// The least form of the gun the gun-discarding character tosses to its
// second side, or alone (objDiscardedGun, object 1227): as the first-side
// gun (friction 0.15), and tossed while enemies or knocked-down enemies
// remain it scores 1000 points with a pop-up 24 pixels above it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objDiscardedGun_Create(gml::GMLInstance* self, gml::GMLInstance* other);

// Least form of the fragment flung from a victim, until the results
// subsystem's own: for the victim objects that shed one, an objFlungFragment
// at the victim flung in a random direction at 2.5 with a random angle, in
// the fragment's own sprite.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the victim; object the victim object that decides whether one flies.
void spawn_victim_fragment(gml::GMLInstance* self, double object);

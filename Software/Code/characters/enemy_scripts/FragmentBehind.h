// The fragment a special kind throws out of its back as it dies: one
// objFlungFragment 22 pixels behind the enemy, flying away from it at 2.5,
// spun to a random angle, showing the sprite of the victim kind given (a
// kind without a row leaves the sprite the fragment's create gave it).
// Self is the enemy; its new_fragment keeps the fragment's id.
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

void spawn_fragment_behind(gml::GMLInstance* self, int32_t victim);

// The fragment sprite of a victim kind, -1 for a kind without a row.
double fragment_sprite_of(int32_t victim);

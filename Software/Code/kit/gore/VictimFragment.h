// The small piece thrown off certain victims as they are struck down: one
// objFlungFragment next to the caller, flying roughly the way the caller's
// last created instance (the body, effect or reaction) points, in the
// victim kind's fragment sprite.
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

// Self is the caller (its x, y and last_created are read, the fragment's id
// is left in its flung_fragment); other is not read. The kind is a victim
// object: the faction parents 935, 1535 and 673, objects 937, 698, 704,
// 2200 and 324; any other value makes nothing. The fragment starts 22
// pixels along last_created's direction, flies at that direction - 10 +
// random(20) at 2.5, turned random(360).
void spawn_victim_fragment(gml::GMLInstance* self, gml::GMLInstance* other, double kind);

namespace qwv2::results {

// The fragment sprite constant of a victim kind, 0 for none.
int32_t victim_fragment_sprite(double kind);

}  // namespace qwv2::results

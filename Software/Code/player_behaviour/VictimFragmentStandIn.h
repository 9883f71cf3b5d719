// The least form of spawn_victim_fragment, until the results' own: for the
// factions and kinds that have a fragment sprite (objects 935, 1535, 673,
// 937, 698, 704, 2200, 324) one objFlungFragment at the victim, flung in a
// random direction at speed 2.5, turned at random, in that sprite; other
// values make nothing.
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the victim; other is not read.
void spawn_victim_fragment(gml::GMLInstance* self, gml::GMLInstance* other, int32_t faction);

// The one-way barriers. Each step a barrier is solid while the player stands
// on the side it guards and never while the player overlaps it, so a player
// who got inside is not trapped; the comparisons are strict, so a player
// level with it never finds it solid. Without a player it is not solid.
// The sideways barrier (object 302, one_way above 0: solid while the player
// is to its right; below 0: to its left) goes once the room's sequence is
// done. The up-and-down barrier (object 303, block_side above 0: solid while
// the player is below it; below 0: above it) goes once the objective is
// done, except in rooms 195 and 363, where it stays and marks itself
// triggered.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void one_way_barrier_step(gml::GMLInstance* self, gml::GMLInstance* other);
void vertical_barrier_step(gml::GMLInstance* self, gml::GMLInstance* other);

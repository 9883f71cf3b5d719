// The step the gore pieces (1183, 1184, 1185) share: a piece spins by twice
// its speed in its own sense, paints two blood drops a step into the floor
// decal controller's floor surface while it slides, and holds its bake
// countdown at 3 while a blood pool is still spreading, so that it is baked
// over the pool rather than under it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void gore_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);

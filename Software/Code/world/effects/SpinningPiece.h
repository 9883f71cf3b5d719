// The loose piece a dying character loses (objSpinningPiece): it lies in
// frame 1 or 0 (at random when it starts at frame 0), slides to a stop with
// friction 0.2 and spins while it slides (its step is the weapons' spin).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSpinningPiece_Create(gml::GMLInstance* self, gml::GMLInstance* other);

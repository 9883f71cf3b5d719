// The step the spinning fragments share: the fragment turns by six degrees
// per pixel of speed each step, the way its `spin_dir` (-1 or 1) says, and
// stops turning when it stops.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void fragment_spin_step(gml::GMLInstance* self, gml::GMLInstance* other);

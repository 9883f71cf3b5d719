// The spinning fragment (objSpinningFragment, 1157) that breaking things
// throw off: a random look and spin sense at its creation, a turn of six
// degrees per pixel of speed each step (the
// fragments' shared step of the kit); the speed flash layer of the floor
// decal controller draws it (its own draw is empty) against `top_speed`,
// which starts at 1 so the layer never divides by 0.
#pragma once

#include "Software/Code/kit/handlers/FragmentSpin.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void spinning_fragment_create(gml::GMLInstance* self, gml::GMLInstance* other);

// Least forms of the two particle kinds of the ring burst, until their own:
// a ring particle animates at 0.3 to 0.4 frames a step, slows with friction
// 0.05 and is gone at the end of its animation; a speck shows a random
// frame every step and is gone when its lifetime (below 30 steps) runs out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objRingBurstParticle_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objRingBurstSpeck_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objRingBurstSpeck_Step(gml::GMLInstance* self, gml::GMLInstance* other);

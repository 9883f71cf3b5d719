// The glint (object 1158): a short flash turned at random and scaled 0.5 to
// 1, which plays its frames by hand at 0.8 to 1 a step, flickers at a random
// alpha every step and is gone once its frame reaches 8.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void glint_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glint_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The fragments the devices throw: the debris of the large pair (1166,
// 1168) and the shard (1172) start still on a random frame of their sprite,
// the quarter pieces (1169, 1170) on the frame their device gives them;
// all turn a random way by random(360), slow by friction 0.2 and spin with
// their speed (the shared fragment step).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void device_debris_create(gml::GMLInstance* self, gml::GMLInstance* other);
void device_quarter_create(gml::GMLInstance* self, gml::GMLInstance* other);

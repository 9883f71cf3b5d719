// The common enemy kind: it creeps along the walls while idle, runs at the
// player once it sees it, follows a grid path while the player is hidden,
// and when it reaches the player runs the character reaction and removes
// itself.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

GMLValue* common_kind_create(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* common_kind_step(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* common_kind_approach(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x,
                               const GMLValue* y, const GMLValue* spare, const GMLValue* sight);

void common_kind_create(GMLInstance* self);
void common_kind_step(GMLInstance* self);
void common_kind_approach(GMLInstance* self, double x, double y);

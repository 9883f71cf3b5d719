// Whether a gunshot can alert an enemy: the kinds that stand guard or sit
// idle by design, and the enemies shown with sprite 207, are never sent.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the enemy. 0 when its object is one of the 19 kinds that are never
// alerted or its sprite is sprite 207, else 1.
gml::GMLValue* enemy_is_alertable(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
bool enemy_is_alertable(const gml::GMLInstance* self);

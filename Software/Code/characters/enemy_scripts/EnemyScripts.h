// The enemy behaviour scripts that the shared chase scripts call. The
// create script and the path scripts are built as far as the chase needs
// them.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

// The create script of the pathing enemies: their chase variables, their
// own open path and their home point at the creation position.
void enemy_pathing_create(GMLInstance* self);

GMLValue* enemy_pathing_create(GMLValue* result, GMLInstance* self, GMLInstance* other);

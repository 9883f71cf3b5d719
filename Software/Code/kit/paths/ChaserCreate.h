// The create script of the chasers that walk the grid paths and sight
// lines of this folder: the chase variables those helpers read, set up as
// the chase needs them.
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

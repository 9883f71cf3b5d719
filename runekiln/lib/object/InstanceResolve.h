// Turning script values into objects and instances.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLObject;
class GMLInstance;

// The object named by the value's scalar view truncated, made on first use;
// null when no object has that index.
GMLObject* value_to_object(const GMLValue* value);

// n = the scalar view truncated. n of 100000 and more (and every negative n):
// the script record registered under that id, also while it is destroyed
// or deactivated and not yet freed; otherwise the first instance of object
// n. Null when nothing is named.
GMLInstance* value_to_instance(const GMLValue* value);

// Number of objects of the game data (0 while no resource data is loaded).
int32_t object_count();

}  // namespace gml

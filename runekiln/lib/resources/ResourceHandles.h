// How the resource built-ins turn a script value into a resource index: the
// value truncated is looked up in the handle pool of its kind, and the entry
// there (when the position is inside the pool and has one) names the
// resource. A value that names no entry resolves to -1.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

int32_t resolve_sprite(const GMLValue* value);
int32_t resolve_background(const GMLValue* value);
int32_t resolve_sound(const GMLValue* value);
int32_t resolve_room(const GMLValue* value);

}  // namespace gml

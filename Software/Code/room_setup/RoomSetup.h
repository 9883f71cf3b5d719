// The per-room set-up that the level controller runs at the end of every
// end step. The rooms' own set-up is built with the rooms that need it;
// until then no room has any.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the level controller.
gml::GMLValue* room_setup(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

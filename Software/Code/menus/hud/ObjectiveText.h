// The short objective the HUD's ammunition panel shows instead of a count:
// where to go or what to fetch, from the marker objects and characters
// present and the current room.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// A string, computed afresh on every call; reads nothing of the caller.
gml::GMLValue* objective_text(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

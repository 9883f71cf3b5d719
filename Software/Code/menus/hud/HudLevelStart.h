// The level's extra effect layer: in twelve rooms the game controller's
// creation places the swaying-bands overlay (object 1738) where the
// controller stands.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the game controller. Creates at most one overlay;
// its create event has run when the call returns.
gml::GMLValue* hud_level_start(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

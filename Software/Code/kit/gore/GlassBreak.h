// A sliding corpse smashes the intact glass panes it overlaps: each pane
// shows its broken frame, one of the two breaking sounds plays, and 64
// shards (and about half as many crumbs) fly off along the pane in the
// corpse's direction of travel.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// No arguments, no result; self is the corpse. global.scratch_id holds the
// corpse's id from the first overlap on.
gml::GMLValue* corpse_break_glass(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

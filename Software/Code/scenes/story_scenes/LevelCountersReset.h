// level_counters_reset: the static overlay's counters of the calling
// instance back to their start (run by the level controller's create and
// by the conversation scene with the static-noise opening).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The caller's static_x, static_y and static_frame := 0, static_hold := 3,
// static_time := 0. No result.
gml::GMLValue* level_counters_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// Achievement 11: the three levels of its set each left by their car. The
// marks are kept in the progress file "\achievements\achievement11".
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// In rooms 69, 131 and 133 (315, 358 and 360 in the hard mode) only: marks
// the room's entry of achievement11_marks (0, 1 and 2) with 1, unlocks
// achievement 11 once all three are non-zero and rewrites the marks' file,
// with the caller's loop_index and save_file as counter and handle. No
// result; elsewhere nothing.
gml::GMLValue* achievement11_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

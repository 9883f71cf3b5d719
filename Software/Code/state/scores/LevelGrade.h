// The letter grade of a finished level: its score against the level's
// score target.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Writes the caller's score_ratio (the sum of the seven score parts over
// the current level's target; 1 when that target is 0 or less) and returns
// the grade text, "S" down to "F".
gml::GMLValue* level_grade(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

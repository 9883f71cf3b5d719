// The check of the achievement for the score targets, run when a level's
// grade is shown.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Awards achievement 3 when every one of the 27 levels has a normal-mode high
// score of at least 0.7 of its target; the caller's flag and i are its scratch.
gml::GMLValue* score_target_achievement_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

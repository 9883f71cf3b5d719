// Achievement 3: a normal-difficulty high score of at least 70 percent of
// the level's score target in every one of the 27 levels.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Examines all 27 levels (high_scores against level_score_targets, with the
// script language's less-than) and unlocks achievement 3 when none fails;
// uses the caller's flag (1 while every level passes) and i (27 after the
// call) as scratch.
gml::GMLValue* score_target_achievement_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

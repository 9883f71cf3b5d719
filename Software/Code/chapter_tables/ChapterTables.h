// The chapter tables as the level jump uses them: selecting the chapter,
// scene, music and score-target data of a level. The tables themselves
// belong to the film intro, credits and chapter tables subsystem.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Runs the chapter table chosen by a script global for the level (mode 0).
void chapter_info_select(gml::GMLInstance* self, gml::GMLInstance* other, const gml::GMLValue* level,
                         const gml::GMLValue* mode);

// Fills global.level_score_targets, one score target per level.
gml::GMLValue* level_score_targets_init(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// The credits' phases, one step each: the entry's slide, hold and leave,
// and the last phase's fade of the music and the bars.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"

namespace qwv2::end_credits {

// The letterbox bars grow by a third of a pixel a step.
inline constexpr double kBarGrowth = 1.0 / 3.0;

// The entry's state for this step: its slide in, hold and slide out, and,
// once the last entry has been held, the last phase.
void entry_step(gml::GMLInstance* self, gml::GMLInstance* other, double viewWidth);

}  // namespace qwv2::end_credits

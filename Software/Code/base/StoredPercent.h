// A setting the game holds as a fraction (a volume, the mouse sensitivity:
// 0.58) and its file as a whole percent (58). The percent is the nearest
// one: 0.58 * 100 falls just short of 58, and a truncation would write 57
// back over a stored 58 at every save that changed nothing.
#pragma once

#include <cmath>
#include <cstdint>

#include "runekiln/lib/builtins/Truncate.h"

// The percent a fraction is stored as; a NaN or a fraction far out of range
// gives -2147483648, which no reader takes.
inline int32_t stored_percent(double fraction) { return gml::truncate_to_int32(std::round(fraction * 100.0)); }

// The achievement hub: every achievement is awarded through it. The flag
// is set and saved, a notice is shown and the platform is told.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Awards achievement n (0 to 28; a fraction counts as its whole part). A
// flag still 0 becomes 1: a notice (objAchievementNamesDisplay, its id in the
// caller's last_created) shows n, the award for holding 1 to 28 is checked
// and the flag file is rewritten. Every award in range, a repeated one too,
// is reported to the platform. A number outside 0 to 28 does nothing.
gml::GMLValue* achievement_unlock(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* number);

// Awards achievement 0 when 1 to 28 are all held; counts in the caller's i.
void achievement_all_check(gml::GMLInstance* self, gml::GMLInstance* other);

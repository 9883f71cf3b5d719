// The achievement award hub as the progress files call it. The pop-up and
// the achievement checks belong to the level-results subsystem.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Awards achievement n (0 to 28): a flag still 0 becomes 1 and the flag
// file is rewritten; the achievement is then reported to the platform.
gml::GMLValue* achievement_unlock(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* number);

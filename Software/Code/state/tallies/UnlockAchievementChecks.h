// Achievements 5 to 8: every mask, weapon, character or style unlocked. The
// unlock screens run them at their reveal, with the screen as the caller.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Each sets the caller's check_flag to 1, clears it for an entry of its
// unlock flags that is 0 (counting in the caller's i) and unlocks its
// achievement when it is still 1: 5 for the four masks, 6 for the five
// weapons, 7 for the three characters, 8 for the three styles. No result.
gml::GMLValue* achievement5_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* achievement6_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* achievement7_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* achievement8_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

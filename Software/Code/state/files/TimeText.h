// The text form of a time in milliseconds, as the results and leaderboard
// screens show it: "MM:SS.mmm", with "H:" before it from one hour on
// (83456 gives "01:23.456", 3723004 gives "1:02:03.004").
#pragma once

#include <cstdint>
#include <string>

#include "runekiln/lib/value/GMLValue.h"

std::string format_time_ms(int32_t milliseconds);

// The native: the text of the value truncated to a whole number.
gml::GMLValue* time_text_from_ms(gml::GMLValue* result, const gml::GMLValue* milliseconds);

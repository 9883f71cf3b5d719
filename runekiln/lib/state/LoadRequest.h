// The load-request global: game_load stores the name of the saved state to
// load in it, and the application loads that state at its next check
// between frames. It holds a string only while a load is pending.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

GMLValue& load_request_global();

}  // namespace gml

// The runtime globals through which scripts ask the application to end or
// restart the game, and the current-time global the application keeps. They
// are values with static storage; the application checks the requests
// between frames.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

GMLValue& end_request_global();
GMLValue& restart_request_global();
// Milliseconds since the system started, stored at the end of every step.
GMLValue& current_time_global();
// The code of the key the input events deliver last.
GMLValue& last_key_global();

}  // namespace gml

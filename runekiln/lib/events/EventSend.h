// The rule every event sender follows: an instance without a script record
// gets nothing; otherwise the handler the lookup finds for the instance's
// object runs with the script record as both self and other.
#pragma once

#include <cstdint>

#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

// True when a handler was found (and run).
inline bool send_event(GMLInstanceCore* core, uint32_t type, int32_t subtype)
{
    GMLInstance* self = core->instance;
    if (!self) return false;
    EventHandler handler = event_lookup(core->objectIndex, type, subtype);
    if (!handler) return false;
    run_event_handler(handler, self, self);
    return true;
}

}  // namespace gml

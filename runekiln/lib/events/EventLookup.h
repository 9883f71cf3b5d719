// The event lookup: the handler that runs when an instance of an object
// receives (type, subtype), or null.
//   - type above 10 (compared unsigned, so every negative type too): null;
//   - type 0: the create table, whatever the subtype;
//   - type 3 with subtype 0: the step table;
//   - type 8: the draw table, whatever the subtype;
//   - every other pair: the object's dispatcher, null without one.
// Create, step and draw are one table load; only the rarer events go
// through a dispatcher. An object index outside the tables answers null.
#pragma once

#include <cstdint>

#include "runekiln/lib/events/EventTables.h"

namespace gml {

inline EventHandler event_lookup(int32_t object, uint32_t type, int32_t subtype)
{
    if (static_cast<uint32_t>(object) >= static_cast<uint32_t>(event_table_size) || type > kLastEventType)
        return nullptr;
    switch (type) {
    case kEventCreate:
        return object_create_events[object];
    case kEventDraw:
        return object_draw_events[object];
    case kEventStep:
        if (subtype == kStepNormal) return object_step_events[object];
        break;
    default:
        break;
    }
    const EventDispatcher* dispatcher = object_event_dispatchers[object];
    return dispatcher ? (*dispatcher)(static_cast<int32_t>(type), subtype) : nullptr;
}

// The collision handler of an instance of `object` meeting an instance of
// `otherObject`: what the lookup answers for (object, 4, o) with o the
// other object or, failing that, its parent, grandparent and so on; the
// first that answers runs. Resolved once when the tables are built, so this
// is one search.
inline EventHandler collision_lookup(int32_t object, int32_t otherObject)
{
    if (static_cast<uint32_t>(object) >= static_cast<uint32_t>(event_table_size)) return nullptr;
    const EventDispatcher* dispatcher = object_event_dispatchers[object];
    return dispatcher ? dispatcher->Collision(otherObject) : nullptr;
}

}  // namespace gml

#include "runekiln/lib/events/EventDispatcher.h"

namespace gml {

bool EventDispatcher::Add(int32_t type, int32_t subtype, EventHandler handler)
{
    if (Holds(type, subtype)) return false;
    entries_.push_back(Entry{Key(type, subtype), handler});
    return true;
}

bool EventDispatcher::Holds(int32_t type, int32_t subtype) const
{
    const uint64_t key = Key(type, subtype);
    for (const Entry& entry : entries_)
        if (entry.key == key) return true;
    return false;
}

}  // namespace gml

// The collision sender: the handler for the other instance's object, or
// failing that for its nearest ancestor that has one, runs with the other
// instance as other.
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

void GMLInstanceCore::SendCollision(int32_t otherObject, GMLInstanceCore* other)
{
    if (!instance || !other || !other->instance) return;
    const ResourceDatabase* database = ResourceDatabase::Instance();
    int32_t object = otherObject;
    // Bounded by the table size, so a parent chain that loops in corrupt
    // object data ends all the same.
    for (int32_t depth = 0; object >= 0 && depth < kEventTableSize; ++depth) {
        if (EventHandler handler = event_lookup(objectIndex, kEventCollision, object)) {
            run_event_handler(handler, instance, other->instance);
            return;
        }
        if (!database || !database->HasObject(object)) return;
        object = database->GetObjectRecord(object).parentIndex;
    }
}

}  // namespace gml

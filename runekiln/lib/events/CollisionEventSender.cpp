// The collision sender: the handler for the other instance's object, or
// failing that for its nearest ancestor that has one (collision_lookup),
// runs with the other instance as other.
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

void GMLInstanceCore::SendCollision(int32_t otherObject, GMLInstanceCore* other)
{
    if (!instance || !other || !other->instance) return;
    if (EventHandler handler = collision_lookup(objectIndex, otherObject))
        run_event_handler(handler, instance, other->instance);
}

}  // namespace gml

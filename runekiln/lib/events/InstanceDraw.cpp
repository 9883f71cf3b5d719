// The draw procedure of one instance: its draw event, or the default draw
// when its object has none.
#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

void GMLInstanceCore::SendDraw()
{
    SyncSpriteSlot();
    if (!instance || !visible) return;
    if (EventHandler handler = event_lookup(objectIndex, kEventDraw, 0)) {
        run_event_handler(handler, instance, instance);
        return;
    }
    instance_default_draw(instance);
}

}  // namespace gml

/*
 * Forwards single events to the core's PerformEvent, answering false for a null core, and passes
 * stepping and drawing on to the one InstanceManager.
 */
#include "runekiln/lib/events/EventDelivery.h"

#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

bool event_send(GMLInstanceCore* core, int32_t type, int32_t subtype)
{
    return core && core->PerformEvent(type, subtype);
}

void events_update_instances(double stepLength) { InstanceManager::Get().UpdateInstances(stepLength); }

void events_draw_instances() { InstanceManager::Get().DrawInstances(); }

}  // namespace gml

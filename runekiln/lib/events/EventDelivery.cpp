#include "runekiln/lib/events/EventDelivery.h"

#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

bool event_send(GMLInstanceCore* core, int32_t type, int32_t subtype)
{
    return core && core->PerformEvent(type, subtype);
}

void events_update_instances(double stepLength)
{
    if (InstanceManager* manager = InstanceManager::Instance()) manager->UpdateInstances(stepLength);
}

void events_draw_instances()
{
    if (InstanceManager* manager = InstanceManager::Instance()) manager->DrawInstances();
}

}  // namespace gml

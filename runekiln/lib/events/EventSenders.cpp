// The senders of an instance's life and of the begin and end step phases.
#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

void GMLInstanceCore::SendCreate() { send_event(this, kEventCreate, 0); }

void GMLInstanceCore::SendDestroy()
{
    send_event(this, kEventDestroy, 0);
    destroyed = 1;
}

void GMLInstanceCore::BeginStep()
{
    send_event(this, kEventStep, kStepBegin);
    // The instance's alarms count down right after its own begin step event,
    // so an alarm that event set to 1 fires now.
    if (instance && instance->alarms) instance->alarms->TickAll();
}

void GMLInstanceCore::EndStep() { send_event(this, kEventStep, kStepEnd); }

void GMLInstanceCore::SendOutsideRoom() { send_event(this, kEventOther, kOtherOutsideRoom); }

}  // namespace gml

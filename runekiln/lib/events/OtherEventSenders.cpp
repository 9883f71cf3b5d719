// Senders of alarm events, room and game events, and events performed by
// number.
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

void GMLInstanceCore::SendAlarm(int32_t index) { send_event(this, kEventAlarm, index); }

void GMLInstanceCore::SendGameStart() { send_event(this, kEventOther, kOtherGameStart); }

void GMLInstanceCore::SendRoomStart() { send_event(this, kEventOther, kOtherRoomStart); }

void GMLInstanceCore::SendRoomEnd() { send_event(this, kEventOther, kOtherRoomEnd); }

bool GMLInstanceCore::PerformEvent(int32_t type, int32_t subtype)
{
    return send_event(this, static_cast<uint32_t>(type), subtype);
}

}  // namespace gml

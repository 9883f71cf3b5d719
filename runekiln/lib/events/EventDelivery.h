// Event delivery to instances.
//
// Every event reaches an instance through one sender of its core
// (GMLInstanceCore, declared with the instance records and defined with the
// event delivery): SendCreate, SendDestroy, SendAlarm, the key, mouse and
// wheel senders, SendCollision, the other-event senders, PerformEvent, and
// the three per-step procedures BeginStep (begin step event, then the
// instance's alarms), Step (previous position, path, animation with the
// animation end event, step event, outside-room test) and EndStep, plus
// SendDraw (draw event or the default draw). The senders decide which
// handler runs; which instances get an event and when a walk stops belong
// to their callers (the instance manager's update phases and draw walk, the
// creation and destroy built-ins, the alarm tables, the room walks, the
// input and collision passes).
//
// The entry points below are what the application and the script built-ins
// call. Game thread only.
#pragma once

#include <cstdint>

namespace gml {

class GMLInstanceCore;

// Sends (type, subtype) to the instance: the handler the event lookup finds
// for its object runs with the instance as self and other. True when a
// handler ran; false for a null core, a core without a script record, or no
// handler.
bool event_send(GMLInstanceCore* core, int32_t type, int32_t subtype);

// The instance part of one game step, in the fixed order: begin step (each
// instance's alarms right after its own begin step event), the tick
// manager, step, end step with the outside-room test; the destroy queue is
// flushed after every phase, and the phases stop as soon as a room change
// is pending.
void events_update_instances(double stepLength);

// The instance part of drawing a view: draw events in depth order.
void events_draw_instances();

}  // namespace gml

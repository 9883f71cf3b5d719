// Whether script code of an event handler is running. The destroy queue may
// only be flushed outside every handler: a handler (or the walk that sent
// its event) may still use an instance that it, or a handler it called,
// has destroyed. Game thread only.
#pragma once

#include <cstdint>

#include "runekiln/lib/events/EventTypes.h"

namespace gml {

namespace detail {
inline int32_t g_handlerDepth = 0;
}

// Handlers running now (nested calls count each).
inline int32_t event_handler_depth() { return detail::g_handlerDepth; }

// Counts one running handler for its lifetime.
class EventHandlerScope {
public:
    EventHandlerScope() { ++detail::g_handlerDepth; }
    ~EventHandlerScope() { --detail::g_handlerDepth; }
    EventHandlerScope(const EventHandlerScope&) = delete;
    EventHandlerScope& operator=(const EventHandlerScope&) = delete;
};

// Runs the handler with self and other, counted as running.
inline void run_event_handler(EventHandler handler, GMLInstance* self, GMLInstance* other)
{
    EventHandlerScope scope;
    handler(self, other);
}

}  // namespace gml

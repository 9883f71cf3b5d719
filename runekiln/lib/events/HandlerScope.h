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
inline uint64_t g_handlerRuns = 0;
}  // namespace detail

// Handlers running now (nested calls count each).
inline int32_t event_handler_depth() { return detail::g_handlerDepth; }

// Handlers started so far (a running count that only grows). Script code
// is the only thing that changes the game's state between two readings
// that give the same count, so a walk over instances need not look again
// for a room change after an instance whose events ran no handler.
inline uint64_t event_handler_runs() { return detail::g_handlerRuns; }

// Counts one running handler for its lifetime.
class EventHandlerScope {
public:
    EventHandlerScope()
    {
        ++detail::g_handlerDepth;
        ++detail::g_handlerRuns;
    }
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

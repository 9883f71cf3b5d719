/*
 * Carries the system tick count to the current-time global as microseconds and then as
 * milliseconds; the value falls back to 0 when the 32-bit count wraps, after 4294967295 ms.
 */
#include "runekiln/lib/builtins/TickClock.h"

#include "platform/TickCount.h"
#include "runekiln/lib/core/RequestGlobals.h"

namespace gml {

uint64_t tick_clock_microseconds_at(uint32_t tickMilliseconds)
{
    return static_cast<uint64_t>(tickMilliseconds) * 1000u;
}

uint64_t TickClockMicroseconds() { return tick_clock_microseconds_at(platform::TickCountMilliseconds()); }

double tick_clock_milliseconds(uint64_t microseconds) { return static_cast<double>(microseconds) * 0.001; }

void store_current_time() { value_set_real(&current_time_global(), tick_clock_milliseconds(TickClockMicroseconds())); }

}  // namespace gml

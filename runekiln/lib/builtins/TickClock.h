// The tick clock behind the current-time script global: the system tick
// count in milliseconds (32 bits, wrapping) times 1000, multiplied as
// unsigned 32 x 32 bits into 64 bits so it never overflows.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

uint64_t TickClockMicroseconds();
uint64_t tick_clock_microseconds_at(uint32_t tickMilliseconds);
// Microseconds * 0.001: milliseconds since the system started.
double tick_clock_milliseconds(uint64_t microseconds);
// Stores the tick clock's milliseconds into the current-time global (the
// application does this at the end of every step).
void store_current_time();

}  // namespace gml

// Time sources: a monotonic high-resolution counter (in place of the
// performance counter), a wall-clock millisecond count since process start
// (what the Windows C library's clock() measures), calendar time in seconds,
// and sleeping.
#pragma once

#include <cstdint>

namespace platform {

// Monotonic counter and its ticks per second.
int64_t QueryCounter();
int64_t CounterFrequency();

// Milliseconds of wall time since the process started.
int32_t MillisecondsSinceStart();

// Seconds since 1970-01-01 UTC.
int64_t TimeNow();

// Suspends the calling thread; 0 only yields.
void Sleep(uint32_t milliseconds);

}  // namespace platform

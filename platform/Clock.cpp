/*
 * Intervals come from the steady clock and calendar seconds from the system time, so only TimeNow
 * follows a change of the system date.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();
}

int64_t QueryCounter()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Must match the nanoseconds QueryCounter returns: a difference of 2500000 ticks divided by this
// is 0.0025 seconds.
int64_t CounterFrequency() { return 1000000000LL; }

int32_t MillisecondsSinceStart()
{
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_processStart)
            .count());
}

int64_t TimeNow() { return static_cast<int64_t>(std::time(nullptr)); }

void Sleep(uint32_t milliseconds)
{
    if (milliseconds == 0) std::this_thread::yield();
    else std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform

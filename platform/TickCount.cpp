#include "platform/TickCount.h"

#include <time.h>

namespace platform {

uint32_t TickCountMilliseconds()
{
    // CLOCK_BOOTTIME keeps counting while the machine sleeps, like the
    // Windows tick count; the 64-bit millisecond count is cut to 32 bits.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

}  // namespace platform

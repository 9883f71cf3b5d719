// The system tick count: milliseconds since the system started, as an
// unsigned 32-bit number that wraps after about 49.7 days (the semantics of
// the Windows tick count that the runtime's tick clock is built on).
#pragma once

#include <cstdint>

namespace platform {

uint32_t TickCountMilliseconds();

}  // namespace platform

// The C library's rand/srand with the generator of the Windows runtime:
// x = x * 214013 + 2531011, result (x >> 16) & 0x7FFF. The state is kept
// per thread and starts at 1; every platform thread seeds it with the
// current time when it starts.
#pragma once

#include <cstdint>

namespace platform {

constexpr int32_t kCRandMax = 0x7FFF;

void CSrand(uint32_t seed);
int32_t CRand();

}  // namespace platform

// Ring sizes: a request rounded up to a power of two by starting from its
// lowest set bit and doubling until the request is reached (50 gives 64,
// 100 gives 128, 8192 stays 8192, 0 stays 0).
#pragma once

#include <cstdint>

constexpr uint32_t TxRoundUpPowerOfTwo(uint32_t request)
{
    if (request == 0) return 0;
    // Above 2^31 no power of two fits in 32 bits; the largest one is used.
    if (request > 0x80000000u) return 0x80000000u;
    uint32_t size = request & (~request + 1);  // lowest set bit
    while (size < request) size <<= 1;
    return size;
}

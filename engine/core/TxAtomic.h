// Interlocked integer operations used for the engine's counters (reference
// counts, queue indices, the control-block pool's round-robin counter). Each
// one is a full barrier.
#pragma once

#include "platform/Atomic.h"

#include <cstdint>

// Adds one; returns the new value.
inline int32_t TxAtomicIncrement(int32_t* value) { return platform::InterlockedIncrement(value); }

// Subtracts one; returns the new value.
inline int32_t TxAtomicDecrement(int32_t* value) { return platform::InterlockedDecrement(value); }

// Stores `desired` when *destination equals `expected`; returns the value
// *destination held before the call (equal to `expected` on success).
inline int32_t TxAtomicCompareExchange(int32_t* destination, int32_t expected, int32_t desired)
{
    return platform::InterlockedCompareExchange(destination, expected, desired);
}

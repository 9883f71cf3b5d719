// Interlocked operations on plain 32-bit integers, full barriers like the
// processor's locked instructions they stand for.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

inline int32_t InterlockedIncrement(int32_t* value)
{
    return std::atomic_ref<int32_t>(*value).fetch_add(1, std::memory_order_seq_cst) + 1;
}

inline int32_t InterlockedDecrement(int32_t* value)
{
    return std::atomic_ref<int32_t>(*value).fetch_sub(1, std::memory_order_seq_cst) - 1;
}

inline int32_t InterlockedAdd(int32_t* value, int32_t amount)
{
    return std::atomic_ref<int32_t>(*value).fetch_add(amount, std::memory_order_seq_cst) + amount;
}

inline int32_t InterlockedExchange(int32_t* value, int32_t desired)
{
    return std::atomic_ref<int32_t>(*value).exchange(desired, std::memory_order_seq_cst);
}

// Stores `desired` when *value equals `expected`; returns the previous value.
inline int32_t InterlockedCompareExchange(int32_t* value, int32_t expected, int32_t desired)
{
    std::atomic_ref<int32_t>(*value).compare_exchange_strong(expected, desired, std::memory_order_seq_cst);
    return expected;
}

inline int32_t InterlockedLoad(const int32_t* value)
{
    return std::atomic_ref<int32_t>(*const_cast<int32_t*>(value)).load(std::memory_order_seq_cst);
}

inline void InterlockedStore(int32_t* value, int32_t desired)
{
    std::atomic_ref<int32_t>(*value).store(desired, std::memory_order_seq_cst);
}

}  // namespace platform

/*
 * Guards buffer updates by checking ranges and data lengths in 64 bits, so large counts cannot
 * wrap.
 */
#include "engine/render/TxPlatformResourceBuffers.h"

bool TxBufferUpdateAllowed(const TxPointer<TxStream>& data, int32_t first, int32_t count, int32_t capacity,
                           int32_t elementBytes)
{
    if (first < 0 || count < 0 || elementBytes < 0) return false;
    // With capacity 100, 20 elements from 90 are refused, but 110 from 0 pass, because such an
    // update may grow the buffer.
    if (first != 0 && static_cast<int64_t>(first) + count > capacity) return false;
    const TxStreamMemory memory = TxGetStreamMemory(data);
    if (memory.data != nullptr && memory.size < static_cast<uint64_t>(count) * static_cast<uint64_t>(elementBytes))
        return false;
    return true;
}

const void* TxBufferData(const TxPointer<TxStream>& data, uint64_t bytes)
{
    const TxStreamMemory memory = TxGetStreamMemory(data);
    if (memory.data == nullptr || memory.size < bytes) return nullptr;
    return memory.data;
}

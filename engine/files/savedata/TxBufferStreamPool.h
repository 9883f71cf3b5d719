// The process-wide pool from which free-standing buffer streams are made, so
// that serialising the save-data store on every save does not take a stream
// object from the general heap. Usable from any thread: every allocation and
// return takes the pool's own lock.
#pragma once

#include <cstddef>

class TxBufferStreamPool {
public:
    static constexpr unsigned kInitialElements = 32;
    static constexpr unsigned kGrowthPercent = 100;
    // Bytes of one element; every buffer stream type fits in it.
    static const size_t kElementSize;

    // One element, or null when the heap is exhausted. The size must not
    // exceed kElementSize.
    static void* Allocate(size_t size);
    // Takes an element back; null is ignored.
    static void Free(void* element);
};

// A pool of equal-sized elements carved from chunks that are only released
// when the pool is destroyed, so element addresses stay valid for the pool's
// life. Not locked: one owner at a time (TxControlBlockPool adds locking).
#pragma once

#include <cstddef>
#include <cstdint>

class TxBlockPool {
public:
    // elementSize is raised to at least one pointer and rounded up to pointer
    // alignment so that every element can hold the free-list link and any
    // pointer-aligned object. growthPercent 0 means the pool never grows.
    TxBlockPool(size_t elementSize, uint32_t initialCount, uint32_t growthPercent = 100);
    ~TxBlockPool();
    TxBlockPool(const TxBlockPool&) = delete;
    TxBlockPool& operator=(const TxBlockPool&) = delete;

    // A free element, growing first when none is free; null when none could
    // be had (growth 0 and empty, or the heap is exhausted).
    void* Allocate();
    // A free element without growing; null when the free list is empty.
    void* TakeFree();
    // Takes an element back; null is ignored.
    void Free(void* element);
    // Adds one chunk of `count` elements (nothing for 0).
    void Grow(uint32_t count);

    size_t ElementSize() const { return elementSize_; }
    int32_t Total() const { return total_; }
    // Elements handed out minus elements returned to this pool; may go below
    // 0 when blocks are returned to a different pool of a split pool.
    int32_t Used() const { return used_; }
    uint32_t GrowthPercent() const { return growthPercent_; }

private:
    struct ChunkHeader {
        ChunkHeader* next;
        size_t count;
    };

    void* freeHead_ = nullptr;
    ChunkHeader* chunks_ = nullptr;
    size_t elementSize_;
    int32_t total_ = 0;
    int32_t used_ = 0;
    uint32_t growthPercent_;
};

// A per-frame linear allocator over one block cut into equal slices: each
// frame allocates from its slice by moving a cursor, and moving to the next
// slice frees everything the slice left behind held at once.
#pragma once

#include <cstddef>
#include <cstdint>

class TxFrameAllocator {
public:
    TxFrameAllocator(void* block, uint64_t size, uint32_t slices);

    // `size` bytes at the cursor; null when they would pass the slice's end
    // (the slice is never overrun).
    void* Allocate(size_t size)
    {
        uint8_t* start = cursor_;
        if (size > static_cast<size_t>(sliceEnd_ - start)) return nullptr;
        cursor_ = start + size;
        previousCursor_ = start;
        lastAllocation_ = start;
        return start;
    }

    // The next slice (back to the first after the last one).
    void NextFrame();

    uint8_t* GetBlock() const { return block_; }
    uint64_t GetSize() const { return size_; }
    uint32_t GetSliceCount() const { return slices_; }
    uint32_t GetSliceIndex() const { return sliceIndex_; }
    uint8_t* GetCursor() const { return cursor_; }
    uint8_t* GetSliceEnd() const { return sliceEnd_; }
    uint8_t* GetPreviousCursor() const { return previousCursor_; }
    uint8_t* GetLastAllocation() const { return lastAllocation_; }

private:
    // No two fields that Allocate writes sit side by side, and neither
    // neighbour of the cursor is touched there: the compiler would otherwise
    // merge them into one wide store (the two records of the allocation), or
    // load the cursor with its neighbour as one wide load, and the next
    // allocation's load of the cursor would wait for the store to complete
    // instead of taking the stored value at once.
    uint8_t* block_;
    uint8_t* cursor_;
    uint64_t size_;
    uint8_t* previousCursor_ = nullptr;
    uint32_t slices_;
    uint32_t sliceIndex_ = 0;
    uint8_t* lastAllocation_ = nullptr;
    uint8_t* sliceEnd_;
};

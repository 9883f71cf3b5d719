// The stateless general-heap allocator that engine templates take as their
// allocator parameter. The template argument is only a tag.
//
// Every block comes from platform::AlignedAlloc (plain blocks with the
// alignment of std::max_align_t) and goes back through platform::AlignedFree,
// so the single Free releases plain and aligned blocks alike without having
// to know which call made them.
#pragma once

#include "platform/Memory.h"

#include <cstddef>

template <int Tag>
class TxAllocator {
public:
    // A block of `size` bytes, or null when the heap is exhausted.
    static void* Allocate(size_t size) { return platform::AlignedAlloc(size, alignof(std::max_align_t)); }

    // A block of `size` bytes aligned to `alignment` (a power of two), or null
    // when the heap is exhausted or the alignment is not a power of two.
    static void* AllocateAligned(size_t size, size_t alignment)
    {
        if (alignment < alignof(std::max_align_t)) alignment = alignof(std::max_align_t);
        return platform::AlignedAlloc(size, alignment);
    }

    // Returns a block from Allocate or AllocateAligned; null is ignored.
    static void Free(void* block)
    {
        if (block != nullptr) platform::AlignedFree(block);
    }
};

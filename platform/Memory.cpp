/*
 * Wraps posix_memalign so that an unusable alignment or exhausted memory gives null.
 */
#include "platform/Memory.h"

#include <cstdlib>

namespace platform {

void* AlignedAlloc(size_t size, size_t alignment)
{
    if (alignment < sizeof(void*)) alignment = sizeof(void*);
    if ((alignment & (alignment - 1)) != 0) return nullptr;
    void* block = nullptr;
    // A zero size asks for one byte, so success still yields a real block.
    if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) return nullptr;
    return block;
}

void AlignedFree(void* block) { std::free(block); }

}  // namespace platform

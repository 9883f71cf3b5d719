// Aligned heap blocks; a block from AlignedAlloc is only ever returned
// through AlignedFree.
#pragma once

#include <cstddef>

namespace platform {

// alignment: a power of two; smaller values are raised to pointer size.
void* AlignedAlloc(size_t size, size_t alignment);
void AlignedFree(void* block);

}  // namespace platform

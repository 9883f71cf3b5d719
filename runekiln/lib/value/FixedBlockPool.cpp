#include "runekiln/lib/value/FixedBlockPool.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/TxPoolPoison.h"

// Under AddressSanitizer every free block, and the pool's space before its
// first block and after its last, is poisoned: a read or write of a block
// after it went back to the pool is reported instead of returning the free
// list's link or corrupting the next owner. The link of a free block is
// opened only while it is read or written.

namespace gml {

namespace {

constexpr size_t kBaseAlignment = 16;

size_t RoundBlockSize(size_t blockSize)
{
    // The free list stores a pointer in each free block, so a block is never
    // smaller than a pointer and keeps pointer alignment.
    constexpr size_t link = sizeof(void*);
    if (blockSize < link) blockSize = link;
    return (blockSize + link - 1) / link * link;
}

// Links a free block to the next one and closes the whole block.
void WriteFreeLink(void* block, size_t blockSize, void* next)
{
    TX_POOL_UNPOISON(block, sizeof next);
    std::memcpy(block, &next, sizeof next);
    TX_POOL_POISON(block, blockSize);
}

void* ReadLink(const void* block)
{
    void* next;
    std::memcpy(&next, block, sizeof next);
    return next;
}

}  // namespace

FixedBlockPool::FixedBlockPool(size_t count, size_t blockSize)
{
    blockSize_ = RoundBlockSize(blockSize);
    if (count == 0 || count > (SIZE_MAX - kBaseAlignment) / blockSize_) return;
    raw_ = std::malloc(count * blockSize_ + kBaseAlignment);
    if (!raw_) return;
    auto address = reinterpret_cast<uintptr_t>(raw_);
    address = (address + kBaseAlignment - 1) & ~uintptr_t(kBaseAlignment - 1);
    base_ = reinterpret_cast<unsigned char*>(address);
    totalBytes_ = count * blockSize_;
    // The alignment gap before the first block and the slack after the last
    // belong to no block.
    TX_POOL_POISON(raw_, count * blockSize_ + kBaseAlignment);
    for (size_t i = 0; i + 1 < count; ++i)
        WriteFreeLink(base_ + i * blockSize_, blockSize_, base_ + (i + 1) * blockSize_);
    WriteFreeLink(base_ + (count - 1) * blockSize_, blockSize_, nullptr);
    freeHead_ = base_;
}

FixedBlockPool::~FixedBlockPool()
{
    if (raw_) TX_POOL_UNPOISON(raw_, totalBytes_ + kBaseAlignment);
    std::free(raw_);
}

void* FixedBlockPool::Take()
{
    void* block = freeHead_;
    if (!block) return nullptr;
    TX_POOL_UNPOISON(block, blockSize_);
    freeHead_ = ReadLink(block);
    ++used_;
    return block;
}

void FixedBlockPool::Give(void* block)
{
    if (!block) return;
    WriteFreeLink(block, blockSize_, freeHead_);
    freeHead_ = block;
    --used_;
}

bool FixedBlockPool::Owns(const void* block) const
{
    auto p = static_cast<const unsigned char*>(block);
    return base_ && p >= base_ && p < base_ + totalBytes_ && static_cast<size_t>(p - base_) % blockSize_ == 0;
}

}  // namespace gml

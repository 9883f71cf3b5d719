#include "runekiln/lib/value/FixedBlockPool.h"

#include <cstdlib>
#include <cstring>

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

void WriteLink(void* block, void* next) { std::memcpy(block, &next, sizeof next); }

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
    for (size_t i = 0; i + 1 < count; ++i) WriteLink(base_ + i * blockSize_, base_ + (i + 1) * blockSize_);
    WriteLink(base_ + (count - 1) * blockSize_, nullptr);
    freeHead_ = base_;
}

FixedBlockPool::~FixedBlockPool() { std::free(raw_); }

void* FixedBlockPool::Take()
{
    void* block = freeHead_;
    if (!block) return nullptr;
    freeHead_ = ReadLink(block);
    ++used_;
    return block;
}

void FixedBlockPool::Give(void* block)
{
    if (!block) return;
    WriteLink(block, freeHead_);
    freeHead_ = block;
    --used_;
}

bool FixedBlockPool::Owns(const void* block) const
{
    auto p = static_cast<const unsigned char*>(block);
    return base_ && p >= base_ && p < base_ + totalBytes_ && static_cast<size_t>(p - base_) % blockSize_ == 0;
}

}  // namespace gml

#include "engine/core/TxBlockPool.h"

#include "engine/core/TxPoolPoison.h"

#include <cstdlib>
#include <cstring>
#include <limits>

// Under AddressSanitizer free elements are poisoned (TxPoolPoison.h). Only
// the link word is opened briefly.

namespace {

// The free list stores its links inside the free elements themselves.
void* ReadLink(void* element)
{
    void* next;
    std::memcpy(&next, element, sizeof(next));
    return next;
}

// Links a free element to the next one and closes it.
void WriteFreeLink(void* element, size_t elementSize, void* next)
{
    TX_POOL_UNPOISON(element, sizeof(next));
    std::memcpy(element, &next, sizeof(next));
    TX_POOL_POISON(element, elementSize);
}

}  // namespace

TxBlockPool::TxBlockPool(size_t elementSize, uint32_t initialCount, uint32_t growthPercent)
    : growthPercent_(growthPercent)
{
    constexpr size_t kAlign = alignof(void*);
    if (elementSize < sizeof(void*)) elementSize = sizeof(void*);
    elementSize_ = (elementSize + kAlign - 1) & ~(kAlign - 1);
    if (initialCount != 0) Grow(initialCount);
}

TxBlockPool::~TxBlockPool()
{
    while (chunks_ != nullptr) {
        ChunkHeader* next = chunks_->next;
        TX_POOL_UNPOISON(chunks_ + 1, chunks_->count * elementSize_);
        std::free(chunks_);
        chunks_ = next;
    }
}

void TxBlockPool::Grow(uint32_t count)
{
    if (count == 0) return;
    // Keep the element total within int32 and the chunk size within size_t.
    if (static_cast<int64_t>(total_) + count > std::numeric_limits<int32_t>::max()) return;
    if (count > (std::numeric_limits<size_t>::max() - sizeof(ChunkHeader)) / elementSize_) return;
    auto* chunk = static_cast<ChunkHeader*>(std::malloc(sizeof(ChunkHeader) + count * elementSize_));
    if (chunk == nullptr) return;
    chunk->next = chunks_;
    chunk->count = count;
    chunks_ = chunk;

    // Link the chunk's elements in address order; the last one continues
    // with whatever was free before.
    char* first = reinterpret_cast<char*>(chunk + 1);
    for (uint32_t i = 0; i + 1 < count; ++i)
        WriteFreeLink(first + i * elementSize_, elementSize_, first + (i + 1) * elementSize_);
    WriteFreeLink(first + (count - 1) * elementSize_, elementSize_, freeHead_);
    freeHead_ = first;
    total_ += static_cast<int32_t>(count);
}

void* TxBlockPool::Allocate()
{
    if (freeHead_ == nullptr && growthPercent_ != 0) {
        // Growth is a share of the current total, computed in single
        // precision and truncated, but never fewer than 4 elements.
        float share = static_cast<float>(total_) * static_cast<float>(growthPercent_) * 0.01f;
        uint32_t count = share >= 4294967040.0f ? 0xFFFFFF00u : static_cast<uint32_t>(share);
        Grow(count < 4 ? 4 : count);
    }
    return TakeFree();
}

void* TxBlockPool::TakeFree()
{
    void* element = freeHead_;
    if (element == nullptr) return nullptr;
    TX_POOL_UNPOISON(element, elementSize_);
    freeHead_ = ReadLink(element);
    ++used_;
    return element;
}

void TxBlockPool::Free(void* element)
{
    if (element == nullptr) return;
    WriteFreeLink(element, elementSize_, freeHead_);
    freeHead_ = element;
    --used_;
}

/*
 * Manages one heap block with its used size and its capacity. Allocate frees the old block before
 * taking a new one, while Resize and Grow take the new block first and free the old one last, so a
 * failure costs them no bytes. A pointer from Data is stale after any call that replaces the
 * block.
 */
#include "engine/files/savedata/TxBuffer.h"

#include <algorithm>
#include <cstring>

TxBuffer::~TxBuffer() { FreeBlock(); }

bool TxBuffer::Allocate(uint32_t size)
{
    FreeBlock();
    if (size == 0) return true;
    uint8_t* block = TakeBlock(size);
    if (block == nullptr) return false;
    data_ = block;
    size_ = size;
    capacity_ = size;
    return true;
}

bool TxBuffer::Resize(uint32_t newSize)
{
    if (newSize == size_) return true;
    uint8_t* block = nullptr;
    if (newSize != 0) {
        block = TakeBlock(newSize);
        if (block == nullptr) return false;
        if (data_ != nullptr) std::memcpy(block, data_, std::min(size_, newSize));
    }
    Allocator::Free(data_);
    data_ = block;
    size_ = newSize;
    capacity_ = newSize;
    return true;
}

bool TxBuffer::Grow(uint32_t newSize)
{
    // Never shrinks: a smaller size is refused, and the current size succeeds without work.
    if (newSize <= size_) return newSize == size_;
    if (newSize <= capacity_) {
        size_ = newSize;
        return true;
    }
    // Half as much again as the block held, at least 64 bytes, within 32 bits.
    constexpr uint32_t kSmallestBlock = 64;
    // Computed in 64 bits so the sum cannot wrap. Growing a full block of 100 to 101 takes
    // max(101, 150, 64) = 150 bytes.
    const uint64_t wanted = std::max<uint64_t>({newSize, uint64_t{capacity_} + capacity_ / 2, kSmallestBlock});
    const uint32_t capacity = static_cast<uint32_t>(std::min<uint64_t>(wanted, UINT32_MAX));
    uint8_t* block = TakeBlock(capacity);
    if (block == nullptr) return false;
    if (data_ != nullptr) std::memcpy(block, data_, size_);
    Allocator::Free(data_);
    data_ = block;
    size_ = newSize;
    capacity_ = capacity;
    return true;
}

uint8_t* TxBuffer::TakeBlock(uint32_t size) const
{
    void* block = alignment_ != 0 ? Allocator::AllocateAligned(size, alignment_) : Allocator::Allocate(size);
    return static_cast<uint8_t*>(block);
}

void TxBuffer::FreeBlock()
{
    Allocator::Free(data_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

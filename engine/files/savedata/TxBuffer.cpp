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
}

/*
 * Reads and writes share one cursor, position_, in a block that is replaced rather than extended:
 * Grow takes a larger block from the allocator, copies over what lies before the cursor and
 * abandons the old one. A failed Grow changes no field, which lets Write fall back on the room
 * that is left.
 */
#include "engine/render/TxFrameBufferStream.h"

#include <algorithm>
#include <cstring>

bool TxFrameBufferStream::Reserve(uint32_t bytes)
{
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
    if (bytes == 0) return true;
    auto* block = static_cast<uint8_t*>(allocator_ != nullptr ? allocator_->Allocate(bytes) : nullptr);
    if (block == nullptr) return false;
    data_ = block;
    size_ = bytes;
    return true;
}

bool TxFrameBufferStream::Grow(uint32_t count)
{
    // Summed in 64 bits because two uint32_t values could wrap. With size 100, position 90 and
    // count 20, needed is 110 and doubled 200, so 200 bytes are requested.
    const uint64_t needed = static_cast<uint64_t>(position_) + count;
    if (needed > UINT32_MAX || allocator_ == nullptr) return false;
    // At least double: n writes of one vertex copy O(n) bytes in all.
    const uint64_t doubled = std::max<uint64_t>(static_cast<uint64_t>(size_) * 2, 64);
    const auto size = static_cast<uint32_t>(std::min<uint64_t>(std::max(needed, doubled), UINT32_MAX));
    auto* block = static_cast<uint8_t*>(allocator_->Allocate(size));
    if (block == nullptr) return false;
    // Bytes from the position on are not copied: a write that passes the old end overwrites them
    // all.
    if (data_ != nullptr && position_ != 0) std::memcpy(block, data_, position_);
    // Pointers taken earlier from GetData or WriteSpace still refer to the old block.
    data_ = block;
    size_ = size;
    return true;
}

uint32_t TxFrameBufferStream::Read(void* destination, uint32_t count)
{
    if (data_ == nullptr || destination == nullptr || position_ >= size_) return 0;
    const uint32_t n = std::min(count, size_ - position_);
    std::memcpy(destination, data_ + position_, n);
    position_ += n;
    return n;
}

uint32_t TxFrameBufferStream::Write(const void* source, uint32_t count)
{
    if (source == nullptr || count == 0) return 0;
    uint32_t n = count;
    if (data_ == nullptr || position_ + static_cast<uint64_t>(count) > size_) {
        // Without a larger block the write is cut: 10 of 20 bytes at position 90 of 100.
        if (!Grow(count)) n = data_ != nullptr && position_ < size_ ? size_ - position_ : 0;
    }
    if (n == 0) return 0;
    std::memcpy(data_ + position_, source, n);
    position_ += n;
    return n;
}

void TxFrameBufferStream::Seek(uint64_t position)
{
    position_ = static_cast<uint32_t>(std::min<uint64_t>(position, size_));
}

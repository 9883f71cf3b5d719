/*
 * Keeps a growable byte block behind the stream interface, with the position, size and capacity
 * tracked apart. Writes and fills that pass the capacity go through one reallocation step, which
 * also turns a borrowed block into an owned one. Reads only copy out what lies below the size.
 */
#include "engine/files/TxMemoryStream.h"

#include <algorithm>
#include <cstring>

TxMemoryStream::TxMemoryStream() = default;

TxMemoryStream::TxMemoryStream(uint8_t* block, uint64_t size, bool owns)
    : data_(block), size_(block != nullptr ? size : 0), capacity_(block != nullptr ? size : 0), ownsData_(owns)
{
}

TxMemoryStream::TxMemoryStream(const TxPointer<TxStream>& source)
{
    ReadFrom(source);
    position_ = 0;
}

TxMemoryStream::~TxMemoryStream()
{
    if (ownsData_) delete[] data_;
}

void TxMemoryStream::Reallocate(uint64_t capacity)
{
    uint8_t* block = capacity != 0 ? new uint8_t[capacity]() : nullptr;
    uint64_t keep = std::min(size_, capacity);
    // The old bytes must be copied out before the old block is freed below. A borrowed block is
    // left to its owner.
    if (keep != 0) std::memcpy(block, data_, keep);
    if (ownsData_) delete[] data_;
    data_ = block;
    capacity_ = capacity;
    ownsData_ = true;
}

uint32_t TxMemoryStream::Read(void* destination, uint32_t count)
{
    uint64_t n = count;
    // Seek does not clamp, so the position may lie past the size; testing that first keeps the
    // subtraction from wrapping. With size 10, position 8 and count 5, n becomes 2.
    if (position_ >= size_) n = 0;
    else if (n > size_ - position_) n = size_ - position_;
    if (n == 0) return 0;
    std::memcpy(destination, data_ + position_, n);
    position_ += n;
    return static_cast<uint32_t>(n);
}

uint32_t TxMemoryStream::Write(const void* source, uint32_t count)
{
    // With size and capacity 10, writing 4 bytes at position 8 gives end 12, so the block grows to
    // 12 and the size follows.
    uint64_t end = position_ + count;
    if (end < position_) return 0;  // a position no block can reach
    // Exactly the needed size, no spare room. A borrowed block is written
    // only inside its own bytes; past them the stream moves to a block of
    // its own.
    if (end > capacity_) Reallocate(end);
    if (count != 0) std::memcpy(data_ + position_, source, count);
    position_ = end;
    if (position_ > size_) size_ = position_;
    return count;
}

void TxMemoryStream::SetSize(uint64_t size)
{
    if (size > capacity_) Reallocate(size);
    size_ = size;
}

uint64_t TxMemoryStream::ReadFrom(const TxPointer<TxStream>& source)
{
    if (!source) {
        size_ = 0;
        return 0;
    }
    uint64_t sourceSize = source->GetSize();
    uint64_t end = position_ + sourceSize;
    if (end < position_) {
        size_ = 0;
        return 0;
    }
    if (end > capacity_) Reallocate(end);
    uint64_t total = 0;
    while (total < sourceSize) {
        // Read takes a 32-bit count, so a large source is fetched in pieces of at most 1 GiB.
        uint64_t chunk = std::min<uint64_t>(sourceSize - total, 0x40000000u);
        uint32_t got = source->Read(data_ + position_ + total, static_cast<uint32_t>(chunk));
        // A source that delivers less than its reported size ends the loop here instead of
        // spinning.
        if (got == 0) break;
        total += got;
    }
    size_ = total;
    return total;
}

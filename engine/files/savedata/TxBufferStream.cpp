/*
 * Serves stream calls from a window onto a shared TxBuffer, with position_ counted from the
 * window's start. Size and data pointer are asked of the buffer in each call and not kept, because
 * another holder may resize it or replace its block. Nothing here takes a lock, so threads that
 * share a buffer must order their calls themselves.
 */
#include "engine/files/savedata/TxBufferStream.h"

#include "engine/files/savedata/TxBufferStreamPool.h"

#include <algorithm>
#include <cstring>
#include <new>

TxBufferStream::TxBufferStream(const TxPointer<TxBuffer>& buffer, uint32_t windowStart, int32_t windowLength,
                               uint32_t position)
    : buffer_(buffer), windowStart_(windowStart), windowLength_(windowLength), position_(position)
{
}

void* TxBufferStream::operator new(size_t size)
{
    void* object = TxBufferStreamPool::Allocate(size);
    // A plain operator new may not return null, so an empty pool result becomes an exception.
    if (object == nullptr) throw std::bad_alloc();
    return object;
}

void TxBufferStream::operator delete(void* object) { TxBufferStreamPool::Free(object); }

void TxBufferStream::Reset(const TxPointer<TxBuffer>& buffer, uint32_t windowStart, int32_t windowLength,
                           uint32_t position)
{
    buffer_ = buffer;
    windowStart_ = windowStart;
    windowLength_ = windowLength;
    position_ = position;
}

uint64_t TxBufferStream::GetSize()
{
    if (!buffer_) return 0;
    uint32_t size = buffer_->Size();
    uint64_t visible = size > windowStart_ ? size - windowStart_ : 0;
    // A negative length leaves the window open to the buffer's end. With 100 bytes, start 20 and
    // length 50, the 80 bytes after the start are cut to 50.
    if (windowLength_ >= 0) visible = std::min<uint64_t>(visible, static_cast<uint32_t>(windowLength_));
    return visible;
}

uint8_t* TxBufferStream::GetData()
{
    if (!buffer_ || buffer_->Data() == nullptr) return nullptr;
    return buffer_->Data() + windowStart_;
}

uint32_t TxBufferStream::Read(void* destination, uint32_t count)
{
    if (!buffer_ || destination == nullptr) return 0;
    uint64_t size = GetSize();
    // The position can lie past the end, since Reset takes it unchecked and the buffer may shrink;
    // the subtraction below would then wrap.
    if (position_ >= size) return 0;
    uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(count, size - position_));
    if (n == 0) return 0;
    std::memcpy(destination, buffer_->Data() + windowStart_ + position_, n);
    position_ += n;
    return n;
}

uint32_t TxBufferStream::Write(const void* source, uint32_t count)
{
    if (!buffer_ || source == nullptr || count == 0) return 0;
    uint64_t end = static_cast<uint64_t>(position_) + count;
    uint64_t size = GetSize();
    uint32_t n = count;
    if (end >= size) {
        uint64_t bufferEnd = windowStart_ + end;
        bool grown = false;
        // The size becomes the new end, as long as it stays a 32-bit size;
        // the block grows geometrically (TxBuffer::Grow), so writing a file
        // piece by piece stays linear.
        if (buffer_->IsGrowable() && bufferEnd >= buffer_->Size() && bufferEnd <= UINT32_MAX)
            grown = buffer_->Grow(static_cast<uint32_t>(bufferEnd));
        // Without growth the write is cut at the visible end: size 10, position 8 and count 5
        // store 2 bytes.
        if (!grown) n = position_ < size ? static_cast<uint32_t>(size - position_) : 0;
    }
    if (n == 0) return 0;
    // Data is asked for only now because Grow may have moved the block.
    std::memcpy(buffer_->Data() + windowStart_ + position_, source, n);
    position_ += n;
    return n;
}

void TxBufferStream::Seek(uint64_t position)
{
    uint32_t low = static_cast<uint32_t>(position);
    uint32_t size = buffer_ ? buffer_->Size() : 0;
    position_ = std::min(low, size);
}

TxPointer<TxStream> TxBufferStream::Clone()
{
    // Both streams hold the same TxBuffer, so bytes written through one are seen by the other.
    return TxPointer<TxStream>(new TxBufferStream(buffer_, windowStart_, windowLength_, position_));
}

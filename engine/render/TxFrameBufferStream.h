// A growable byte stream whose storage comes from a frame allocator (through
// a TxForwardAllocator) and is never freed by the stream: the vertex data a
// render list uploads lives in the frame's memory until the list has run.
//
// Reserve forgets the old block and takes a new one; writing past the end
// grows the block to at least twice its size (the old bytes are copied), so
// filling a stream write by write costs linear, not quadratic, memory. The
// size the stream reports is its block's size; the bytes written so far are
// at GetData.
#pragma once

#include "engine/files/TxStream.h"
#include "engine/render/TxForwardAllocator.h"

#include <cstdint>

class TxFrameBufferStream : public TxStream {
public:
    explicit TxFrameBufferStream(TxForwardAllocator* allocator) : allocator_(allocator) {}

    // A new block of at least `bytes` (none for 0); position 0. False, with
    // the stream left without a block, when the allocator had none.
    bool Reserve(uint32_t bytes);

    uint32_t Read(void* destination, uint32_t count) override;
    // Writes at the position, growing the block when the write passes its
    // end; cut at the end when no larger block could be had.
    uint32_t Write(const void* source, uint32_t count) override;
    uint64_t GetSize() override { return size_; }
    // Clamped to the block's size.
    void Seek(uint64_t position) override;
    uint64_t Tell() override { return position_; }
    bool WaitUntilReady() override { return true; }
    bool IsMemoryBacked() override { return true; }
    uint8_t* GetData() override { return data_; }
    bool HasBuffer() override { return data_ != nullptr; }

    // Room for `count` more bytes at the position (growing as Write does);
    // the place to write them, or null. The caller then moves the position
    // with Skip.
    uint8_t* WriteSpace(uint32_t count)
    {
        if (data_ != nullptr && position_ + static_cast<uint64_t>(count) <= size_) return data_ + position_;
        return Grow(count) ? data_ + position_ : nullptr;
    }
    void Skip(uint32_t count) { position_ += count; }

private:
    bool Grow(uint32_t count);

    TxForwardAllocator* allocator_;
    uint8_t* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t position_ = 0;
};

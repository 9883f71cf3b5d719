// A stream over one block of memory. It reports IsMemoryBacked and hands out
// GetData, so consumers can take the bytes without another copy. No lock: one
// thread at a time uses a memory stream.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/files/TxStream.h"

#include <cstdint>

class TxMemoryStream : public TxStream {
public:
    // An empty stream that will own the block it grows.
    TxMemoryStream();
    // A stream over an existing block: size = capacity = size, position 0.
    // A block the stream does not own is never freed or written past: when
    // it needs more room the stream copies into a block of its own.
    TxMemoryStream(uint8_t* block, uint64_t size, bool owns);
    // An empty owning stream filled from source (ReadFrom), position 0.
    explicit TxMemoryStream(const TxPointer<TxStream>& source);
    ~TxMemoryStream() override;

    TxMemoryStream(const TxMemoryStream&) = delete;
    TxMemoryStream& operator=(const TxMemoryStream&) = delete;

    // Reads stop at the end of the data.
    uint32_t Read(void* destination, uint32_t count) override;
    // Grows the block to exactly the needed size; the position moves past the
    // bytes written and the size follows it.
    uint32_t Write(const void* source, uint32_t count) override;
    uint64_t GetSize() override { return size_; }
    // Sets the position without clamping.
    void Seek(uint64_t position) override { position_ = position; }
    uint64_t Tell() override { return position_; }
    bool WaitUntilReady() override { return true; }
    bool IsMemoryBacked() override { return true; }
    uint8_t* GetData() override { return data_; }

    // Makes the size exactly this. When it exceeds the capacity the block is
    // replaced by one of exactly that size; the bytes kept from the old block
    // are the first `size` ones, the rest read as zero.
    void SetSize(uint64_t size);
    // Reads the whole source into the block at the current position (growing
    // it to position + the source's size); the size becomes the number of
    // bytes read, the position is unchanged. Returns that number.
    uint64_t ReadFrom(const TxPointer<TxStream>& source);

    uint64_t GetCapacity() const { return capacity_; }
    bool OwnsData() const { return ownsData_; }

private:
    // Replaces the block by an owned one of `capacity` bytes that keeps the
    // first min(size, capacity) bytes and zeroes the rest.
    void Reallocate(uint64_t capacity);

    uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
    uint64_t capacity_ = 0;
    bool ownsData_ = true;
};

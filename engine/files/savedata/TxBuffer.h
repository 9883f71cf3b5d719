// A shared heap byte block: the contents of one save-data file, a serialised
// store, or any other buffer handed between threads through
// TxPointer<TxBuffer>. Blocks come from the engine's heap allocator
// TxAllocator<1> and go back to it when replaced or when the buffer dies.
#pragma once

#include "engine/core/TxAllocator.h"
#include "engine/core/TxReferencedObject.h"

#include <cstdint>

class TxBuffer : public TxReferencedObject {
public:
    using Allocator = TxAllocator<1>;

    // A stream over the buffer may grow it when writing past its end.
    static constexpr int32_t kFlagGrowable = 4;
    // The flags every buffer of the engine is made with.
    static constexpr int32_t kDefaultFlags = 7;

    // Empty: no block, size 0, no alignment, flags 7.
    TxBuffer() = default;
    TxBuffer(const TxBuffer&) = delete;
    TxBuffer& operator=(const TxBuffer&) = delete;
    ~TxBuffer() override;

    // Replaces the block by a new one of exactly `size` bytes whose contents
    // are undefined (the old bytes are not kept). Size 0 leaves no block.
    // Returns false, with the buffer left empty, when no block could be had.
    bool Allocate(uint32_t size);

    // Makes the block exactly `newSize` bytes, keeping the first
    // min(old size, new size) bytes. Returns false, with the old block kept
    // unchanged, when no new block could be had.
    bool Resize(uint32_t newSize);

    // Makes the size `newSize` (at least the current size), keeping the
    // bytes. The block grows geometrically, so that a file or store written
    // in many small pieces is copied a logarithmic number of times instead
    // of once per write; the bytes past the size are spare room. Returns
    // false, with the buffer unchanged, when no new block could be had.
    bool Grow(uint32_t newSize);

    // Null when the size is 0.
    uint8_t* Data() const { return data_; }
    uint32_t Size() const { return size_; }
    // Bytes the block holds: the size plus spare room left by Grow.
    uint32_t Capacity() const { return capacity_; }
    // 0 for plain heap blocks; otherwise the alignment of every new block.
    uint32_t Alignment() const { return alignment_; }
    void SetAlignment(uint32_t alignment) { alignment_ = alignment; }
    int32_t Flags() const { return flags_; }
    void SetFlags(int32_t flags) { flags_ = flags; }
    bool IsGrowable() const { return (flags_ & kFlagGrowable) != 0; }

private:
    uint8_t* TakeBlock(uint32_t size) const;
    void FreeBlock();

    uint8_t* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
    uint32_t alignment_ = 0;
    int32_t flags_ = kDefaultFlags;
};

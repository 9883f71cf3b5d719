// A never-growing pool of equal-sized blocks with a free list threaded
// through the first word of each free block. Blocks are handed out in
// address order at first; a block given back is the next one taken.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gml {

class FixedBlockPool {
public:
    // count blocks of at least blockSize bytes. The block size is rounded up
    // so that the free-list link fits and every block is pointer aligned.
    // When the allocation fails the pool has no free block.
    FixedBlockPool(size_t count, size_t blockSize);
    ~FixedBlockPool();

    FixedBlockPool(const FixedBlockPool&) = delete;
    FixedBlockPool& operator=(const FixedBlockPool&) = delete;

    // A free block, or null when none is left.
    void* Take();
    // Returns a block taken from this pool; null is ignored.
    void Give(void* block);

    bool Owns(const void* block) const;
    size_t BlockSize() const { return blockSize_; }
    size_t Capacity() const { return blockSize_ ? totalBytes_ / blockSize_ : 0; }
    size_t Used() const { return used_; }
    size_t Available() const { return Capacity() - used_; }
    bool Valid() const { return base_ != nullptr; }

private:
    unsigned char* base_ = nullptr;  // first block, raw rounded up to 16 bytes
    void* raw_ = nullptr;            // the raw allocation (count * blockSize + 16)
    size_t totalBytes_ = 0;          // count * blockSize
    size_t blockSize_ = 0;
    void* freeHead_ = nullptr;
    size_t used_ = 0;
};

}  // namespace gml

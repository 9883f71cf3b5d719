/*
 * Recycles streams through three lists, each under its own lock: Acquire pops a free entry or
 * registers a new one, Return only queues a pair, and FlushPending turns queued pairs back into
 * free entries. A stream therefore can't be reused until a FlushPending after its Return, however
 * early the render thread finishes.
 */
#include "runekiln/lib/graphics/SharedBatchQueue.h"

namespace gml {

SharedBatchQueue::SharedBatchQueue(TxForwardAllocator* allocator) : allocator_(allocator) {}

SharedBatchQueue::~SharedBatchQueue() { Clear(); }

BatchStream SharedBatchQueue::Acquire(uint32_t reserve)
{
    BatchStream entry;
    bool reused = false;
    {
        // This lock ends with the block: holding it while taking allLock_ below would reverse the
        // order FlushPending uses and could deadlock.
        platform::ScopedLock guard(freeLock_);
        if (!free_.empty()) {
            entry = std::move(free_.back());
            free_.pop_back();
            reused = true;
        }
    }
    if (reused) {
        // Reserve also rewinds, and forgets last frame's block.
        entry.stream->Reserve(reserve);
        return entry;
    }
    entry.stream = TxPointer<TxFrameBufferStream>(new TxFrameBufferStream(allocator_));
    if (reserve > 0) entry.stream->Reserve(reserve);
    platform::ScopedLock all(allLock_);
    platform::ScopedLock guard(freeLock_);
    // The index is the entry's position in all_, which is how FlushPending finds it; allLock_
    // keeps size and push_back together.
    entry.poolIndex = static_cast<int32_t>(all_.size());
    entry.poolWord = 0;
    all_.push_back(entry);
    return entry;
}

void SharedBatchQueue::Return(int32_t poolIndex, int32_t poolWord)
{
    platform::ScopedLock guard(returnedLock_);
    returned_.push_back(ReturnedPair{poolIndex, poolWord});
}

void SharedBatchQueue::FlushPending()
{
    platform::ScopedLock returned(returnedLock_);
    if (returned_.empty()) return;
    platform::ScopedLock all(allLock_);
    platform::ScopedLock guard(freeLock_);
    for (const ReturnedPair& pair : returned_) {
        // A pair that points outside all_ is skipped, for instance one returned after Clear
        // emptied it.
        if (pair.poolIndex < 0 || static_cast<size_t>(pair.poolIndex) >= all_.size()) continue;
        free_.push_back(all_[static_cast<size_t>(pair.poolIndex)]);
    }
    returned_.clear();
}

void SharedBatchQueue::Clear()
{
    // The same order as FlushPending: returned pairs, all entries, free list.
    platform::ScopedLock returned(returnedLock_);
    platform::ScopedLock all(allLock_);
    platform::ScopedLock guard(freeLock_);
    all_.clear();
    free_.clear();
    returned_.clear();
}

size_t SharedBatchQueue::EntryCount()
{
    platform::ScopedLock all(allLock_);
    return all_.size();
}

size_t SharedBatchQueue::FreeCount()
{
    platform::ScopedLock guard(freeLock_);
    return free_.size();
}

size_t SharedBatchQueue::ReturnedCount()
{
    platform::ScopedLock guard(returnedLock_);
    return returned_.size();
}

}  // namespace gml

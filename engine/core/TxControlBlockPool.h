// The pool of handle control blocks: four block pools, each behind its own
// lock, visited in turn through a shared interlocked counter so that threads
// making and dropping handles at the same time rarely meet on one lock.
#pragma once

#include "engine/core/TxBlockPool.h"
#include "platform/Sync.h"

#include <cstddef>
#include <cstdint>

class TxControlBlockPool {
public:
    static constexpr int kSubPoolCount = 4;
    static constexpr uint32_t kInitialBlocks = 1024;
    static constexpr uint32_t kGrowthPercent = 100;

    // Four sub-pools of kInitialBlocks control blocks each.
    TxControlBlockPool();
    TxControlBlockPool(const TxControlBlockPool&) = delete;
    TxControlBlockPool& operator=(const TxControlBlockPool&) = delete;

    // The process-wide pool, created on first use (safely, even when several
    // threads make their first handles at once) and never destroyed.
    static TxControlBlockPool& Global();

    // One block big enough for a TxControlBlock; the size is ignored. Taken
    // from the counter's sub-pool, else from another sub-pool's free blocks,
    // and only when all are empty by growing the counter's sub-pool. Null
    // only when the heap is exhausted.
    void* Allocate(size_t size = 0);
    // Takes a block back into whichever sub-pool the counter picks.
    void Free(void* block);

    // Snapshots taken under the sub-pool's lock.
    int32_t SubPoolUsed(int index);
    int32_t SubPoolTotal(int index);
    // Blocks handed out and not yet returned, over all sub-pools.
    int32_t Used();

private:
    int NextSubPool();

    platform::CriticalSection locks_[kSubPoolCount];
    TxBlockPool pools_[kSubPoolCount];
    int32_t counter_ = 0;
};

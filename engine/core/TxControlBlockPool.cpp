#include "engine/core/TxControlBlockPool.h"

#include "engine/core/TxAtomic.h"
#include "engine/core/TxReferencedObject.h"

// Blocks are sized by the real control block (two counts and a pointer: 16
// bytes here), not by the three 32-bit words of a 32-bit build.
TxControlBlockPool::TxControlBlockPool()
    : pools_{{sizeof(TxControlBlock), kInitialBlocks, kGrowthPercent},
             {sizeof(TxControlBlock), kInitialBlocks, kGrowthPercent},
             {sizeof(TxControlBlock), kInitialBlocks, kGrowthPercent},
             {sizeof(TxControlBlock), kInitialBlocks, kGrowthPercent}}
{
    static_assert(kSubPoolCount == 4, "the initialiser lists four sub-pools");
}

TxControlBlockPool& TxControlBlockPool::Global()
{
    // A function-local static is initialised exactly once even when threads
    // race to make the first handle; the pool is deliberately never freed so
    // handles released during static destruction still find it.
    static TxControlBlockPool* pool = new TxControlBlockPool();
    return *pool;
}

int TxControlBlockPool::NextSubPool()
{
    return static_cast<int>(static_cast<uint32_t>(TxAtomicIncrement(&counter_)) & (kSubPoolCount - 1));
}

void* TxControlBlockPool::Allocate(size_t /*size*/)
{
    int i = NextSubPool();
    {
        platform::ScopedLock lock(locks_[i]);
        if (void* block = pools_[i].TakeFree()) return block;
    }
    // Returns land on whichever sub-pool the counter picks, so one sub-pool
    // can run dry while the others hold the returned blocks (a thread that
    // makes and drops one handle at a time allocates only on every other
    // sub-pool). Take from the others before growing, one lock at a time, so
    // the pool stays as large as the peak number of live blocks needs.
    for (int step = 1; step < kSubPoolCount; ++step) {
        int j = (i + step) & (kSubPoolCount - 1);
        platform::ScopedLock lock(locks_[j]);
        if (void* block = pools_[j].TakeFree()) return block;
    }
    platform::ScopedLock lock(locks_[i]);
    return pools_[i].Allocate();
}

void TxControlBlockPool::Free(void* block)
{
    if (block == nullptr) return;
    // A sub-pool is chosen afresh, independent of where the block came from.
    int i = NextSubPool();
    platform::ScopedLock lock(locks_[i]);
    pools_[i].Free(block);
}

int32_t TxControlBlockPool::SubPoolUsed(int index)
{
    platform::ScopedLock lock(locks_[index]);
    return pools_[index].Used();
}

int32_t TxControlBlockPool::SubPoolTotal(int index)
{
    platform::ScopedLock lock(locks_[index]);
    return pools_[index].Total();
}

int32_t TxControlBlockPool::Used()
{
    int32_t sum = 0;
    for (int i = 0; i < kSubPoolCount; ++i) sum += SubPoolUsed(i);
    return sum;
}

#include "engine/files/savedata/TxBufferStreamPool.h"

#include "engine/core/TxBlockPool.h"
#include "engine/files/savedata/TxBufferStream.h"
#include "platform/Sync.h"

const size_t TxBufferStreamPool::kElementSize = sizeof(TxBufferStream);

namespace {

struct LockedPool {
    platform::CriticalSection lock;
    TxBlockPool pool{TxBufferStreamPool::kElementSize, TxBufferStreamPool::kInitialElements,
                     TxBufferStreamPool::kGrowthPercent};
};

// Built on first use and freed at exit, after every engine object that
// could still hold a stream is gone.
LockedPool& Pool()
{
    static LockedPool pool;
    return pool;
}

}  // namespace

void* TxBufferStreamPool::Allocate(size_t size)
{
    if (size > kElementSize) return nullptr;
    LockedPool& pool = Pool();
    platform::ScopedLock hold(pool.lock);
    return pool.pool.Allocate();
}

void TxBufferStreamPool::Free(void* element)
{
    if (element == nullptr) return;
    LockedPool& pool = Pool();
    platform::ScopedLock hold(pool.lock);
    pool.pool.Free(element);
}

#include "engine/threads/TxPriorityThreadPool.h"

TxPriorityThreadPool::~TxPriorityThreadPool() { Stop(); }

bool TxPriorityThreadPool::TakeJob(Job*& job, int32_t timeoutMs)
{
    TxJobQueue& pending = PendingQueue();
    if (pending.IsClosed()) return false;
    if (!pending.Semaphore().Wait(timeoutMs) || pending.IsClosed()) return false;
    // Every job on this pool was queued through QueueJob(PriorityJob*).
    return pending.Ring().PopBest(
        job, [](const Job* queued) { return static_cast<const PriorityJob*>(queued)->GetPriority(); });
}

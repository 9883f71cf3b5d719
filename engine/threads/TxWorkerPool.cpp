/*
 * Starts the pool on demand and steps it once per tick.
 */
#include "engine/threads/TxWorkerPool.h"

TxWorkerPool::TxWorkerPool() : commandQueue_(new ServiceCommandQueue(TxString("Brasswing.WorkerPool"), kQueueCapacity))
{
}

TxWorkerPool::~TxWorkerPool() { commandQueue_.Release(); }

bool TxWorkerPool::Shutdown()
{
    // Stop is final, so a pool that never had threads is left alone and StartPool can still start
    // it later.
    if (pool_.HasThreads()) pool_.Stop();
    return true;
}

void TxWorkerPool::StartPool()
{
    if (pool_.HasThreads()) return;
    pool_.Start(kJobCapacity, kThreadCount, true, TxThread::kKeepPriority, TxString(kThreadName));
}

void TxWorkerPool::Update()
{
    if (pool_.HasThreads()) pool_.ProcessCompletedJobs();
    commandQueue_->Drain(0);
}

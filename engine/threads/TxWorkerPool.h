// The engine's worker pool: a thread pool for background work (started by
// its first user, with 4 helping threads named "TxWorkerPool") and the
// game-thread command queue through which other threads hand work back to
// the game thread. The engine service update processes the pool's completed
// jobs and then drains the queue once per tick.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/system/TxSingleton.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "engine/threads/TxThreadPool.h"

class TxWorkerPool : public TxSingleton<TxWorkerPool> {
public:
    static constexpr int32_t kQueueCapacity = 128;
    // What the first user passes to TxThreadPool::Start.
    static constexpr uint32_t kJobCapacity = 4096;
    static constexpr int32_t kThreadCount = 4;
    static constexpr const char* kThreadName = "TxWorkerPool";

    TxWorkerPool();
    ~TxWorkerPool() override;

    // Starts nothing; answers true.
    bool Init() override { return true; }
    // Stops the pool when it has threads; answers true.
    bool Shutdown() override;

    TxThreadPool& GetPool() { return pool_; }
    // A handle to the game-thread command queue, for producers to push on.
    TxPointer<ServiceCommandQueue> GetCommandQueue() const { return commandQueue_; }

    // Starts the pool with the worker pool's settings unless it has threads.
    void StartPool();

    // The per-tick step on the game thread: completion handlers of finished
    // jobs, then the commands queued when the drain starts.
    void Update();

private:
    TxThreadPool pool_;
    TxPointer<ServiceCommandQueue> commandQueue_;
};

// A thread pool whose workers take the pending job of highest priority first
// (the oldest one among equals). Jobs being run are not recorded as running,
// so IsJobFinished answers true for a job once a worker has taken it.
#pragma once

#include "engine/threads/TxThreadPool.h"

#include <cstdint>

class TxPriorityThreadPool : public TxThreadPool {
public:
    class PriorityJob : public TxThreadPool::Job {
    public:
        explicit PriorityJob(int32_t priority = 0) : priority_(priority) {}
        // Greater runs first.
        int32_t GetPriority() const { return priority_; }

    private:
        int32_t priority_;
    };

    TxPriorityThreadPool() = default;
    // Stops the workers while this class's TakeJob is still the one they call.
    ~TxPriorityThreadPool() override;

    // Only priority jobs go on this pool.
    JobHandle QueueJob(PriorityJob* job) { return TxThreadPool::QueueJob(job); }

    bool TakeJob(Job*& job, int32_t timeoutMs) override;
};

// The base of every thread-pool job (TxThreadPool::Job). A job does its work
// in Run, possibly in slices: Run answers true when finished and false to be
// queued again. A finished job is deleted by the pool, or, when it keeps
// itself when done, parked until its owner's thread calls OnComplete.
#pragma once

#include "platform/Atomic.h"

#include <cstdint>

class TxThreadPoolJob {
public:
    TxThreadPoolJob() = default;
    TxThreadPoolJob(const TxThreadPoolJob&) = delete;
    TxThreadPoolJob& operator=(const TxThreadPoolJob&) = delete;
    virtual ~TxThreadPoolJob() = default;

    // Does (a slice of) the work; true means finished, false means run again.
    virtual bool Run() = 0;
    // Runs on the thread that processes the pool's completed jobs, just
    // before the job is deleted; only for jobs that keep themselves when done.
    virtual void OnComplete() {}
    // Asks the job to finish early; Run reads IsCancelled.
    virtual void Cancel() { platform::InterlockedStore(&cancelled_, 1); }

    // Set when the job is queued; ids count up from 1 and are never 0.
    int32_t GetId() const { return id_; }
    bool IsCancelled() const { return platform::InterlockedLoad(&cancelled_) != 0; }
    // Set before the job is queued.
    bool GetKeepWhenDone() const { return keepWhenDone_ != 0; }
    void SetKeepWhenDone(bool keep) { keepWhenDone_ = keep ? 1 : 0; }

private:
    friend class TxThreadPool;

    int32_t id_ = 0;
    int32_t keepWhenDone_ = 0;
    int32_t cancelled_ = 0;
};

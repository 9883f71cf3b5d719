// Runs queued jobs on a fixed set of worker threads. Three job queues:
// pending (waiting to run), running (taken and not finished) and completed
// (finished jobs that keep themselves, waiting for OnComplete on the owner's
// thread). In helping mode a thread that waits on the pool runs pending jobs
// itself. A job that reports it is not finished is queued again.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/threads/TxJobQueue.h"
#include "engine/threads/TxSimpleThreadHost.h"
#include "engine/threads/TxThread.h"
#include "engine/threads/TxThreadPoolJob.h"
#include "platform/Sync.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TxThreadPool {
public:
    using Job = TxThreadPoolJob;

    // What QueueJob answers; an id of 0 means the job was not queued.
    struct JobHandle {
        TxThreadPool* pool;
        int32_t id;
    };

    // Stack of a worker thread unless Start is given another size; the
    // platform raises it to its minimum.
    static constexpr size_t kWorkerStackBytes = 0x10000;

    TxThreadPool();
    // Stops the pool, then deletes every job it still holds.
    virtual ~TxThreadPool();
    TxThreadPool(const TxThreadPool&) = delete;
    TxThreadPool& operator=(const TxThreadPool&) = delete;

    // Sizes the queues and starts threadCount workers named `name` at the
    // given priority (-1 or 0..100). Pools whose jobs compile shaders or
    // decode images pass platform::kLargeThreadStack as stackBytes. Does
    // nothing on a pool that has threads or was stopped.
    void Start(uint32_t capacity, int32_t threadCount, bool helping, int32_t priority, const TxString& name,
               size_t stackBytes = kWorkerStackBytes);

    // Gives the job an id and queues it; ownership passes to the pool. Waits
    // while pending is full (running pending jobs itself in helping mode).
    // A pool that was never started or has been stopped cancels and deletes
    // the job at once and answers id 0.
    JobHandle QueueJob(Job* job);

    // Takes the oldest pending job, waiting up to timeoutMs (-1: forever) for
    // one. False on timeout, when the pool is stopped, or when another taker
    // got the job first.
    virtual bool TakeJob(Job*& job, int32_t timeoutMs);

    // Runs one job taken by a helping thread and finishes it.
    void RunJob(Job* job);

    // Returns once pending has room for count jobs (or can never have: the
    // pool is stopped or count exceeds its capacity).
    void WaitForSpace(uint32_t count);
    // Returns once no queued job is left unfinished (or the pool is stopped).
    void WaitForAll();

    // Calls OnComplete on each parked job, oldest first, and deletes it, on
    // the calling thread. Answers whether there was any.
    bool ProcessCompletedJobs();

    // False while the job is pending, running or queued again.
    bool IsJobFinished(int32_t id);

    // Cancels pending jobs with that id (every job for -1): each gets Cancel,
    // leaves the queue and is deleted without running. When no pending job
    // matched, sets the cancelled flag of matching running jobs instead.
    // Answers whether any job matched.
    bool CancelJob(int32_t id);

    // Final: closes the queues, cancels every job, joins the workers.
    void Stop();

    bool HasThreads() const { return !threads_.empty(); }
    int32_t GetThreadCount() const { return static_cast<int32_t>(threads_.size()); }
    bool IsHelping() const { return helping_; }
    // Jobs queued and not yet finished.
    int32_t GetOutstanding() const { return platform::InterlockedLoad(&outstanding_); }
    // Threads asleep until pending has room (helping threads run pending
    // jobs instead of sleeping and are not counted).
    int32_t GetSpaceWaiters() const { return platform::InterlockedLoad(&spaceWaiters_); }

protected:
    TxJobQueue& PendingQueue() { return pending_; }

private:
    class ThreadHost : public TxSimpleThreadHost {
    public:
        explicit ThreadHost(TxThreadPool* pool) : pool_(pool) {}
        void Run() override;

    private:
        TxThreadPool* pool_;
    };

    int32_t NextJobId();
    void WorkerLoop(ThreadHost* host);
    // Runs the job until it is finished or queued again. Answers false when a
    // worker should leave its loop (the job went back into a closed queue).
    bool RunAndFinish(Job* job, bool worker);
    // A finished job: out of running, parked or deleted, no longer counted.
    void Retire(Job* job);
    // Puts a finished job that keeps itself where ProcessCompletedJobs finds it.
    void Park(Job* job);
    // Deletes a job that will never run, and stops counting it.
    void Discard(Job* job);
    // Waits until done() holds: in helping mode by running pending jobs,
    // otherwise by sleeping on `changed` for at most 1 ms at a time.
    // waiters counts the sleepers of this kind of wait.
    template <class Done>
    void WaitUntil(int32_t& waiters, Done done);
    // Wakes the threads sleeping in WaitUntil on that count, if any.
    void WakeWaiters(int32_t& waiters);

    TxJobQueue pending_;
    TxJobQueue running_;
    TxJobQueue completed_;
    std::vector<TxPointer<TxThread>> threads_;
    platform::CriticalSection lock_;
    platform::ConditionVariable changed_;
    int32_t outstanding_ = 0;
    // Threads sleeping on `changed` for room in pending, and for every job.
    int32_t spaceWaiters_ = 0;
    int32_t allWaiters_ = 0;
    int32_t nextJobId_ = 0;
    bool helping_ = false;
    int32_t stopped_ = 0;
    std::unique_ptr<ThreadHost> host_;
    // Finished jobs that found the completed ring full; guarded, together
    // with the decision where a job is parked, by parkLock_.
    platform::CriticalSection parkLock_;
    std::vector<Job*> completedOverflow_;
};

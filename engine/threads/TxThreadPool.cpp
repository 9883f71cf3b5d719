#include "engine/threads/TxThreadPool.h"

#include "engine/threads/TxPowerOfTwo.h"

void TxThreadPool::ThreadHost::Run()
{
    pool_->WorkerLoop(this);
    SetRunning(false);
}

TxThreadPool::TxThreadPool() : host_(std::make_unique<ThreadHost>(this)) {}

TxThreadPool::~TxThreadPool()
{
    Stop();
    threads_.clear();
    // After the workers are gone every job left is either pending (queued
    // again or never taken) or parked; running only repeats pending entries.
    std::vector<Job*> left;
    pending_.Ring().PopAll(left);
    completed_.Ring().PopAll(left);
    left.insert(left.end(), completedOverflow_.begin(), completedOverflow_.end());
    completedOverflow_.clear();
    std::vector<Job*> aliases;
    running_.Ring().PopAll(aliases);
    for (Job* job : left) delete job;
    pending_.Close();
    running_.Close();
    completed_.Close();
}

void TxThreadPool::Start(uint32_t capacity, int32_t threadCount, bool helping, int32_t priority, const TxString& name,
                         size_t stackBytes)
{
    if (!threads_.empty() || platform::InterlockedLoad(&stopped_) != 0) return;
    if (threadCount < 0) threadCount = 0;
    helping_ = helping;
    pending_.Ring().Init(capacity);
    // Running holds each taken, unfinished job once: at most the pending ones
    // queued again plus one in the hands of each thread.
    running_.Ring().Init(TxRoundUpPowerOfTwo(pending_.Ring().Capacity() + static_cast<uint32_t>(threadCount)));
    completed_.Ring().Init(capacity);
    threads_.reserve(static_cast<size_t>(threadCount));
    for (int32_t i = 0; i < threadCount; ++i)
        threads_.emplace_back(new TxThread(host_.get(), stackBytes, priority, name));
}

int32_t TxThreadPool::NextJobId()
{
    int32_t seen = platform::InterlockedLoad(&nextJobId_);
    for (;;) {
        // Ids count 1, 2, 3 ... and skip 0 and -1 (which means every job)
        // when they wrap.
        int32_t next = static_cast<int32_t>(static_cast<uint32_t>(seen) + 1u);
        if (next == 0 || next == -1) next = 1;
        int32_t previous = platform::InterlockedCompareExchange(&nextJobId_, seen, next);
        if (previous == seen) return next;
        seen = previous;
    }
}

TxThreadPool::JobHandle TxThreadPool::QueueJob(Job* job)
{
    if (job == nullptr) return {this, 0};
    int32_t id = NextJobId();
    job->id_ = id;
    // Counted before it becomes visible to the workers, so that a quick
    // finish never makes the count drop below the jobs still in flight.
    platform::InterlockedIncrement(&outstanding_);
    for (;;) {
        if (pending_.IsClosed() || pending_.Ring().Capacity() == 0) {
            job->Cancel();
            Discard(job);
            return {this, 0};
        }
        WaitForSpace(1);
        if (pending_.Ring().Push(job)) break;
    }
    pending_.Signal();
    return {this, id};
}

bool TxThreadPool::TakeJob(Job*& job, int32_t timeoutMs)
{
    if (pending_.IsClosed()) return false;
    if (!pending_.Semaphore().Wait(timeoutMs) || pending_.IsClosed()) return false;
    bool recorded = false;
    if (!pending_.Ring().PopFront(job, &running_.Ring(), &recorded)) return false;
    if (recorded) running_.Signal();
    WakeWaiters(spaceWaiters_);  // pending has room again
    return true;
}

void TxThreadPool::RunJob(Job* job) { RunAndFinish(job, false); }

bool TxThreadPool::RunAndFinish(Job* job, bool worker)
{
    for (;;) {
        if (job->Run()) {
            Retire(job);
            return true;
        }
        // Not finished: queued again; its running entry stays until it is.
        if (pending_.Ring().Push(job)) {
            if (worker && pending_.IsClosed()) return false;
            pending_.Signal();
            return true;
        }
        if (pending_.IsClosed()) {
            // The pool is going away and has no room for it: it will not run.
            running_.Ring().Remove(job);
            job->Cancel();
            Discard(job);
            return !worker;
        }
        // Pending is full. Waiting for room could wait for ever when every
        // thread that drains pending is waiting likewise, so the job gets its
        // next slice at once instead.
    }
}

void TxThreadPool::Retire(Job* job)
{
    running_.Ring().Remove(job);
    if (job->GetKeepWhenDone()) Park(job);
    else delete job;
    if (platform::InterlockedDecrement(&outstanding_) == 0) WakeWaiters(allWaiters_);
}

void TxThreadPool::Park(Job* job)
{
    platform::ScopedLock guard(parkLock_);
    // Once a job had to wait outside the ring, later ones queue behind it so
    // that completions keep their order.
    if (completedOverflow_.empty() && completed_.Ring().Push(job)) {
        completed_.Signal();
        return;
    }
    completedOverflow_.push_back(job);
}

void TxThreadPool::Discard(Job* job)
{
    delete job;
    if (platform::InterlockedDecrement(&outstanding_) == 0) WakeWaiters(allWaiters_);
}

void TxThreadPool::WakeWaiters(int32_t& waiters)
{
    // A waiter registers before it checks its condition, and the state it
    // waits for is changed before this test, so one of the two always sees
    // the other.
    if (platform::InterlockedLoad(&waiters) == 0) return;
    platform::ScopedLock guard(lock_);
    changed_.WakeAll();
}

template <class Done>
void TxThreadPool::WaitUntil(int32_t& waiters, Done done)
{
    while (!done()) {
        if (helping_ && pending_.Ring().Count() > 0) {
            Job* job = nullptr;
            if (TakeJob(job, 0)) {
                RunJob(job);
                continue;
            }
        }
        platform::ScopedLock guard(lock_);
        platform::InterlockedIncrement(&waiters);
        if (!done()) changed_.Sleep(lock_, 1);
        platform::InterlockedDecrement(&waiters);
    }
}

void TxThreadPool::WorkerLoop(ThreadHost* host)
{
    while (!pending_.IsClosed()) {
        if (host->IsStopRequested()) break;
        Job* job = nullptr;
        if (!TakeJob(job, platform::kInfinite)) continue;
        if (!RunAndFinish(job, true)) break;
    }
}

void TxThreadPool::WaitForSpace(uint32_t count)
{
    TxJobRing& ring = pending_.Ring();
    if (count > ring.Capacity()) return;
    WaitUntil(spaceWaiters_, [&] { return ring.Space() >= count || pending_.IsClosed(); });
}

void TxThreadPool::WaitForAll()
{
    // After Stop nothing runs any more; what is left never finishes.
    WaitUntil(allWaiters_, [this] {
        return platform::InterlockedLoad(&outstanding_) <= 0 || platform::InterlockedLoad(&stopped_) != 0;
    });
}

bool TxThreadPool::ProcessCompletedJobs()
{
    std::vector<Job*> finished;
    {
        platform::ScopedLock guard(parkLock_);
        completed_.Ring().PopAll(finished);
        finished.insert(finished.end(), completedOverflow_.begin(), completedOverflow_.end());
        completedOverflow_.clear();
    }
    // Outside the locks: a completion handler may queue jobs or wait on the
    // pool, and jobs finishing meanwhile must be able to park.
    for (Job* job : finished) {
        job->OnComplete();
        delete job;
    }
    return !finished.empty();
}

bool TxThreadPool::IsJobFinished(int32_t id)
{
    // Pending first: a job moves from pending into running under pending's
    // lock and stays in running until it has finished, so it cannot slip
    // between the two looks.
    if (pending_.Ring().CountId(id) != 0) return false;
    return running_.Ring().CountId(id) == 0;
}

bool TxThreadPool::CancelJob(int32_t id)
{
    std::vector<Job*> taken;
    pending_.Ring().TakeMatching(id, taken);
    if (!taken.empty()) {
        for (Job* job : taken) {
            job->Cancel();
            // A job queued again still has its running entry.
            running_.Ring().Remove(job);
            Discard(job);
        }
        return true;
    }
    return running_.Ring().CancelMatching(id) != 0;
}

void TxThreadPool::Stop()
{
    if (threads_.empty()) return;
    pending_.Close();
    completed_.Close();
    CancelJob(-1);
    // Jobs in the workers' hands are asked to finish early too.
    running_.Ring().CancelMatching(-1);
    for (TxPointer<TxThread>& thread : threads_) thread->Join();
    threads_.clear();
    platform::InterlockedStore(&stopped_, 1);
    WakeWaiters(spaceWaiters_);
    WakeWaiters(allWaiters_);
}

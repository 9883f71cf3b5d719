/*
 * Drives real pools with scripted jobs and checks what became of each job: how often it ran, on
 * which thread, whether it completed, and when it was deleted. Jobs write "run", "complete" and
 * "delete" entries to a shared JobLog from whatever thread they are on. Tests hold a job at a
 * ThreadTestGate so that the pool can be examined in a known state, then open the gate, call
 * WaitForAll and, for kept jobs, ProcessCompletedJobs before reading the log. Job destructors
 * write to the log too, so a log has to outlive the pool whose jobs use it.
 */
#include "engine/threads/TxPriorityThreadPool.h"
#include "engine/threads/TxThreadPool.h"
#include "engine/threads/ThreadTestGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// What happened to the jobs of a test, in order, from any thread.
struct JobLog {
    struct Entry {
        int label;
        std::string what;  // "run", "complete", "delete"
        bool cancelled;
        std::thread::id thread;
    };

    // The entry is stored before the counter moves, so a test released by runs.WaitFor(n) finds
    // those n runs already in the list. The counters are bumped outside the lock, which covers
    // entries alone.
    void Add(int label, const char* what, bool cancelled)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            entries.push_back({label, what, cancelled, std::this_thread::get_id()});
        }
        if (std::string(what) == "run") runs.Add();
        if (std::string(what) == "delete") deletes.Add();
    }

    // Returns copies made under the lock, so callers can walk the result while workers keep
    // adding. LabelsOf and Count build on this and take no lock themselves; calling it with the
    // mutex held would deadlock, since std::mutex is not recursive.
    std::vector<Entry> Of(const char* what)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Entry> out;
        for (const Entry& e : entries)
            if (e.what == what) out.push_back(e);
        return out;
    }

    std::vector<int> LabelsOf(const char* what)
    {
        std::vector<int> out;
        for (const Entry& e : Of(what)) out.push_back(e.label);
        return out;
    }

    int Count(int label, const char* what)
    {
        int n = 0;
        // Each comparison adds 0 or 1, so n ends as the number of matching entries.
        for (const Entry& e : Of(what)) n += e.label == label;
        return n;
    }

    std::mutex mutex;
    std::vector<Entry> entries;
    ThreadTestCounter runs;
    ThreadTestCounter deletes;
};

// The defaults describe a job that runs once, finishes and is not kept. The gates belong to the
// test and must stay alive for as long as the job may run.
struct JobScript {
    int label = 0;
    // With 2, runs 1 and 2 return false and run 3 returns true.
    int unfinishedRuns = 0;  // runs that answer "not finished"
    bool keepWhenDone = false;
    ThreadTestGate* gate = nullptr;     // every run waits for it ...
    // Lets early runs through and holds a later one: with 3, the first two runs pass without
    // waiting.
    int gateFromRun = 1;                // ... from this run on
    ThreadTestGate* entered = nullptr;  // opened when a run begins
    bool untilCancelled = false;        // each run lasts until the job is cancelled
};

class ScriptedJob : public TxThreadPoolJob {
public:
    ScriptedJob(JobLog& log, JobScript script) : log_(log), script_(script) { SetKeepWhenDone(script.keepWhenDone); }
    // The base part of the object still exists here, so the cancel flag can be read. This is how
    // tests learn whether a job that never ran had been flagged before it was deleted.
    ~ScriptedJob() override { log_.Add(script_.label, "delete", IsCancelled()); }

    bool Run() override
    {
        // A plain int is enough as long as one job is not run by two threads at once; its
        // successive runs may well be on different workers.
        ++runs_;
        log_.Add(script_.label, "run", IsCancelled());
        // Opened after the run is logged, so a test woken by this gate finds the "run" entry in
        // place.
        if (script_.entered) script_.entered->Open();
        // The cap of 5000 turns lets the job end even if no cancel arrives, so a failure shows up
        // as a wrong result and not as a hung test.
        for (int waited = 0; script_.untilCancelled && !IsCancelled() && waited < 5000; ++waited) TxThread::Sleep(1);
        if (script_.gate && runs_ >= script_.gateFromRun) {
            EXPECT_TRUE(script_.gate->Wait());
        }
        // False asks the pool to run the job again. With unfinishedRuns at 2, the comparisons are
        // 1 > 2, 2 > 2 and 3 > 2, so the third run is the last.
        return runs_ > script_.unfinishedRuns;
    }

    void OnComplete() override { log_.Add(script_.label, "complete", IsCancelled()); }

private:
    JobLog& log_;
    JobScript script_;
    int runs_ = 0;
};

class ScriptedPriorityJob : public TxPriorityThreadPool::PriorityJob {
public:
    ScriptedPriorityJob(JobLog& log, int label, int32_t priority, ThreadTestGate* gate = nullptr,
                        ThreadTestGate* entered = nullptr)
        : PriorityJob(priority), log_(log), label_(label), gate_(gate), entered_(entered)
    {
    }
    ~ScriptedPriorityJob() override { log_.Add(label_, "delete", IsCancelled()); }

    bool Run() override
    {
        // Logs a fixed false for the flag; for these jobs just the "delete" entry shows whether
        // they were cancelled.
        log_.Add(label_, "run", false);
        if (entered_) entered_->Open();
        if (gate_) {
            EXPECT_TRUE(gate_->Wait());
        }
        return true;
    }

private:
    JobLog& log_;
    int label_;
    ThreadTestGate* gate_;
    ThreadTestGate* entered_;
};

// The log is a fixture member while the pools are locals of the test bodies. A pool is therefore
// destroyed first, and the deletes its destructor causes still reach a live log.
class TxThreadPoolTest : public ::testing::Test {
protected:
    // The raw pointer is meant to go straight to QueueJob. From there the pool disposes of the
    // job, even when it refuses it.
    ScriptedJob* Make(JobScript script) { return new ScriptedJob(log, script); }

    JobLog log;
};

TEST_F(TxThreadPoolTest, UnfinishedJobRunsAgainAndIsCountedOnce)
{
    for (bool keep : {false, true}) {
        // A fresh log for each pass, so the counts of the second pass start from zero.
        JobLog local;
        TxThreadPool pool;
        pool.Start(8, 2, false, -1, TxString("TxThreadPool"));
        ThreadTestGate gate;
        JobScript script;
        script.label = 1;
        script.unfinishedRuns = 2;
        script.keepWhenDone = keep;
        script.gate = &gate;
        // Two unfinished runs and a gate from run 3 on stop the job in the middle of its last run.
        script.gateFromRun = 3;
        TxThreadPool::JobHandle handle = pool.QueueJob(new ScriptedJob(local, script));
        EXPECT_EQ(handle.pool, &pool);
        EXPECT_EQ(handle.id, 1);
        ASSERT_TRUE(local.runs.WaitFor(3));
        // Three runs have begun but one job is outstanding: being queued again must not raise the
        // count, or WaitForAll would wait for jobs that do not exist.
        EXPECT_EQ(pool.GetOutstanding(), 1);
        EXPECT_FALSE(pool.IsJobFinished(handle.id));
        EXPECT_EQ(local.deletes.Get(), 0);
        gate.Open();
        pool.WaitForAll();
        EXPECT_EQ(pool.GetOutstanding(), 0);
        EXPECT_TRUE(pool.IsJobFinished(handle.id));
        EXPECT_EQ(local.Count(1, "run"), 3);
        // A job that keeps itself waits for its owner; any other is gone.
        EXPECT_EQ(local.deletes.Get(), keep ? 0 : 1);
        // The result says whether anything was completed, which here is true exactly when the job
        // was kept. The call also deletes the kept job, so deletes reaches 1 on both passes.
        EXPECT_EQ(pool.ProcessCompletedJobs(), keep);
        EXPECT_EQ(local.Count(1, "complete"), keep ? 1 : 0);
        EXPECT_EQ(local.deletes.Get(), 1);
        EXPECT_FALSE(pool.ProcessCompletedJobs());
    }
}

TEST_F(TxThreadPoolTest, CompletionsRunOnTheProcessingThreadInOrder)
{
    TxThreadPool pool;
    pool.Start(4, 3, false, -1, TxString("TxThreadPool"));
    std::vector<int> ids;
    for (int label = 1; label <= 3; ++label) {
        JobScript script;
        script.label = label;
        script.keepWhenDone = true;
        ids.push_back(pool.QueueJob(Make(script)).id);
        // With three workers, jobs queued together could finish in any order. Waiting after each
        // one fixes the order in which they are parked, and so the order of completions that can
        // be expected.
        pool.WaitForAll();  // park them one after another
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(pool.ProcessCompletedJobs());
    std::vector<JobLog::Entry> completions = log.Of("complete");
    ASSERT_EQ(completions.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(completions[i].label, i + 1);
        // The workers ran the jobs, but OnComplete has to be called on the thread that calls
        // ProcessCompletedJobs.
        EXPECT_EQ(completions[i].thread, std::this_thread::get_id());
    }
}

// A completion handler that queues another kept job and waits for it: the
// new job is parked while completions are being processed and must be found
// by the next call, not lost.
class ChainingJob : public TxThreadPoolJob {
public:
    // Holds the pool by reference, because OnComplete goes back into the same pool that is
    // processing this job.
    ChainingJob(JobLog& log, TxThreadPool& pool) : log_(log), pool_(pool) { SetKeepWhenDone(true); }
    ~ChainingJob() override { log_.Add(1, "delete", false); }
    bool Run() override
    {
        log_.Add(1, "run", false);
        return true;
    }
    void OnComplete() override
    {
        log_.Add(1, "complete", false);
        JobScript next;
        next.label = 2;
        next.keepWhenDone = true;
        pool_.QueueJob(new ScriptedJob(log_, next));
        pool_.WaitForAll();  // helping: runs it here, and it parks at once
    }

private:
    JobLog& log_;
    TxThreadPool& pool_;
};

TEST_F(TxThreadPoolTest, JobsParkedDuringCompletionProcessingAreKept)
{
    TxThreadPool pool;
    // No workers and helping switched on, so jobs run inside WaitForAll on the test's own thread
    // and the sequence is fixed.
    pool.Start(4, 0, true, -1, TxString("TxWorkerPool"));
    pool.QueueJob(new ChainingJob(log, pool));
    pool.WaitForAll();
    // Job 2 is parked before this call returns, yet it is left for the next one. The log therefore
    // shows one completion here and both after the second call.
    EXPECT_TRUE(pool.ProcessCompletedJobs());
    EXPECT_EQ(log.LabelsOf("complete"), (std::vector<int>{1}));
    EXPECT_EQ(log.Count(2, "run"), 1);
    EXPECT_TRUE(pool.ProcessCompletedJobs());
    EXPECT_EQ(log.LabelsOf("complete"), (std::vector<int>{1, 2}));
    EXPECT_EQ(log.deletes.Get(), 2);
}

TEST_F(TxThreadPoolTest, QueueJobWaitsWhilePendingIsFull)
{
    TxThreadPool pool;
    // Room for two pending jobs and a single worker. Job 1 occupies the worker, jobs 2 and 3 fill
    // the pending list, and job 4 has to wait for a place.
    pool.Start(2, 1, false, -1, TxString("TxThreadPool"));
    ThreadTestGate gate, entered;
    JobScript blocker;
    blocker.label = 1;
    blocker.gate = &gate;
    blocker.entered = &entered;
    pool.QueueJob(Make(blocker));
    // Until the worker has taken job 1, that job still uses a pending place, and the loop below
    // could block this thread.
    ASSERT_TRUE(entered.Wait());
    for (int label : {2, 3}) {
        JobScript script;
        script.label = label;
        pool.QueueJob(Make(script));
    }
    // Set after QueueJob returns, so false means that the producer is still inside the call.
    std::atomic<bool> queued{false};
    std::thread producer([&] {
        JobScript script;
        script.label = 4;
        pool.QueueJob(Make(script));
        queued = true;
    });
    // The producer is asleep in QueueJob, waiting for room (or, wrongly,
    // already back).
    ASSERT_TRUE(WaitUntil([&] { return pool.GetSpaceWaiters() > 0 || queued.load(); }));
    EXPECT_FALSE(queued.load());
    // One running, two pending and the one its producer is still trying to place: a job counts as
    // outstanding before it has found room.
    EXPECT_EQ(pool.GetOutstanding(), 4);
    gate.Open();
    producer.join();
    EXPECT_TRUE(queued.load());
    pool.WaitForAll();
    // A single worker takes jobs in the order they were queued, and the one that had to wait keeps
    // its turn.
    EXPECT_EQ(log.LabelsOf("run"), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TxThreadPoolTest, HelpingCallerRunsPendingJobsItself)
{
    // No workers at all: only helping callers run jobs, so the order is fixed.
    TxThreadPool pool;
    // Room for one pending job, so the second QueueJob must free the place itself; with no
    // workers, a caller that merely waited would never wake.
    pool.Start(1, 0, true, -1, TxString("TxThreadPool"));
    for (int label : {1, 2}) {
        JobScript script;
        script.label = label;
        pool.QueueJob(Make(script));
        // The second job found pending full: the caller ran the first one.
    }
    EXPECT_EQ(log.LabelsOf("run"), (std::vector<int>{1}));
    pool.WaitForAll();
    EXPECT_EQ(log.LabelsOf("run"), (std::vector<int>{1, 2}));
    for (const JobLog::Entry& e : log.Of("run")) EXPECT_EQ(e.thread, std::this_thread::get_id());
    EXPECT_EQ(pool.GetOutstanding(), 0);
}

TEST_F(TxThreadPoolTest, CancelTakesPendingJobsOutAndFlagsRunningOnes)
{
    TxThreadPool pool;
    pool.Start(4, 1, false, -1, TxString("TxThreadPool"));
    ThreadTestGate gate, entered;
    JobScript running;
    running.label = 1;
    running.gate = &gate;
    running.entered = &entered;
    int runningId = pool.QueueJob(Make(running)).id;
    ASSERT_TRUE(entered.Wait());
    JobScript pending;
    pending.label = 2;
    // Marked to be kept, to show that cancelling a pending job skips parking: it is deleted inside
    // CancelJob and gets no completion.
    pending.keepWhenDone = true;
    int pendingId = pool.QueueJob(Make(pending)).id;

    EXPECT_FALSE(pool.IsJobFinished(runningId));
    EXPECT_FALSE(pool.IsJobFinished(pendingId));

    EXPECT_TRUE(pool.CancelJob(pendingId));
    // Taken out, flagged and deleted without running; no longer counted.
    ASSERT_EQ(log.Count(2, "delete"), 1);
    // Index 0 must be job 2, since job 1 is still held at the gate. For the same reason index 1 is
    // job 1 further down.
    EXPECT_TRUE(log.Of("delete")[0].cancelled);
    EXPECT_EQ(pool.GetOutstanding(), 1);
    EXPECT_TRUE(pool.IsJobFinished(pendingId));

    EXPECT_TRUE(pool.CancelJob(runningId));
    // An id the pool has not given out is reported as false, unlike the two jobs it still knew.
    EXPECT_FALSE(pool.CancelJob(12345));
    EXPECT_EQ(log.Count(1, "delete"), 0);  // a running job only gets the flag
    gate.Open();
    pool.WaitForAll();
    EXPECT_EQ(log.Count(2, "run"), 0);
    EXPECT_EQ(log.Count(1, "delete"), 1);
    EXPECT_TRUE(log.Of("delete")[1].cancelled);
    EXPECT_FALSE(pool.ProcessCompletedJobs());
}

TEST_F(TxThreadPoolTest, RequeuedJobStaysUnfinishedUntilItsLastRun)
{
    TxThreadPool pool;
    pool.Start(4, 1, false, -1, TxString("TxThreadPool"));
    ThreadTestGate gate, entered;
    JobScript script;
    script.label = 1;
    script.unfinishedRuns = 1;
    script.gate = &gate;
    // Holds the job in its second run, after it has been back through the pending list. The id
    // must stay unfinished across that trip, although the first run has returned.
    script.gateFromRun = 2;
    int id = pool.QueueJob(Make(script)).id;
    ASSERT_TRUE(log.runs.WaitFor(2));
    EXPECT_FALSE(pool.IsJobFinished(id));
    gate.Open();
    pool.WaitForAll();
    EXPECT_TRUE(pool.IsJobFinished(id));
}

TEST_F(TxThreadPoolTest, RequeuedJobThatFindsPendingFullIsNotLost)
{
    TxThreadPool pool;
    // Room for one pending job and one worker. When job 1 asks to run again, job 2 has the only
    // place, and the worker that could free it is the one holding job 1. Waiting for room there
    // would be waiting for itself.
    pool.Start(1, 1, false, -1, TxString("TxThreadPool"));
    ThreadTestGate gate, entered;
    JobScript slow;
    slow.label = 1;
    slow.unfinishedRuns = 1;  // first run: not finished
    slow.gate = &gate;
    slow.gateFromRun = 1;
    slow.entered = &entered;
    pool.QueueJob(Make(slow));
    ASSERT_TRUE(entered.Wait());
    JobScript filler;
    filler.label = 2;
    pool.QueueJob(Make(filler));  // pending (capacity 1) is now full
    gate.Open();
    pool.WaitForAll();
    EXPECT_EQ(log.Count(1, "run"), 2);
    EXPECT_EQ(log.Count(2, "run"), 1);
    EXPECT_EQ(log.deletes.Get(), 2);
}

TEST_F(TxThreadPoolTest, FinishedJobsThatFindCompletedFullAreKept)
{
    TxThreadPool pool;
    // Four kept jobs finish with no ProcessCompletedJobs call between them. A worker that blocked
    // on the full completed list would leave WaitForAll hanging, and one that dropped jobs would
    // lose completions.
    pool.Start(1, 1, false, -1, TxString("TxThreadPool"));  // completed holds 1
    for (int label = 1; label <= 4; ++label) {
        JobScript script;
        script.label = label;
        script.keepWhenDone = true;
        pool.QueueJob(Make(script));
    }
    pool.WaitForAll();
    // A single call has to deliver all four, both the parked job and those that found no room, in
    // the order they finished.
    EXPECT_TRUE(pool.ProcessCompletedJobs());
    EXPECT_EQ(log.LabelsOf("complete"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(log.deletes.Get(), 4);
}

TEST_F(TxThreadPoolTest, StopCancelsJobsJoinsWorkersAndIsFinal)
{
    // Held by pointer so that the pool can be destroyed before the last check on the log.
    auto pool = std::make_unique<TxThreadPool>();
    pool->Start(8, 2, false, -1, TxString("TxThreadPool"));
    ThreadTestGate entered1, entered2;
    JobScript a, b;
    a.label = 1;
    // The running jobs watch for the cancel flag, so Stop has to flag them before it joins the
    // workers; otherwise it would sit through all 5000 turns of their loop.
    a.untilCancelled = true;
    a.entered = &entered1;
    b.label = 2;
    b.untilCancelled = true;
    b.entered = &entered2;
    pool->QueueJob(Make(a));
    pool->QueueJob(Make(b));
    ASSERT_TRUE(entered1.Wait());
    // Both workers are now known to be busy, so jobs 3 and 4 can do nothing but stay pending.
    ASSERT_TRUE(entered2.Wait());
    for (int label : {3, 4}) {
        JobScript pending;
        pending.label = label;
        pool->QueueJob(Make(pending));
    }
    // Pending jobs are taken out; the running ones are asked to finish.
    pool->Stop();
    EXPECT_FALSE(pool->HasThreads());
    EXPECT_EQ(log.Count(3, "run") + log.Count(4, "run"), 0);
    for (const JobLog::Entry& e : log.Of("delete")) EXPECT_TRUE(e.cancelled) << e.label;
    EXPECT_EQ(log.deletes.Get(), 4);

    // Stopped for good: a new job is refused (and disposed of), waits return.
    JobScript late;
    late.label = 5;
    // Id 0 means refused; accepted jobs are numbered from 1. The pool still deletes the refused
    // job, so the caller must not touch it afterwards.
    EXPECT_EQ(pool->QueueJob(Make(late)).id, 0);
    EXPECT_EQ(log.Count(5, "delete"), 1);
    // After Stop there are no workers to wake a waiter, so these two calls must return at once,
    // and TakeJob must report that there is nothing to take.
    pool->WaitForAll();
    pool->WaitForSpace(1);
    TxThreadPoolJob* none = nullptr;
    EXPECT_FALSE(pool->TakeJob(none, 0));
    pool.reset();
    EXPECT_EQ(log.Count(5, "run"), 0);
}

TEST_F(TxThreadPoolTest, PoolThatWasNeverStarted)
{
    TxThreadPool pool;
    EXPECT_FALSE(pool.HasThreads());
    pool.Stop();  // nothing to stop
    JobScript script;
    script.label = 1;
    // Without Start there is nobody to run the job, so it is refused with id 0 and deleted on the
    // spot, and WaitForAll has nothing to wait for.
    EXPECT_EQ(pool.QueueJob(Make(script)).id, 0);
    EXPECT_EQ(log.Count(1, "delete"), 1);
    EXPECT_EQ(log.Count(1, "run"), 0);
    pool.WaitForAll();
}

TEST_F(TxThreadPoolTest, DestroyingThePoolDeletesJobsThatNeverRan)
{
    {
        TxThreadPool pool;
        // No workers and no helping, so both jobs are still pending when the inner scope ends and
        // the pool's destructor has to delete them.
        pool.Start(4, 0, false, -1, TxString("TxThreadPool"));  // nobody runs them
        for (int label : {1, 2}) {
            JobScript script;
            script.label = label;
            pool.QueueJob(Make(script));
        }
    }
    EXPECT_EQ(log.deletes.Get(), 2);
    EXPECT_EQ(log.runs.Get(), 0);
}

// What a worker sees of itself.
class ProbeJob : public TxThreadPoolJob {
public:
    bool Run() override
    {
        // Linux limits a thread name to 15 characters and a terminating zero, so 16 bytes hold any
        // name.
        char buffer[16] = {};
        pthread_getname_np(pthread_self(), buffer, sizeof buffer);
        name = buffer;
        // On Linux the nice value belongs to the thread, and getpriority accepts a thread id here.
        // The process id would give the value of the main thread instead.
        nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
        pthread_attr_t attr;
        // Fills attr with the real attributes of the running thread, which may allocate memory;
        // hence the destroy call after the size is read.
        pthread_getattr_np(pthread_self(), &attr);
        pthread_attr_getstacksize(&attr, &stackBytes);
        pthread_attr_destroy(&attr);
        return true;
    }

    // Written by the worker and read by the test after WaitForAll, when the run is over.
    std::string name;
    int nice = 0;
    size_t stackBytes = 0;
};

TEST(TxThreadPoolWorkers, AreNamedPrioritisedAndSizedAsAsked)
{
    struct Case {
        const char* name;
        int32_t priority;
        size_t stack;
        int nice;
        size_t minStack;
    };
    const Case cases[] = {
        {"TxRenderContext", 10, platform::kLargeThreadStack, 10, 1024 * 1024},
        {"TxWorkerPool", 30, TxThreadPool::kWorkerStackBytes, 5, platform::kMinThreadStack},
    };
    // A new thread starts with the nice value of its creator, so this is what a worker keeps if
    // its own level cannot be set.
    const int inherited = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    for (const Case& c : cases) {
        TxThreadPool pool;
        pool.Start(4, 1, false, c.priority, TxString(c.name), c.stack);
        auto* job = new ProbeJob;
        job->SetKeepWhenDone(true);  // read it before it is deleted
        pool.QueueJob(job);
        pool.WaitForAll();
        EXPECT_EQ(job->name, c.name);
        // Suppose the test itself runs at nice 15 and asks for 10: without privileges Linux may
        // refuse to lower the value, so a worker left at 15 is accepted as well.
        EXPECT_TRUE(job->nice == c.nice || (inherited > c.nice && job->nice == inherited)) << job->nice;
        EXPECT_GE(job->stackBytes, c.minStack);
        // Deletes the kept job, so the pointer must not be used past this line.
        pool.ProcessCompletedJobs();
    }
}

TEST_F(TxThreadPoolTest, PriorityPoolTakesHighestFirstAndRecordsNoRunningJobs)
{
    TxPriorityThreadPool pool;
    pool.Start(8, 1, false, 50, TxString("TxAudioManagerFMOD"));
    ThreadTestGate gate, entered;
    int blockerId = pool.QueueJob(new ScriptedPriorityJob(log, 1, 0, &gate, &entered)).id;
    // With the only worker held, all four jobs below are pending together before the pool makes
    // its next choice.
    ASSERT_TRUE(entered.Wait());
    EXPECT_TRUE(pool.IsJobFinished(blockerId));  // taken jobs are not recorded
    const int32_t priorities[] = {5, 9, 1, 9};
    for (int i = 0; i < 4; ++i) pool.QueueJob(new ScriptedPriorityJob(log, i + 2, priorities[i]));
    gate.Open();
    pool.WaitForAll();
    // Labels 2 to 5 have priorities 5, 9, 1 and 9. After the blocker come the two nines in the
    // order they were queued (3, 5), then 2 with priority 5 and 4 with priority 1.
    EXPECT_EQ(log.LabelsOf("run"), (std::vector<int>{1, 3, 5, 2, 4}));
}

TEST_F(TxThreadPoolTest, ManyProducersWithHelpingWaiters)
{
    TxThreadPool pool;
    // Sixteen places for 800 jobs, so producers can find the pending list full and help by running
    // jobs on their own threads.
    pool.Start(16, 3, true, -1, TxString("TxWorkerPool"));
    constexpr int kProducers = 4;
    constexpr int kJobsEach = 200;
    std::atomic<int> producing{kProducers};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        // p is captured by value, since the loop variable changes while the threads are running.
        producers.emplace_back([&, p] {
            for (int i = 0; i < kJobsEach; ++i) {
                JobScript script;
                // Gives each job its own label: job 5 of producer 2 gets 2 * 200 + 5 = 405.
                script.label = p * kJobsEach + i;
                script.unfinishedRuns = i % 3 == 0 ? 1 : 0;
                script.keepWhenDone = i % 2 == 0;
                pool.QueueJob(Make(script));
            }
            --producing;
        });
    }
    // The owner processes completions while the producers are busy.
    while (producing.load() > 0) {
        pool.ProcessCompletedJobs();
        std::this_thread::yield();
    }
    for (auto& t : producers) t.join();
    pool.WaitForAll();
    // Collects what was parked after the last pass of the loop. It comes after the joins and
    // WaitForAll, because a job still queued or running then would be missed.
    pool.ProcessCompletedJobs();
    EXPECT_EQ(log.deletes.Get(), kProducers * kJobsEach);
    // Jobs with an even i are kept, 100 for each producer, so 400 of the 800 complete; all 800 are
    // deleted.
    EXPECT_EQ(static_cast<int>(log.Of("complete").size()), kProducers * kJobsEach / 2);
    EXPECT_EQ(pool.GetOutstanding(), 0);
}

}  // namespace

/*
 * Follows a service command through the worker pool: the work runs on a worker, the job is parked
 * if it has a completion, and ProcessCompletedJobs then either pushes that completion to a command
 * queue or runs it directly. The tests count executions and releases separately, so that each
 * command is seen to be released once, whether or not it ran. The TxWorkerPool tests cover the
 * same path through the shared instance, from Create and StartPool to Update and Destroy.
 */
#include "engine/core/TxPointer.h"
#include "engine/threads/TxServiceCommandJob.h"
#include "engine/threads/TxWorkerPool.h"
#include "engine/threads/ThreadTestCommand.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

enum Label { kWork = 1, kCompletion = 2 };

TEST(TxServiceCommandJob, WorkRunsOnAWorkerAndItsCompletionThroughTheQueue)
{
    QueueLog log;
    std::thread::id workThread, completionThread;
    TxPointer<ServiceCommandQueue> gameQueue(new ServiceCommandQueue(TxString("Brasswing.WorkerPool"), 128));
    TxThreadPool pool;
    pool.Start(16, 2, false, -1, TxString("TxWorkerPool"));

    auto* job = new TxServiceCommandJob(
        LoggedCommand::Create(log, kWork, [&] { workThread = std::this_thread::get_id(); }), gameQueue,
        LoggedCommand::Create(log, kCompletion, [&] { completionThread = std::this_thread::get_id(); }));
    // A job with a completion has to be kept, because the completion is handed on from
    // ProcessCompletedJobs after the work is done.
    EXPECT_TRUE(job->GetKeepWhenDone());
    pool.QueueJob(job);
    pool.WaitForAll();
    EXPECT_EQ(log.Executed(), (std::vector<int>{kWork}));
    EXPECT_EQ(log.released.load(), 1);  // the work, once it was done

    // Moves the completion into the queue without running it; it executes on the thread that
    // drains the queue, here the test's own.
    EXPECT_TRUE(pool.ProcessCompletedJobs());  // hands the completion on
    EXPECT_EQ(log.Executed(), (std::vector<int>{kWork}));
    EXPECT_EQ(gameQueue->Count(), 1);
    gameQueue->Drain(0);
    EXPECT_EQ(log.Executed(), (std::vector<int>{kWork, kCompletion}));
    EXPECT_EQ(log.released.load(), 2);
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_EQ(completionThread, std::this_thread::get_id());
}

TEST(TxServiceCommandJob, WithoutAQueueTheCompletionRunsWhileProcessing)
{
    QueueLog log;
    TxThreadPool pool;
    pool.Start(4, 1, false, -1, TxString("TxWorkerPool"));
    // With an empty queue pointer there is nowhere to hand the completion to, so it runs inside
    // ProcessCompletedJobs.
    pool.QueueJob(new TxServiceCommandJob(LoggedCommand::Create(log, kWork), TxPointer<ServiceCommandQueue>(),
                                          LoggedCommand::Create(log, kCompletion)));
    pool.WaitForAll();
    pool.ProcessCompletedJobs();
    EXPECT_EQ(log.Executed(), (std::vector<int>{kWork, kCompletion}));
    EXPECT_EQ(log.released.load(), 2);
}

TEST(TxServiceCommandJob, UnfinishedWorkRunsAgainAndNoCompletionMeansNoParking)
{
    QueueLog log;
    TxThreadPool pool;
    pool.Start(4, 1, false, -1, TxString("TxWorkerPool"));
    LoggedCommand* work = LoggedCommand::Create(log, kWork);
    // Two unfinished runs and a final one make three executions, but the command is released once,
    // after the last.
    work->SetUnfinished(2);
    auto* job = new TxServiceCommandJob(work, TxPointer<ServiceCommandQueue>(), nullptr);
    // Nothing is left to do after the work, so the job is not parked, and ProcessCompletedJobs
    // later finds nothing.
    EXPECT_FALSE(job->GetKeepWhenDone());
    pool.QueueJob(job);
    pool.WaitForAll();
    EXPECT_EQ(log.Executed(), (std::vector<int>{kWork, kWork, kWork}));
    EXPECT_EQ(log.released.load(), 1);
    EXPECT_FALSE(pool.ProcessCompletedJobs());
}

TEST(TxServiceCommandJob, AJobThatNeverRanReleasesBothCommands)
{
    QueueLog log;
    {
        TxThreadPool pool;
        pool.Start(4, 0, false, -1, TxString("TxWorkerPool"));  // no workers
        int id =
            pool.QueueJob(new TxServiceCommandJob(LoggedCommand::Create(log, kWork), TxPointer<ServiceCommandQueue>(),
                                                  LoggedCommand::Create(log, kCompletion)))
                .id;
        pool.QueueJob(new TxServiceCommandJob(LoggedCommand::Create(log, kWork), TxPointer<ServiceCommandQueue>(),
                                              LoggedCommand::Create(log, kCompletion)));
        // Cancelling deletes the pending job at once, and that releases its work and its
        // completion, two commands. The other job does the same when the pool is destroyed, which
        // makes four.
        EXPECT_TRUE(pool.CancelJob(id));
        EXPECT_EQ(log.released.load(), 2);
    }  // the second one goes with the pool
    EXPECT_TRUE(log.Executed().empty());
    EXPECT_EQ(log.released.load(), 4);
}

TEST(TxWorkerPool, StartsIdleAndRunsJobsWhoseResultsReachTheGameThread)
{
    ASSERT_TRUE(TxWorkerPool::Create());
    TxWorkerPool* workers = TxWorkerPool::Instance();
    ASSERT_NE(workers, nullptr);
    // Create sets up the instance without starting threads; they appear with the first StartPool,
    // and a second call must not add four more.
    EXPECT_FALSE(workers->GetPool().HasThreads());
    TxPointer<ServiceCommandQueue> queue = workers->GetCommandQueue();
    EXPECT_EQ(queue, workers->GetCommandQueue());
    EXPECT_EQ(queue->Size(), 128);

    workers->StartPool();
    workers->StartPool();  // the first user starts it; later ones find it running
    EXPECT_EQ(workers->GetPool().GetThreadCount(), 4);
    EXPECT_TRUE(workers->GetPool().IsHelping());

    QueueLog log;
    std::thread::id completionThread;
    workers->GetPool().QueueJob(new TxServiceCommandJob(
        LoggedCommand::Create(log, kWork), queue,
        LoggedCommand::Create(log, kCompletion, [&] { completionThread = std::this_thread::get_id(); })));
    workers->GetPool().WaitForAll();
    // Does both steps in one call: the completion is first moved into the queue, then the queue is
    // drained on this thread. In the opposite order it would have to wait for the next Update.
    workers->Update();  // completions, then the game-thread commands
    EXPECT_EQ(log.Executed(), (std::vector<int>{kWork, kCompletion}));
    EXPECT_EQ(completionThread, std::this_thread::get_id());

    // Gives up the test's own reference to the queue before the pool that handed it out is
    // destroyed.
    queue.Release();
    EXPECT_TRUE(TxWorkerPool::Destroy());
    EXPECT_EQ(TxWorkerPool::Instance(), nullptr);
    EXPECT_EQ(log.released.load(), 2);
}

TEST(TxWorkerPool, CommandsLeftAtShutdownAreReleased)
{
    QueueLog log;
    {
        TxWorkerPool workers;
        EXPECT_TRUE(workers.Init());
        // Nothing drains the queue before Shutdown, so the command must be released without being
        // executed.
        workers.GetCommandQueue()->Push(LoggedCommand::Create(log, kCompletion));
        EXPECT_TRUE(workers.Shutdown());
    }
    EXPECT_TRUE(log.Executed().empty());
    EXPECT_EQ(log.released.load(), 1);
}

}  // namespace

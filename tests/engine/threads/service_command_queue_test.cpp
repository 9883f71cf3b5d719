#include "engine/core/TxPointer.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "engine/threads/ThreadTestCommand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::vector<int> Range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

TEST(ServiceCommandQueue, SizeIsAPowerOfTwoOfAtLeastTwo)
{
    struct Case {
        int32_t capacity;
        int32_t size;
    };
    const Case cases[] = {{100, 128}, {128, 128}, {8192, 8192}, {3, 4}, {2, 2}, {1, 2}, {0, 2}, {-5, 2}};
    for (const Case& c : cases) {
        ServiceCommandQueue queue(TxString("test"), c.capacity);
        EXPECT_EQ(queue.Size(), c.size) << c.capacity;
    }
}

TEST(ServiceCommandQueue, HoldsOneLessThanItsSizeAndThenMakesProducersWait)
{
    QueueLog log;
    ServiceCommandQueue queue(TxString("Brasswing.WorkerPool"), 128);
    for (int i = 1; i <= 127; ++i) queue.Push(LoggedCommand::Create(log, i));
    EXPECT_EQ(queue.Count(), 127);
    std::atomic<bool> pushed{false};
    std::thread producer([&] {
        queue.Push(LoggedCommand::Create(log, 128));
        pushed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(pushed.load());
    EXPECT_TRUE(queue.ExecuteNext(0));  // frees one slot
    producer.join();
    EXPECT_TRUE(pushed.load());
    queue.Drain(0);
    EXPECT_EQ(log.Executed(), Range(1, 128));
    EXPECT_EQ(log.released.load(), 128);
}

TEST(ServiceCommandQueue, DrainRunsOnlyWhatWasQueuedWhenItStarted)
{
    QueueLog log;
    TxPointer<ServiceCommandQueue> queue(new ServiceCommandQueue(TxString("test"), 8));
    queue->Drain(0);  // empty: nothing to do
    EXPECT_TRUE(log.Executed().empty());
    ServiceCommandQueue* raw = queue.Get();
    queue->Push(LoggedCommand::Create(log, 1, [raw, &log] { raw->Push(LoggedCommand::Create(log, 3)); }));
    queue->Push(LoggedCommand::Create(log, 2));
    queue->Drain(0);
    EXPECT_EQ(log.Executed(), (std::vector<int>{1, 2}));
    EXPECT_EQ(queue->Count(), 1);
    queue->Drain(0);
    EXPECT_EQ(log.Executed(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.released.load(), 3);
}

TEST(ServiceCommandQueue, ExecuteNextOnAnEmptyQueue)
{
    QueueLog log;
    ServiceCommandQueue queue(TxString("test"), 4);
    EXPECT_FALSE(queue.ExecuteNext(0));
    EXPECT_FALSE(queue.ExecuteNext(1));
    queue.Push(LoggedCommand::Create(log, 1));
    EXPECT_TRUE(queue.ExecuteNext(0));
    EXPECT_FALSE(queue.ExecuteNext(3));

    // Waiting without limit ends when the queue is closed.
    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        queue.Close();
    });
    EXPECT_FALSE(queue.ExecuteNext(-1));
    closer.join();
    EXPECT_FALSE(queue.ExecuteNext(-1));
    EXPECT_EQ(log.Executed(), (std::vector<int>{1}));
}

TEST(ServiceCommandQueue, DrainModesThatWait)
{
    QueueLog log;
    ServiceCommandQueue queue(TxString("test"), 4);
    queue.Push(LoggedCommand::Create(log, 1));
    queue.Drain(2);  // runs it, then gives up after two empty sleeps
    EXPECT_EQ(log.Executed(), (std::vector<int>{1}));

    std::thread producer([&] {
        queue.Push(LoggedCommand::Create(log, 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        queue.Push(LoggedCommand::Create(log, 3));
        queue.Close();
    });
    queue.Drain(-1);  // until closed
    producer.join();
    // Whatever was still in the ring at the close is not executed.
    std::vector<int> executed = log.Executed();
    ASSERT_GE(executed.size(), 1u);
    EXPECT_EQ(executed[0], 1);
    for (size_t i = 1; i < executed.size(); ++i) EXPECT_EQ(executed[i], static_cast<int>(i) + 1);
}

TEST(ServiceCommandQueue, ClosedQueueReleasesCommandsWithoutRunningThem)
{
    QueueLog log;
    {
        TxPointer<ServiceCommandQueue> queue(new ServiceCommandQueue(TxString("test"), 8));
        queue->Push(LoggedCommand::Create(log, 1));
        queue->Push(LoggedCommand::Create(log, 2));
        queue->Close();
        EXPECT_TRUE(queue->IsClosed());
        queue->Push(LoggedCommand::Create(log, 3));  // dropped: released at once
        EXPECT_EQ(log.released.load(), 1);
        EXPECT_EQ(queue->Count(), 0);
        EXPECT_FALSE(queue->ExecuteNext(0));
        queue->Drain(0);
        queue->WaitUntilDrained();  // returns for a closed queue
        queue->Close();             // closing twice is harmless
    }
    // The two left in the ring went back to their allocator with the queue.
    EXPECT_TRUE(log.Executed().empty());
    EXPECT_EQ(log.released.load(), 3);
}

TEST(ServiceCommandQueue, WaitUntilDrainedReturnsOnceEverythingIsReleased)
{
    QueueLog log;
    TxPointer<ServiceCommandQueue> queue(new ServiceCommandQueue(TxString("Runekiln.CommandList"), 64));
    int executedOnConsumer = 0;  // only the consumer writes it
    std::thread consumer([&] {
        while (queue->ExecuteNext(-1)) {}
    });
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i)
            queue->Push(LoggedCommand::Create(log, i, [&executedOnConsumer] { ++executedOnConsumer; }));
        queue->WaitUntilDrained();
        EXPECT_EQ(executedOnConsumer, 200 * (round + 1));
        EXPECT_EQ(log.released.load(), 200 * (round + 1));
    }
    queue->Close();
    consumer.join();
}

// The order that lost the wake-up of a thread waiting for the drain: it is
// already counted as waiting when the consumer releases the last command.
// Its sleep has no timeout, so only that release can end it; the consumer
// that sleeps between its looks when the drain is asked for is woken too.
TEST(ServiceCommandQueue, TheLastReleaseWakesTheDrainWaiterAndTheDrainWakesTheConsumer)
{
    enum class ConsumerAtPush { Running, Waiting };
    for (ConsumerAtPush at : {ConsumerAtPush::Running, ConsumerAtPush::Waiting}) {
        SCOPED_TRACE(at == ConsumerAtPush::Running ? "consumer running" : "consumer waiting");
        QueueLog log;
        TxPointer<ServiceCommandQueue> queue(new ServiceCommandQueue(TxString("Runekiln.CommandList"), 64));
        std::thread consumer([&] {
            while (queue->ExecuteNext(-1)) {}
        });
        for (int frame = 0; frame < 3; ++frame) {
            if (at == ConsumerAtPush::Waiting)
                while (!queue->ConsumerWaiting()) std::this_thread::yield();
            queue->Push(LoggedCommand::Create(log, frame));
            // The frame's last command ends only once the drain waiter is
            // counted, as when the game thread finishes its frame while the
            // command thread still runs the frame's commands.
            ServiceCommandQueue* raw = queue.Get();
            queue->Push(LoggedCommand::Create(log, 100 + frame, [raw] {
                while (raw->DrainWaiters() == 0) std::this_thread::yield();
            }));
            queue->WaitUntilDrained();
            EXPECT_EQ(log.released.load(), 2 * (frame + 1));
            EXPECT_EQ(queue->DrainWaiters(), 0);
        }
        queue->Close();
        consumer.join();
        EXPECT_EQ(log.Executed(), (std::vector<int>{0, 100, 1, 101, 2, 102}));
    }
}

TEST(ServiceCommandQueue, ManyProducersKeepTheirOwnOrder)
{
    constexpr int kProducers = 4;
    constexpr int kEach = 1000;
    QueueLog log;
    TxPointer<ServiceCommandQueue> queue(new ServiceCommandQueue(TxString("test"), 8));
    std::thread consumer([&] {
        while (queue->ExecuteNext(-1)) {}
    });
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) queue->Push(LoggedCommand::Create(log, p * kEach + i));
        });
    for (auto& t : producers) t.join();
    queue->WaitUntilDrained();
    queue->Close();
    consumer.join();
    std::vector<int> executed = log.Executed();
    ASSERT_EQ(executed.size(), static_cast<size_t>(kProducers * kEach));
    int last[kProducers] = {-1, -1, -1, -1};
    for (int label : executed) {
        int p = label / kEach;
        EXPECT_GT(label % kEach, last[p]);
        last[p] = label % kEach;
    }
    EXPECT_EQ(log.released.load(), kProducers * kEach);
}

}  // namespace

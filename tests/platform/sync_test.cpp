#include "platform/Atomic.h"
#include "platform/Clock.h"
#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(CriticalSection, IsReentrantOnTheOwningThread)
{
    platform::CriticalSection cs;
    cs.Enter();
    cs.Enter();
    std::atomic<bool> otherGotIt{false};
    std::thread other([&] {
        otherGotIt = cs.TryEnter();
        if (otherGotIt) cs.Leave();
    });
    other.join();
    EXPECT_FALSE(otherGotIt.load());
    cs.Leave();
    cs.Leave();
    std::thread again([&] {
        otherGotIt = cs.TryEnter();
        if (otherGotIt) cs.Leave();
    });
    again.join();
    EXPECT_TRUE(otherGotIt.load());
}

TEST(ConditionVariable, TimedWaitTimesOutAndWakesOnSignal)
{
    platform::CriticalSection cs;
    platform::ConditionVariable cv;
    cs.Enter();
    int64_t start = platform::QueryCounter();
    EXPECT_FALSE(cv.Sleep(cs, 20));
    int64_t elapsedMs = (platform::QueryCounter() - start) * 1000 / platform::CounterFrequency();
    EXPECT_GE(elapsedMs, 19);
    cs.Leave();

    bool ready = false;
    std::thread waker([&] {
        platform::Sleep(5);
        platform::ScopedLock lock(cs);
        ready = true;
        cv.WakeAll();
    });
    {
        platform::ScopedLock lock(cs);
        while (!ready) cv.Sleep(cs, platform::kInfinite);
    }
    waker.join();
    EXPECT_TRUE(ready);
}

TEST(Semaphore, CountsReleasesAndRespectsItsMaximum)
{
    platform::Semaphore sem(0, 3);
    EXPECT_FALSE(sem.Wait(0));
    EXPECT_TRUE(sem.Release(2));
    EXPECT_FALSE(sem.Release(2)) << "2 + 2 passes the maximum of 3";
    EXPECT_EQ(sem.Count(), 2);
    EXPECT_TRUE(sem.Wait(0));
    EXPECT_TRUE(sem.Wait(platform::kInfinite));
    EXPECT_FALSE(sem.Wait(10));
}

TEST(Semaphore, DefaultMaximumAllowsManyReleases)
{
    platform::Semaphore sem;
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(sem.Release(1));
    EXPECT_EQ(sem.Count(), 1000);
}

TEST(Semaphore, InfiniteWaitIsWokenByAnotherThread)
{
    platform::Semaphore sem;
    std::thread releaser([&] {
        platform::Sleep(5);
        sem.Release();
    });
    EXPECT_TRUE(sem.Wait(platform::kInfinite));
    releaser.join();
}

TEST(Interlocked, OperationsReturnTheDocumentedValues)
{
    int32_t v = 5;
    EXPECT_EQ(platform::InterlockedIncrement(&v), 6);
    EXPECT_EQ(platform::InterlockedDecrement(&v), 5);
    EXPECT_EQ(platform::InterlockedCompareExchange(&v, 4, 9), 5) << "mismatch returns the old value";
    EXPECT_EQ(v, 5);
    EXPECT_EQ(platform::InterlockedCompareExchange(&v, 5, 9), 5);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(platform::InterlockedExchange(&v, 1), 9);
    EXPECT_EQ(platform::InterlockedAdd(&v, 10), 11);
}

TEST(Interlocked, ConcurrentIncrementsAreNotLost)
{
    int32_t counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) platform::InterlockedIncrement(&counter);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(platform::InterlockedLoad(&counter), 40000);
}

}  // namespace

/*
 * Checks TxThread against real operating system threads: the name, nice value and stack they get,
 * and how Join, Detach and the loss of the last handle treat a body that is running or finished.
 * The hosts record what they see from inside the thread and count the calls made to them, and the
 * tests read those records from outside. Hosts live on the test's stack, so a test has to see the
 * thread through to its end before it returns.
 */
#include "engine/core/TxPointer.h"
#include "engine/threads/TxSimpleThreadHost.h"
#include "engine/threads/TxThread.h"
#include "engine/threads/ThreadTestGate.h"
#include "platform/Atomic.h"
#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A body that records what the thread looked like from inside, then either
// returns at once or runs until it is asked to stop.
class ProbeHost : public TxSimpleThreadHost {
public:
    explicit ProbeHost(bool runUntilStopped) : runUntilStopped_(runUntilStopped) {}

    // Records everything before opening the gate, so a test that has passed entered.Wait() can
    // read the fields. Running is cleared as the last step, for tests that poll IsRunning.
    void Run() override
    {
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        osName = name;
        nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
        pthread_attr_t attr;
        pthread_getattr_np(pthread_self(), &attr);
        pthread_attr_getstacksize(&attr, &stackBytes);
        pthread_attr_destroy(&attr);
        entered.Open();
        while (runUntilStopped_ && !IsStopRequested()) TxThread::Sleep(1);
        SetRunning(false);
    }

    void RequestStop() override
    {
        // Counts the request and then passes it on; without the base call the loop in Run would
        // not see the stop.
        platform::InterlockedIncrement(&stopRequests);
        TxSimpleThreadHost::RequestStop();
    }

    void OnDetach() override { platform::InterlockedIncrement(&detaches); }

    ThreadTestGate entered;
    std::string osName;
    int nice = 0;
    size_t stackBytes = 0;
    int32_t stopRequests = 0;
    int32_t detaches = 0;

private:
    bool runUntilStopped_;
};

TEST(TxThreadPriority, MapsPercentToOsLevels)
{
    struct Case {
        int32_t priority;
        int level;
    };
    // Each level covers 25 points, as priority / 25 - 2 in whole numbers: 49 gives 1 - 2 = -1 and
    // 100 gives 4 - 2 = 2. Values outside 0 to 100 keep the present level. They need their own
    // test, since -1 / 25 is 0 and would come out as -2.
    const Case cases[] = {
        {0, -2},
        {10, -2},
        {24, -2},
        {25, -1},
        {49, -1},
        {50, 0},
        {70, 0},
        {74, 0},
        {75, 1},
        {99, 1},
        {100, 2},
        {-1, platform::kKeepPriority},
        {101, platform::kKeepPriority},
        {-7, platform::kKeepPriority},
    };
    for (const Case& c : cases) EXPECT_EQ(TxThread::PriorityLevel(c.priority), c.level) << c.priority;
}

TEST(TxThread, RunsTheHostOnANamedThreadAtItsPriority)
{
    const int inherited = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    struct Case {
        int32_t priority;
        int expectedNice;
    };
    // Lowering is always allowed; raising needs privileges, so only the lower
    // levels are checked against the OS.
    const Case cases[] = {{10, 10}, {30, 5}, {-1, inherited}};
    for (const Case& c : cases) {
        ProbeHost host(false);
        // The host is declared before the handle, so the handle is destroyed first, while the host
        // still exists.
        TxPointer<TxThread> thread(new TxThread(&host, 0x4000, c.priority, TxString("TxRenderContext")));
        ASSERT_TRUE(thread->WasStarted());
        EXPECT_TRUE(thread->Join());
        EXPECT_EQ(host.osName, "TxRenderContext");
        // A process already running nicer than asked may not be allowed to
        // come back up; it then keeps its level.
        EXPECT_TRUE(host.nice == c.expectedNice || (inherited > c.expectedNice && host.nice == inherited))
            << c.priority << " gave nice " << host.nice;
        EXPECT_EQ(thread->GetPriority(), c.priority);
    }
}

TEST(TxThread, NameIsCutToFifteenBytesForTheOs)
{
    ProbeHost host(false);
    TxPointer<TxThread> thread(new TxThread(&host, 0, -1, TxString("TxResourceManager")));
    thread->Join();
    // The name has 17 characters and Linux refuses one longer than 15, so the last two are dropped
    // for the system. GetName still returns all of it.
    EXPECT_EQ(host.osName, "TxResourceManag");
    EXPECT_STREQ(thread->GetName().CStr(), "TxResourceManager");
}

TEST(TxThread, StackIsAtLeastThePlatformMinimumAndLargeWhenAsked)
{
    ProbeHost small(false);
    // 0x4000 is 16 KiB, far below the 256 KiB checked here, so the request has to be raised and
    // not passed on as it is.
    TxPointer<TxThread> a(new TxThread(&small, 0x4000, -1, TxString("TxThread")));
    a->Join();
    EXPECT_GE(small.stackBytes, platform::kMinThreadStack);
    EXPECT_GE(small.stackBytes, 256u * 1024u);

    ProbeHost large(false);
    TxPointer<TxThread> b(new TxThread(&large, platform::kLargeThreadStack, -1, TxString("TxThread")));
    b->Join();
    EXPECT_GE(large.stackBytes, 1024u * 1024u);
}

TEST(TxThread, JoinStopsARunningHostAndOnlyJoinsOnce)
{
    ProbeHost host(true);
    TxPointer<TxThread> thread(new TxThread(&host, 0, -1, TxString("TxThread")));
    ASSERT_TRUE(host.entered.Wait());
    // Join asks the host to stop and then waits, which is why the body, which would otherwise run
    // on, has ended when it returns. The second Join finds nothing to wait for and returns false.
    EXPECT_TRUE(thread->Join());
    EXPECT_EQ(host.stopRequests, 1);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_FALSE(thread->Join());
    thread->Detach();  // nothing left to detach
    EXPECT_EQ(host.detaches, 0);
}

TEST(TxThread, JoinDoesNotAskAFinishedHostToStop)
{
    ProbeHost host(false);
    TxPointer<TxThread> thread(new TxThread(&host, 0, -1, TxString("TxThread")));
    ASSERT_TRUE(host.entered.Wait());
    while (host.IsRunning()) TxThread::Sleep(1);
    // There is still a thread to join, so the result is true, but the body has already ended and
    // must not get a stop request.
    EXPECT_TRUE(thread->Join());
    EXPECT_EQ(host.stopRequests, 0);
}

TEST(TxThread, DestroyingTheLastHandleStopsAndWaits)
{
    ProbeHost host(true);
    {
        TxPointer<TxThread> thread(new TxThread(&host, 0, -1, TxString("TxThread")));
        ASSERT_TRUE(host.entered.Wait());
    }
    // Dropping the last handle acts like Join: one stop request, and the body is over before the
    // scope is left.
    EXPECT_EQ(host.stopRequests, 1);
    EXPECT_FALSE(host.IsRunning());
}

TEST(TxThread, DetachTellsARunningHostAndLetsItRunOn)
{
    ProbeHost host(true);
    TxPointer<TxThread> thread(new TxThread(&host, 0, -1, TxString("TxThread")));
    ASSERT_TRUE(host.entered.Wait());
    thread->Detach();
    EXPECT_EQ(host.detaches, 1);
    EXPECT_TRUE(host.IsRunning());
    EXPECT_FALSE(thread->Join());  // detached: nothing to join, no stop request
    EXPECT_EQ(host.stopRequests, 0);
    // After Detach no handle will stop or wait for the thread, so the test ends the body itself
    // before the host goes out of scope.
    host.RequestStop();
    while (host.IsRunning()) TxThread::Sleep(1);
}

// The last handle of a thread dropped on that thread itself must not wait
// for its own end.
class SelfReleasingHost : public TxSimpleThreadHost {
public:
    void Run() override
    {
        tid = static_cast<int>(syscall(SYS_gettid));
        // The thread can be running before the test has stored its handle in self. Waiting for the
        // gate makes sure that Release drops a real handle, and the last one.
        EXPECT_TRUE(start.Wait());
        self.Release();
        SetRunning(false);
        released = true;
    }

    ThreadTestGate start;
    TxPointer<TxThread> self;
    int tid = 0;
    // Atomic because the test polls it while the thread is still alive.
    std::atomic<bool> released{false};
};

TEST(TxThread, LastHandleReleasedOnItsOwnThread)
{
    SelfReleasingHost host;
    host.self = TxPointer<TxThread>(new TxThread(&host, 0, -1, TxString("TxThread")));
    host.start.Open();
    for (int i = 0; i < 5000 && !host.released; ++i) TxThread::Sleep(1);
    ASSERT_TRUE(host.released);
    // The thread was let go; wait until it has really ended before the host
    // goes out of scope.
    const std::string task = "/proc/self/task/" + std::to_string(host.tid);
    for (int i = 0; i < 5000 && access(task.c_str(), F_OK) == 0; ++i) TxThread::Sleep(1);
    EXPECT_NE(access(task.c_str(), F_OK), 0);
}

}  // namespace

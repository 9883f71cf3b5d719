#include "platform/Sync.h"
#include "platform/Thread.h"
#include "platform/ThreadCpuTime.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct CpuTimeWorker {
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
};

uint32_t CpuTimeWorkerBody(void* raw)
{
    auto* worker = static_cast<CpuTimeWorker*>(raw);
    worker->started = true;
    while (!worker->release) platform::Sleep(1);
    return 0;
}

// A thread started under a name can be read by that name while its body
// runs, and no longer once it has ended.
TEST(ThreadCpuTime, FindsANamedThreadOnlyWhileItRuns)
{
    const char* name = "CpuTimeProbe";
    double seconds = -1.0;
    EXPECT_FALSE(platform::NamedThreadsCpuSeconds(name, seconds));
    EXPECT_EQ(seconds, 0.0);

    CpuTimeWorker worker;
    platform::ThreadHandle handle;
    ASSERT_TRUE(platform::StartThread(handle, &CpuTimeWorkerBody, &worker, 0, name));
    while (!worker.started) platform::Sleep(1);
    EXPECT_TRUE(platform::NamedThreadsCpuSeconds(name, seconds));
    EXPECT_GE(seconds, 0.0);
    // Another name finds nothing.
    EXPECT_FALSE(platform::NamedThreadsCpuSeconds("CpuTimeOther", seconds));

    worker.release = true;
    ASSERT_TRUE(platform::JoinThread(handle));
    EXPECT_FALSE(platform::NamedThreadsCpuSeconds(name, seconds));
}

TEST(ThreadCpuTime, ProcessTimeCoversTheCallingThread)
{
    const clockid_t own = platform::CurrentThreadCpuClock();
    const double thread = platform::CpuClockSeconds(own);
    EXPECT_GT(thread, 0.0);
    EXPECT_GE(platform::ProcessCpuSeconds(), thread);
}

}  // namespace

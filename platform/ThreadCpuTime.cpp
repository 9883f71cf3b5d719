#include "platform/ThreadCpuTime.h"

#include <cstring>
#include <mutex>
#include <pthread.h>

namespace platform {

namespace {

struct RunningThread {
    pthread_t thread{};
    clockid_t clock{};
    char name[16] = {};
    bool used = false;
};

// More threads than the program ever runs at once; a thread that finds no
// free slot is simply not reported.
constexpr int kThreadSlots = 64;

std::mutex& TableLock()
{
    static std::mutex lock;
    return lock;
}

RunningThread* Table()
{
    static RunningThread table[kThreadSlots];
    return table;
}

}  // namespace

double ProcessCpuSeconds() { return CpuClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

clockid_t CurrentThreadCpuClock()
{
    clockid_t clock = CLOCK_THREAD_CPUTIME_ID;
    pthread_getcpuclockid(pthread_self(), &clock);
    return clock;
}

double CpuClockSeconds(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool NamedThreadsCpuSeconds(const char* name, double& seconds)
{
    seconds = 0.0;
    bool found = false;
    // Read under the lock: a thread leaves the table before it ends, so no
    // clock of an ended thread is read.
    std::lock_guard<std::mutex> hold(TableLock());
    for (int i = 0; i < kThreadSlots; ++i) {
        const RunningThread& entry = Table()[i];
        if (!entry.used || std::strncmp(entry.name, name, 15) != 0) continue;
        seconds += CpuClockSeconds(entry.clock);
        found = true;
    }
    return found;
}

void EnterThreadTable(const char* name)
{
    const clockid_t clock = CurrentThreadCpuClock();
    std::lock_guard<std::mutex> hold(TableLock());
    for (int i = 0; i < kThreadSlots; ++i) {
        RunningThread& entry = Table()[i];
        if (entry.used) continue;
        entry.thread = pthread_self();
        entry.clock = clock;
        std::memset(entry.name, 0, sizeof entry.name);
        std::strncpy(entry.name, name ? name : "", 15);
        entry.used = true;
        return;
    }
}

void LeaveThreadTable()
{
    std::lock_guard<std::mutex> hold(TableLock());
    for (int i = 0; i < kThreadSlots; ++i) {
        RunningThread& entry = Table()[i];
        if (entry.used && pthread_equal(entry.thread, pthread_self())) entry.used = false;
    }
}

}  // namespace platform

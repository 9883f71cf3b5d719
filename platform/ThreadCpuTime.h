// CPU time of the process and of single threads, for the frame-time
// report. Every thread started through StartThread is entered, under its
// OS-level name, in a table of running threads while its body runs, so that
// another thread can read its CPU time by name.
#pragma once

#include <ctime>

namespace platform {

// CPU seconds the whole process has used.
double ProcessCpuSeconds();

// The CPU clock of the calling thread; other threads may read it while the
// thread lives.
clockid_t CurrentThreadCpuClock();
// Seconds on a CPU clock (0 when it cannot be read).
double CpuClockSeconds(clockid_t clock);

// The sum of the CPU seconds of the running threads started under `name`
// (its first 15 bytes, as the OS keeps it); false, with 0, when none runs.
bool NamedThreadsCpuSeconds(const char* name, double& seconds);

// The table's side of StartThread: the calling thread enters itself before
// its body and leaves after it.
void EnterThreadTable(const char* name);
void LeaveThreadTable();

}  // namespace platform

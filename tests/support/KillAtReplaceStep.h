// A child process killed at one step of a durable write, for the kill
// tests: the durable writes' hook is called at every step of every write,
// and at the step chosen of the file chosen it raises SIGKILL, so the
// moment of the kill depends on no timing.
#pragma once

#include <csignal>
#include <cstring>

#include "platform/DurableFile.h"

namespace killtest {

// The file (the end of its path) and the step at which the child dies.
struct KillPoint {
    const char* file = nullptr;
    platform::ReplaceStep step = platform::ReplaceStep::kTemporaryOpened;
};
inline KillPoint g_killPoint;

inline void KillAtStep(const char* path, platform::ReplaceStep step)
{
    const size_t length = std::strlen(path), wanted = std::strlen(g_killPoint.file);
    if (step == g_killPoint.step && length >= wanted && std::strcmp(path + length - wanted, g_killPoint.file) == 0)
        std::raise(SIGKILL);
}

// Arms the hook in the child: it dies at `step` of the write of the file
// whose path ends in `file`.
inline void KillAt(const char* file, platform::ReplaceStep step)
{
    g_killPoint = {file, step};
    platform::SetReplaceStepHook(&KillAtStep);
}

}  // namespace killtest

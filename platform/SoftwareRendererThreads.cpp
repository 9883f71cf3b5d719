/*
 * Turns the process's CPU affinity into a thread cap passed on through the environment; the
 * decision itself depends only on its two arguments.
 */
#include "platform/SoftwareRendererThreads.h"

#include <sched.h>

#include <cstdlib>
#include <string>

namespace platform {

namespace {

constexpr const char* kThreadsVariable = "LP_NUM_THREADS";

// The cores the process may run on; 0 when they cannot be told.
int AffinityCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 0;
    return CPU_COUNT(&set);
}

}  // namespace

std::optional<int> SoftwareRendererThreadLimit(const char* userSetting, int availableCores)
{
    if (userSetting != nullptr) return std::nullopt;
    // With 16 cores the limit is 4; with 4 cores, or the 0 of a failed affinity query, the
    // variable stays unset.
    if (availableCores <= kSoftwareRendererThreads) return std::nullopt;
    return kSoftwareRendererThreads;
}

void LimitSoftwareRendererThreads()
{
    const std::optional<int> limit = SoftwareRendererThreadLimit(std::getenv(kThreadsVariable), AffinityCores());
    if (limit) setenv(kThreadsVariable, std::to_string(*limit).c_str(), 0);
}

}  // namespace platform

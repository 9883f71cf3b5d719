// The thread count of Mesa's software rasteriser (llvmpipe), which otherwise
// starts one thread per core the process may run on. The game's frames need
// a fraction of a core's time there; past a few threads every one more only
// adds waking and waiting at each of a frame's render-target flushes (the
// README gives what that costs on a many-core machine).
#pragma once

#include <optional>

namespace platform {

// At most this many rasteriser threads, unless the user says otherwise.
inline constexpr int kSoftwareRendererThreads = 4;

// The thread count to ask for: none when the user set LP_NUM_THREADS
// (userSetting, even empty) or when the cores the process may use are no
// more than the limit (Mesa's own count is then already within it).
std::optional<int> SoftwareRendererThreadLimit(const char* userSetting, int availableCores);

// Sets LP_NUM_THREADS from the limit for the cores of the process's affinity.
// Before any other thread starts and before a graphics context is made: the
// environment is read by the driver when it is loaded.
void LimitSoftwareRendererThreads();

}  // namespace platform

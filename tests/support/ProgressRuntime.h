// The runtime the progress scripts run in, for their tests and benchmarks:
// the game's script variable counts and global table, the file handles, the
// save manager and the handle pools.
#pragma once

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "tests/support/ScriptWorld.h"

namespace progresstest {

inline gml::HeadlessOptions progress_runtime()
{
    return {.variableCount = worldsupport::kGameVariableCount,
            .globalCount = worldsupport::kGameGlobalCount,
            .fileHandles = true,
            .saves = true,
            .handles = true,
            .globals = true};
}

}  // namespace progresstest

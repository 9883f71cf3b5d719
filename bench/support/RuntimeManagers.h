// A small runtime for the room benchmarks: the value pools, the sine table
// and the globals, and the managers that rooms need (tests/support).
#pragma once

#include <cstdint>

#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "tests/support/RoomManagers.h"

namespace benchsupport {

// The value pools, the sine table and the globals of a small runtime.
inline void create_runtime_basics()
{
    gml::runtime_config().variableCount = 48 + 64;
    gml::runtime_config().globalCount = 64;
    gml::create_runtime_pools();
    gml::create_slot_table_pool();
    gml::CreateSineTable();
    gml::reset_global_variables();
}

}  // namespace benchsupport

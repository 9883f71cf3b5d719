// Owning script values for tests: each destroys its value when it goes.
#pragma once

#include <string>

#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"

namespace gml::test {

// A built-in's arguments (Val) and results (Result): the runtime's own
// holder, which a result is made into with out().
using Val = script::Value;
using Result = script::Value;

inline size_t nodes_in_use()
{
    create_runtime_pools();
    return node_pool()->Used();
}

}  // namespace gml::test

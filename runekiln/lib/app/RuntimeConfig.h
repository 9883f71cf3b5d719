// Counts the runtime takes from the configuration table: each is the stored
// number + 50. The configuration reader fills them before the game starts.
#pragma once

#include <cstdint>

namespace gml {

struct RuntimeConfig {
    int32_t globalCount = 0;    // length of the global variable table
    int32_t variableCount = 0;  // variable ids; sizes every variable slot table
};

RuntimeConfig& runtime_config();

}  // namespace gml

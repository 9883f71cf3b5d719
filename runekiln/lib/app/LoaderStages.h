// The loader's 27 stages as a table: what each stage does and how it is
// undone. The application's loader uses the standard table; a loader can be
// given another table (tests record the order this way).
#pragma once

#include <array>
#include <cstdint>

namespace gml {

class RunekilnLoader;

constexpr int32_t kLoaderStageCount = 27;

struct LoaderStage {
    // Performs the stage; false when it failed.
    bool (*load)(RunekilnLoader& loader);
    // Undoes the stage; null when there is nothing to undo.
    bool (*unload)(RunekilnLoader& loader);
};

// Entry i is stage i + 1.
using LoaderStageTable = std::array<LoaderStage, kLoaderStageCount>;

const LoaderStageTable& standard_loader_stages();

// The manager stage (12) and its undo, in the managers' fixed orders.
bool create_managers();
bool destroy_managers();

}  // namespace gml

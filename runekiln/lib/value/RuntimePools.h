// The fixed pools of the script runtime: values' nodes and array elements,
// instance records, instance cores and variable slot tables. They exist from
// the loader's value-pool stage (or the first string or array made) until
// game end.
#pragma once

#include <cstddef>

#include "runekiln/lib/value/FixedBlockPool.h"

namespace gml {

constexpr size_t kNodePoolBlocks = 400000;
constexpr size_t kElementPoolBlocks = 400000;
constexpr size_t kInstancePoolBlocks = 2048;
constexpr size_t kCorePoolBlocks = 2048;
constexpr size_t kSlotTablePoolBlocks = 2048;

// Block sizes of the instance record pools. The instance records check with
// static_assert that they fit.
constexpr size_t kInstanceBlockBytes = 3072;
constexpr size_t kCoreBlockBytes = 512;

// Null while the pool does not exist.
FixedBlockPool* node_pool();
FixedBlockPool* element_pool();
FixedBlockPool* instance_pool();
FixedBlockPool* core_pool();
FixedBlockPool* slot_table_pool();

}  // namespace gml

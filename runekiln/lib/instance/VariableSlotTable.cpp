/*
 * Borrows and returns an instance's table of 16-bit slot entries, kept in blocks of a shared pool.
 * The entry count is taken from Capacity once per acquisition and then bounds each Entry lookup.
 */
#include "runekiln/lib/instance/VariableSlotTable.h"

#include <algorithm>
#include <cstring>

#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace gml {

bool VariableSlotTable::Acquire()
{
    // Gives back a table already held, so acquiring twice does not leak a block.
    Release();
    if (!create_slot_table_pool()) return false;
    FixedBlockPool* pool = slot_table_pool();
    void* block = pool->Take();
    if (!block) return false;
    std::memset(block, 0, pool->BlockSize());
    entries_ = static_cast<uint16_t*>(block);
    capacity_ = static_cast<uint32_t>(Capacity());
    return true;
}

void VariableSlotTable::Release()
{
    if (!entries_) return;
    if (FixedBlockPool* pool = slot_table_pool(); pool && pool->Owns(entries_)) pool->Give(entries_);
    entries_ = nullptr;
    capacity_ = 0;
}

int32_t VariableSlotTable::Capacity()
{
    FixedBlockPool* pool = slot_table_pool();
    if (!pool) return 0;
    // With a variable count of 40 this is 40 - 48 = -8; the clamp to 0 below keeps Acquire's
    // unsigned cast from turning it into a huge bound.
    int32_t configured = runtime_config().variableCount - kFirstUserVariableId;
    int32_t held = static_cast<int32_t>(pool->BlockSize() / sizeof(uint16_t));
    return std::max(0, std::min(configured, held));
}

}  // namespace gml

/*
 * Creates, hands out and destroys the fixed pools that script values and runtime records take
 * their blocks from. Creation skips pools that already exist, so it can be repeated after a
 * partial failure. The alive flag covers four of the pools; the slot-table pool is created
 * separately and does not affect it. Until creation succeeds the accessors can return null.
 */
#include "runekiln/lib/value/RuntimePools.h"

#include <cstdint>

#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml {

namespace detail {
bool poolsAlive = false;
}  // namespace detail

namespace {

FixedBlockPool* g_nodePool = nullptr;
FixedBlockPool* g_elementPool = nullptr;
FixedBlockPool* g_instancePool = nullptr;
FixedBlockPool* g_corePool = nullptr;
FixedBlockPool* g_slotTablePool = nullptr;

// A pool whose allocation failed is not kept, so that a later call tries again.
bool EnsurePool(FixedBlockPool*& pool, size_t count, size_t blockSize)
{
    if (pool) return true;
    auto* made = new FixedBlockPool(count, blockSize);
    if (!made->Valid()) {
        delete made;
        return false;
    }
    pool = made;
    return true;
}

void DestroyPool(FixedBlockPool*& pool)
{
    delete pool;
    pool = nullptr;
}

}  // namespace

FixedBlockPool* node_pool() { return g_nodePool; }
FixedBlockPool* element_pool() { return g_elementPool; }
FixedBlockPool* instance_pool() { return g_instancePool; }
FixedBlockPool* core_pool() { return g_corePool; }
FixedBlockPool* slot_table_pool() { return g_slotTablePool; }

bool create_runtime_pools()
{
    bool ok = EnsurePool(g_elementPool, kElementPoolBlocks, sizeof(GMLValue));
    // The call stands before "&& ok" so that each pool is still tried after an earlier one failed.
    ok = EnsurePool(g_nodePool, kNodePoolBlocks, sizeof(ValueNode)) && ok;
    ok = EnsurePool(g_instancePool, kInstancePoolBlocks, kInstanceBlockBytes) && ok;
    ok = EnsurePool(g_corePool, kCorePoolBlocks, kCoreBlockBytes) && ok;
    detail::poolsAlive = g_nodePool && g_elementPool && g_instancePool && g_corePool;
    return ok;
}

bool create_slot_table_pool()
{
    // A variableCount of 148 gives 100 entries and blocks of 200 bytes. The configuration is read
    // before the pool is made; later changes do not resize an existing pool.
    int32_t entries = runtime_config().variableCount - 48;
    if (entries < 0) entries = 0;
    return EnsurePool(g_slotTablePool, kSlotTablePoolBlocks, 2 * static_cast<size_t>(entries));
}

void destroy_runtime_pools()
{
    // Cleared first, so that value functions testing the flag stop following node pointers before
    // the blocks disappear.
    detail::poolsAlive = false;
    value_scratch_forget();
    DestroyPool(g_elementPool);
    DestroyPool(g_instancePool);
    DestroyPool(g_corePool);
    DestroyPool(g_slotTablePool);
    DestroyPool(g_nodePool);
}

}  // namespace gml

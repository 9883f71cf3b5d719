#include "runekiln/lib/value/ValueNode.h"

#include <algorithm>
#include <new>

#include "engine/core/TxString.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/value/ValueArray.h"

namespace gml {

namespace {

// Strings and arrays made before the loader's value-pool stage create the
// pools themselves. Once the pools have existed they are never made again
// behind the caller's back: after game end, values left over from before
// still point into the freed pools.
bool g_poolsEverMade = false;

FixedBlockPool* NodePoolForNewNode()
{
    if (!node_pool() && !g_poolsEverMade) create_runtime_pools();
    if (node_pool()) g_poolsEverMade = true;
    return node_pool();
}

ValueNode* TakeNode()
{
    FixedBlockPool* pool = NodePoolForNewNode();
    if (!pool) return nullptr;
    auto* node = static_cast<ValueNode*>(pool->Take());
    if (!node) return nullptr;
    node->payload.string = nullptr;
    node->count = 0;
    return node;
}

}  // namespace

ValueNode* node_new_string(const char* bytes, int32_t length)
{
    ValueNode* node = TakeNode();
    if (!node) return nullptr;
    node->payload.string = new (std::nothrow) TxString(bytes ? bytes : "", bytes ? length : 0);
    if (!node->payload.string) {
        node_pool()->Give(node);
        return nullptr;
    }
    node->count += 1;
    return node;
}

ValueNode* node_new_string_adopt(TxString&& text)
{
    ValueNode* node = TakeNode();
    if (!node) return nullptr;
    node->payload.string = new (std::nothrow) TxString(std::move(text));
    if (!node->payload.string) {
        node_pool()->Give(node);
        return nullptr;
    }
    node->count += 1;
    return node;
}

ValueNode* node_new_array()
{
    ValueNode* node = TakeNode();
    if (!node) return nullptr;
    node->payload.array = new (std::nothrow) ValueArray();
    if (!node->payload.array) {
        node_pool()->Give(node);
        return nullptr;
    }
    node->count += 1;
    return node;
}

void node_free(ValueNode* node, ValueTag tag)
{
    ValueNode::FreePayload(node, tag);
    node_pool()->Give(node);
}

void ValueNode::FreePayload(ValueNode* node, ValueTag tag)
{
    if (tag == ValueTag::String) {
        delete node->payload.string;
    } else if (tag == ValueTag::Array && node->payload.array) {
        value_array_release_elements(node);
        delete node->payload.array;
    }
    node->payload.string = nullptr;
}

bool ValueArray::Grow(uint32_t count)
{
    FixedBlockPool* pool = element_pool();
    if (count == 0) return true;
    if (!pool || pool->Available() < count) return false;
    // Grown by doubling: an array written one element past its end at a
    // time (a kill list, a path) would otherwise copy its whole pointer
    // vector on every append.
    const size_t needed = elements.size() + count;
    if (needed > elements.capacity()) elements.reserve(std::max(needed, elements.capacity() * 2));
    for (uint32_t i = 0; i < count; ++i) elements.push_back(value_clear(static_cast<GMLValue*>(pool->Take())));
    return true;
}

void value_array_release_elements(ValueNode* arrayNode)
{
    ValueArray* array = arrayNode->payload.array;
    FixedBlockPool* pool = element_pool();
    for (GMLValue* element : array->elements) {
        if (!element) continue;
        value_release(element);
        if (pool) pool->Give(element);
    }
}

namespace {
GMLValue g_scratch = {{0.0}, ValueTag::Undefined};
}  // namespace

GMLValue* value_scratch()
{
    value_release(&g_scratch);
    return value_clear(&g_scratch);
}

void value_scratch_forget() { value_clear(&g_scratch); }

}  // namespace gml

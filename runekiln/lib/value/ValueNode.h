// The shared holder behind String and Array values, and the node helpers the
// value operations are built from.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

struct ValueNode {
    // The TxString or the ValueArray. While the node is free in its pool
    // this word is the pool's free-list link.
    union {
        TxString* string;
        ValueArray* array;
    } payload;
    int32_t count;  // number of values that hold the node

    // Frees the node's payload (a String's text, or an Array's elements
    // depth-first and then its vector) and clears the payload pointer.
    static void FreePayload(ValueNode* node, ValueTag tag);
};

// A new node with count 1 holding a copy of the bytes, or null when the node
// pool is exhausted or missing.
ValueNode* node_new_string(const char* bytes, int32_t length);
// Same, taking over an already built text.
ValueNode* node_new_string_adopt(TxString&& text);
// A new node with count 1 holding an empty array, or null.
ValueNode* node_new_array();
// Frees the payload and returns the node to the node pool.
void node_free(ValueNode* node, ValueTag tag);

// Drops one holder; at zero the payload is freed and the node returned to
// the node pool. Does nothing once the pools are gone.
inline void node_release(ValueNode* node, ValueTag tag)
{
    if (!value_pool_alive()) return;
    if (--node->count <= 0) node_free(node, tag);
}

inline bool value_holds_node(ValueTag tag) { return detail::HoldsNode(tag); }

// A scratch value handed out where an element cannot be had: cleared each
// time it is handed out, so it reads as Undefined and absorbs writes.
GMLValue* value_scratch();
// Empties the scratch value without releasing it (its node went with the pools).
void value_scratch_forget();

}  // namespace gml

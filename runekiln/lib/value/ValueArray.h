// The elements of an Array value: a growable vector of pointers to element
// blocks from the element pool. Elements never move when the vector grows,
// so a pointer to an element stays valid while the array lives.
#pragma once

#include <cstdint>
#include <vector>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class ValueArray {
public:
    uint32_t Size() const { return static_cast<uint32_t>(elements.size()); }

    // Appends `count` new Undefined elements; false (and nothing appended)
    // when the element pool cannot supply them all.
    bool Grow(uint32_t count);

    std::vector<GMLValue*> elements;
};

struct ValueNode;

// Releases every element of the node's array in index order and gives each
// block back to the element pool; the vector itself is left to the caller.
void value_array_release_elements(ValueNode* arrayNode);

}  // namespace gml

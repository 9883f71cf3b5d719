// A path that instances can follow, as far as the handle pool and the
// instance variables need it: its handle id and the state a new path has.
#pragma once

#include <cstdint>

namespace gml {

class Path {
public:
    // Stores the id (the pool's hand-out).
    void Reset(int32_t newId) { id = newId; }

    double total = 0.0;
    int32_t kind = 0;
    int32_t precision = 0;
    bool closed = false;
    int32_t id = -1;
};

}  // namespace gml

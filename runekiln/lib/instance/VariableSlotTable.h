// An instance's map from user variable ids to its value slots: one unsigned
// 16-bit entry per user variable id, indexed by (variable id - 48). An entry
// of 0 means the variable has no slot yet; any other entry is the number of
// the slot that holds it. Tables are blocks of the slot-table pool, sized
// from the variable id count of the configuration table.
#pragma once

#include <cstdint>

#include "runekiln/lib/variables/BuiltinVariable.h"

namespace gml {

class VariableSlotTable {
public:
    VariableSlotTable() = default;
    VariableSlotTable(const VariableSlotTable&) = delete;
    VariableSlotTable& operator=(const VariableSlotTable&) = delete;

    // Takes a zeroed table from the slot-table pool (made on first use).
    // False when the pool cannot be made or is exhausted; the table then
    // holds nothing and every lookup fails.
    bool Acquire();
    // Gives the table back to its pool.
    void Release();

    bool Valid() const { return entries_ != nullptr; }
    // Number of entries every table holds (variable id count - 48, within
    // what a pool block holds); 0 while no pool exists.
    static int32_t Capacity();

    // Entry of a user variable id, or null for an id outside the table (or
    // any id while the table holds nothing). The table's capacity is taken
    // when it is acquired: the pool's blocks and the configuration that
    // sizes them stay as they are while any table is held.
    uint16_t* Entry(int32_t variableId) const
    {
        // Compared before subtracting: an id near the lowest int32 would
        // wrap. Both bounds in one unsigned comparison.
        const uint32_t index = static_cast<uint32_t>(variableId) - static_cast<uint32_t>(kFirstUserVariableId);
        if (index >= capacity_) return nullptr;
        return entries_ + index;
    }

private:
    uint16_t* entries_ = nullptr;
    // Entries the acquired table holds; 0 while it holds none.
    uint32_t capacity_ = 0;
};

}  // namespace gml

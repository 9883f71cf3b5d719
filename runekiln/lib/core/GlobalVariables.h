// The global variable table: one value per global variable id, indexed by
// the raw id. Its length is the global count of the configuration table.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

struct GlobalVariables {
    GMLValue* values = nullptr;  // null until the first reset, or when allocation failed
    int32_t count = 0;
};

// The runtime's global record.
GlobalVariables& global_variables();

// Destroys every value of the table and frees it, then makes a new table of
// the configured global count with every value Undefined.
void reset_global_variables(GlobalVariables& table);
void reset_global_variables();
// Destroys every value of the table and frees it, leaving no table (at game
// end, before the value pools go).
void release_global_variables(GlobalVariables& table);
void release_global_variables();

}  // namespace gml

/*
 * Builds and tears down the global table; the overloads without a parameter act on one
 * function-local static record.
 */
#include "runekiln/lib/core/GlobalVariables.h"

#include <new>

#include "runekiln/lib/core/RuntimeConfig.h"

namespace gml {

GlobalVariables& global_variables()
{
    static GlobalVariables table;
    return table;
}

void release_global_variables(GlobalVariables& table)
{
    if (table.values) {
        value_destroy_range(table.values, table.values + table.count);
        delete[] table.values;
    }
    table.values = nullptr;
    table.count = 0;
}

void release_global_variables() { release_global_variables(global_variables()); }

void reset_global_variables(GlobalVariables& table)
{
    release_global_variables(table);

    // The configuration has to be filled before this point, as a count of 0 leaves no table.
    int32_t count = runtime_config().globalCount;
    if (count <= 0) return;
    table.values = new (std::nothrow) GMLValue[count];
    if (!table.values) return;
    for (int32_t i = 0; i < count; ++i) value_clear(&table.values[i]);
    // Set last, so a failed allocation leaves null values together with count 0.
    table.count = count;
}

void reset_global_variables() { reset_global_variables(global_variables()); }

}  // namespace gml

// The configuration table and the tables it sizes: a table is accepted
// exactly when it is whole and every count is within its limit; an accepted
// table's variable id count must give a slot-table pool whose tables hold
// one 16-bit entry per user variable id (the first and last usable, the
// next refused) and a global table of the global count; a refused one
// changes nothing.
#include "FuzzSupport.h"
#include "runekiln/lib/app/ConfigTable.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/instance/VariableSlotTable.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "platform/ByteCursor.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool withinLimits = size >= static_cast<size_t>(gml::kConfigTableBytes);
    platform::ByteReader in(data, size);
    for (int32_t i = 0; i < gml::kConfigValueCount && withinLimits; ++i)
        withinLimits = in.ReadU32() <= gml::ConfigStoredLimit(i);

    gml::RuntimeConfig before;
    before.globalCount = 51;
    before.variableCount = 98;
    gml::RuntimeConfig config = before;
    const bool accepted = gml::ParseConfigTable(data, size, config);
    FUZZ_CHECK(accepted == withinLimits);
    if (!accepted) {
        FUZZ_CHECK(std::memcmp(&config, &before, sizeof config) == 0);
        return 0;
    }
    FUZZ_CHECK(config.variableCount >= gml::kConfigCountExtra &&
               config.variableCount <= static_cast<int32_t>(gml::kConfigVariableIdLimit));
    FUZZ_CHECK(config.globalCount >= gml::kConfigCountExtra &&
               config.globalCount <= static_cast<int32_t>(gml::kConfigVariableIdLimit));

    // The tables the counts size, made as the loader makes them.
    gml::runtime_config() = config;
    FUZZ_CHECK(gml::create_slot_table_pool());
    const int32_t entries = config.variableCount - gml::kFirstUserVariableId;
    FUZZ_CHECK(gml::VariableSlotTable::Capacity() == entries);
    FUZZ_CHECK(gml::slot_table_pool()->Capacity() == gml::kSlotTablePoolBlocks);
    {
        gml::VariableSlotTable table;
        FUZZ_CHECK(table.Acquire());
        uint16_t* first = table.Entry(gml::kFirstUserVariableId);
        uint16_t* last = table.Entry(gml::kFirstUserVariableId + entries - 1);
        FUZZ_CHECK(first != nullptr && last != nullptr && *first == 0 && *last == 0);
        // Every user variable id can hold the largest slot number.
        *last = UINT16_MAX;
        FUZZ_CHECK(table.Entry(gml::kFirstUserVariableId + entries) == nullptr);
        FUZZ_CHECK(table.Entry(gml::kFirstUserVariableId - 1) == nullptr);
        table.Release();
    }
    gml::GlobalVariables globals;
    gml::reset_global_variables(globals);
    FUZZ_CHECK(globals.values != nullptr && globals.count == config.globalCount);
    FUZZ_CHECK(globals.values[globals.count - 1].tag == gml::ValueTag::Undefined);
    gml::release_global_variables(globals);
    gml::destroy_runtime_pools();
    gml::runtime_config() = gml::RuntimeConfig();
    return 0;
}

// Saved script values and the saved global block. The first input byte
// chooses the global count (1 to 64); the rest is read as one saved value,
// and again from its start as a global block. Whatever is read is saved,
// read back and saved again byte for byte, and once every value is
// destroyed the value pools hold exactly the nodes and elements they held
// before: nothing a read made, accepted or refused, is leaked or freed
// twice.
#include "FuzzRuntime.h"
#include "FuzzSupport.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/value/ValueNode.h"
#include "runekiln/lib/value/ValueSerialize.h"

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// What the writer wrote; the area is generous, a refused write fails the
// run.
template <class Save>
Bytes Saved(size_t room, Save save)
{
    Bytes area(room);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    FUZZ_CHECK(save(writer));
    area.resize(static_cast<size_t>(writer.Position()));
    return area;
}

void CheckValue(const uint8_t* data, size_t size)
{
    Bytes input(data, data + size);
    gml::MemoryBuffer buffer(input.data(), static_cast<int32_t>(input.size()));
    gml::MemoryReader reader(&buffer);
    gml::GMLValue value;
    gml::value_clear(&value);
    const bool read = gml::value_deserialise(&value, reader);
    if (read) {
        // Never longer than what it was read from.
        const Bytes saved = Saved(size + 16, [&](gml::MemoryWriter& w) { return gml::value_serialise(&value, w); });
        FUZZ_CHECK(saved.size() <= static_cast<size_t>(buffer.position) + 4);
        Bytes copy(saved);
        gml::MemoryBuffer again(copy.data(), static_cast<int32_t>(copy.size()));
        gml::MemoryReader back(&again);
        gml::GMLValue second;
        gml::value_clear(&second);
        FUZZ_CHECK(gml::value_deserialise(&second, back));
        FUZZ_CHECK(again.position == static_cast<int32_t>(saved.size()));
        const Bytes resaved =
            Saved(saved.size() + 16, [&](gml::MemoryWriter& w) { return gml::value_serialise(&second, w); });
        FUZZ_CHECK(resaved == saved);
        gml::value_destroy(&second);
    }
    gml::value_destroy(&value);
}

void CheckGlobals(int32_t count, const uint8_t* data, size_t size)
{
    gml::runtime_config().globalCount = count;
    Bytes input(data, data + size);
    gml::MemoryBuffer buffer(input.data(), static_cast<int32_t>(input.size()));
    gml::MemoryReader reader(&buffer);
    gml::GlobalVariables table;
    const bool read = gml::LoadGlobals(table, reader);
    FUZZ_CHECK(table.count == count);
    if (read) {
        const size_t room = static_cast<size_t>(count) * 8 + size + 16;
        const Bytes saved = Saved(room, [&](gml::MemoryWriter& w) { return gml::SaveGlobals(table, w); });
        Bytes copy(saved);
        gml::MemoryBuffer again(copy.data(), static_cast<int32_t>(copy.size()));
        gml::MemoryReader back(&again);
        gml::GlobalVariables second;
        FUZZ_CHECK(gml::LoadGlobals(second, back));
        FUZZ_CHECK(again.position == static_cast<int32_t>(saved.size()));
        const Bytes resaved = Saved(room, [&](gml::MemoryWriter& w) { return gml::SaveGlobals(second, w); });
        FUZZ_CHECK(resaved == saved);
        gml::release_global_variables(second);
    }
    gml::release_global_variables(table);
    gml::runtime_config().globalCount = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_CHECK(fuzzsupport::start_runtime_once({}));  // the value pools
    if (size == 0) return 0;
    const size_t nodes = gml::node_pool()->Used();
    const size_t elements = gml::element_pool()->Used();

    CheckValue(data + 1, size - 1);
    gml::value_scratch();  // drops what a write refused for want of elements left there
    FUZZ_CHECK(gml::node_pool()->Used() == nodes);
    FUZZ_CHECK(gml::element_pool()->Used() == elements);

    CheckGlobals(1 + data[0] % 64, data + 1, size - 1);
    gml::value_scratch();
    FUZZ_CHECK(gml::node_pool()->Used() == nodes);
    FUZZ_CHECK(gml::element_pool()->Used() == elements);
    return 0;
}

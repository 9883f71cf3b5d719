// Reader of the configuration table: 80 bytes, twenty unsigned 32-bit
// little-endian counts, no header. It sizes the resource tables and the
// script's variable tables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConfig.h"

namespace gml {

class BinaryFileReader;

constexpr int32_t kConfigTableBytes = kConfigValueCount * 4;
// Largest count accepted for a field that sizes no table of its own (the
// resource counts and the counts that are read and kept): far above what
// the game holds, low enough that tables sized from it (plus 50) can be
// allocated and indexed with 32-bit integers.
constexpr uint32_t kConfigCountLimit = 1u << 20;
// Largest variable id count and global count (each the stored number + 50).
// Every instance's slot table holds a 16-bit slot number per user variable
// id, so no more than 65,535 ids can have a slot; the global table is
// indexed by the same ids. At this limit the slot-table pool takes at most
// 2048 x 2 x 65,487 bytes (256 MiB) and the global table 1 MiB.
constexpr uint32_t kConfigVariableIdLimit = 65535;
// The largest stored value of each field, in file order.
constexpr uint32_t ConfigStoredLimit(int32_t field)
{
    return field == kConfigGlobalCount || field == kConfigVariableCount
               ? kConfigVariableIdLimit - static_cast<uint32_t>(kConfigCountExtra)
               : kConfigCountLimit;
}

// Decodes a table. False, leaving config unchanged, when the bytes are not
// a whole table or a count is above its limit (ConfigStoredLimit): such a
// table is refused like a missing one, since the tables it would size
// cannot be had. Otherwise stores the counts
// and adds 50 to the last two.
bool ParseConfigTable(const uint8_t* bytes, size_t size, RuntimeConfig& config);

// Reads a whole table from the reader and parses it into config. False,
// changing nothing, when the reader holds no file, or a table cut short or
// with a count above its limit.
bool ReadConfigFrom(BinaryFileReader& file, RuntimeConfig& config);

// Opens "archive:GL/" + file name and parses it into runtime_config(). False,
// changing nothing, when the file cannot be opened or is not a sound table.
bool ReadConfig(const TxString& fileName);

}  // namespace gml

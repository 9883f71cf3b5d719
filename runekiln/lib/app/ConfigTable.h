// Reader of the configuration table: 80 bytes, twenty unsigned 32-bit
// little-endian counts, no header. It sizes the resource tables and the
// script's variable tables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/TxString.h"
#include "runekiln/lib/app/RuntimeConfig.h"

namespace gml {

constexpr int32_t kConfigTableBytes = kConfigValueCount * 4;
// Largest count accepted for any field: far above what the game holds, low
// enough that tables sized from it (plus 50) can be allocated and indexed
// with 32-bit integers.
constexpr uint32_t kConfigCountLimit = 1u << 20;

// Decodes a table. False, leaving config unchanged, when the bytes are not
// a whole table or a count is above the limit; otherwise stores the counts
// and adds 50 to the last two.
bool ParseConfigTable(const uint8_t* bytes, size_t size, RuntimeConfig& config);

// Opens "archive:GL/" + file name and parses it into runtime_config(). False,
// changing nothing, when the file cannot be opened or is not a sound table.
bool ReadConfig(const TxString& fileName);

}  // namespace gml

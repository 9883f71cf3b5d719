// Little-endian fields of the path and grid records in saved state, each
// written and read on its own (never by copying a struct), and the number of
// bytes a reader still has, against which stored counts are checked before
// anything is read or allocated from them.
#pragma once

#include <cstdint>
#include <cstring>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"

namespace gml::state_bytes {

inline bool write_u32(MemoryWriter& writer, uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return writer.Write(bytes, 4);
}

inline bool write_i32(MemoryWriter& writer, int32_t value) { return write_u32(writer, static_cast<uint32_t>(value)); }

inline bool write_f64(MemoryWriter& writer, double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    return writer.Write(bytes, 8);
}

inline bool read_i32(MemoryReader& reader, int32_t& value)
{
    uint8_t bytes[4];
    if (!reader.Read(bytes, 4)) return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                 static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    return true;
}

inline bool read_f64(MemoryReader& reader, double& value)
{
    uint8_t bytes[8];
    if (!reader.Read(bytes, 8)) return false;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

// Bytes between the reader's position and the end of its buffer.
inline int64_t remaining(const MemoryReader& reader)
{
    const MemoryBuffer* buffer = reader.Buffer();
    if (!buffer || buffer->position >= buffer->length) return 0;
    return static_cast<int64_t>(buffer->length) - buffer->position;
}

}  // namespace gml::state_bytes

// Little-endian fields of the stored formats, read and written one byte at
// a time so that they are exact whatever the host's byte order and
// alignment.
#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

inline void StoreLe16(uint8_t* out, uint16_t value)
{
    out[0] = static_cast<uint8_t>(value);
    out[1] = static_cast<uint8_t>(value >> 8);
}

inline uint16_t LoadLe16(const uint8_t* in)
{
    return static_cast<uint16_t>(in[0] | in[1] << 8);
}

inline void StoreLe32(uint8_t* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t LoadLe32(const uint8_t* in)
{
    return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
           static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
}

inline void StoreLe64(uint8_t* out, uint64_t value)
{
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint64_t LoadLe64(const uint8_t* in)
{
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

inline void StoreLeDouble(uint8_t* out, double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    StoreLe64(out, bits);
}

inline double LoadLeDouble(const uint8_t* in)
{
    uint64_t bits = LoadLe64(in);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace platform

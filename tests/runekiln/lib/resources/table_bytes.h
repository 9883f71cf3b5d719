// Byte-level writers of the resource table files for the reader tests,
// written field by field from the file layout (independent of the readers),
// and a reader over bytes in memory.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/files/TxMemoryStream.h"
#include "runekiln/lib/resources/BinaryFileReader.h"

namespace rk_test {

class Bytes {
public:
    Bytes& I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& I16(int32_t v)
    {
        data.push_back(static_cast<uint8_t>(v));
        data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> 8));
        return *this;
    }
    Bytes& U8(uint32_t v)
    {
        data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& F32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return I32(static_cast<int32_t>(bits));
    }
    Bytes& Zeros(size_t n)
    {
        data.insert(data.end(), n, 0);
        return *this;
    }
    Bytes& Text(const std::string& s)
    {
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Append(const Bytes& other)
    {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
    // int32 size, then the bytes.
    Bytes& Blob(const std::string& s) { return I32(static_cast<int32_t>(s.size())).Text(s); }
    Bytes& Index(const std::vector<int32_t>& entries)
    {
        I32(static_cast<int32_t>(entries.size()));
        for (int32_t e : entries) I32(e);
        return *this;
    }

    std::vector<uint8_t> data;
};

// A reader over a copy of the bytes (the first `length` of them).
inline void open_bytes(gml::BinaryFileReader& reader, const std::vector<uint8_t>& bytes, size_t length)
{
    auto* stream = new TxMemoryStream();
    if (length > 0) stream->Write(bytes.data(), static_cast<uint32_t>(length));
    stream->Seek(0);
    reader.OpenStream(TxPointer<TxStream>(stream));
}

// Placed instance, tile and background of a room, as stored.
struct RoomBytes {
    int32_t index = 0;
    int32_t width = 320;
    int32_t height = 240;
    int32_t persistent = 0;
    int32_t viewsEnabled = 0;
    int32_t nameOffset = 0;
    std::vector<std::vector<int32_t>> tiles;        // 8 values each
    std::vector<std::vector<int32_t>> instances;    // id, object, x, y
    std::vector<std::vector<int32_t>> backgrounds;  // 10 values each
    std::vector<std::vector<int32_t>> views;        // up to 8, 13 values each
};

inline Bytes room_bytes(const RoomBytes& r)
{
    Bytes b;
    b.I16(r.index).I16(r.width).I16(r.height).I16(60).I16(r.persistent).I16(r.viewsEnabled);
    b.I32(0x102030).I32(1);
    for (size_t v = 0; v < 8; ++v) {
        if (v < r.views.size()) {
            for (int32_t value : r.views[v]) b.I16(value);
            b.Zeros(2 * (14 - r.views[v].size()));
        } else {
            b.Zeros(28);
        }
    }
    b.I32(static_cast<int32_t>(r.tiles.size()));
    for (const auto& t : r.tiles)
        for (int32_t value : t) b.I16(value);
    b.I32(static_cast<int32_t>(r.instances.size()));
    for (const auto& i : r.instances) b.I32(i[0]).I16(0).I16(i[1]).I16(i[2]).I16(i[3]);
    b.I32(static_cast<int32_t>(r.backgrounds.size()));
    for (const auto& bg : r.backgrounds)
        for (int32_t value : bg) b.I16(value);
    b.I32(r.nameOffset);
    return b;
}

}  // namespace rk_test

// Byte-level writers of atlas page descriptions and atlas tables for the
// atlas tests, written from the file layouts.
#pragma once

#include <string>
#include <vector>

#include "tests/runekiln/lib/resources/table_bytes.h"

namespace rk_test {

// One frame in file order: four integers, then four floats, 32 bytes in all.
struct FrameBytes {
    uint32_t width, height, x, y;
    float leftU, topV, rightU, bottomV;
};

struct EntryBytes {
    std::string name;
    std::vector<FrameBytes> frames;
};

inline Bytes meta_bytes(uint32_t width, uint32_t height, const std::vector<EntryBytes>& entries)
{
    Bytes b;
    b.Text("ATLASMETAHEADER!").I32(7).I32(static_cast<int32_t>(width)).I32(static_cast<int32_t>(height));
    for (const EntryBytes& e : entries) {
        // The length of the name is a single byte, so a name must not be longer than 255
        // characters.
        b.U8(static_cast<uint32_t>(e.name.size())).Text(e.name).I32(static_cast<int32_t>(e.frames.size()));
        for (const FrameBytes& f : e.frames)
            b.I32(static_cast<int32_t>(f.width))
                .I32(static_cast<int32_t>(f.height))
                .I32(static_cast<int32_t>(f.x))
                .I32(static_cast<int32_t>(f.y))
                .F32(f.leftU)
                .F32(f.topV)
                .F32(f.rightU)
                .F32(f.bottomV);
    }
    return b;
}

// Count, offsets, blob of NUL-terminated names.
inline Bytes atlas_names(const std::vector<std::string>& names)
{
    Bytes b;
    std::string blob;
    b.I32(static_cast<int32_t>(names.size()));
    for (const std::string& n : names) {
        // The offset is taken before the name is added, so it is where the name starts in the
        // blob. The terminators count too: "a" and "b" get offsets 0 and 2, and the blob size is
        // 4.
        b.I32(static_cast<int32_t>(blob.size()));
        blob += n;
        blob.push_back('\0');
    }
    b.I32(static_cast<int32_t>(blob.size())).Text(blob);
    return b;
}

// The count, then a page index and an entry index within that page for each reference. The
// position of a pair in the table is the number of the sprite or background it belongs to.
inline Bytes atlas_refs(const std::vector<std::pair<int32_t, int32_t>>& refs)
{
    Bytes b;
    b.I32(static_cast<int32_t>(refs.size()));
    for (const auto& [page, entry] : refs) b.I32(page).I32(entry);
    return b;
}

}  // namespace rk_test

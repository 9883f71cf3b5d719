// The two atlas table files of the game archive.
//
// "_atlases.bin" (int32/uint32 fields): page count P, P name offsets into
// the names blob, blob size B and B bytes of NUL-terminated names, sprite
// reference count S and S {page, entry} pairs (one per sprite index), then
// background reference count G and G pairs (one per background index).
//
// "_level_atlases.bin": level atlas count L, L name offsets, blob size and
// blob as above, room count R and R level atlas indices (-1 none), sprite
// columns SC and background columns GC, then for each level atlas SC sprite
// entry indices followed by GC background entry indices (-1: not in it).
//
// Every count is checked against the bytes left before anything is made
// for it; a file cut short or with an impossible count is rejected whole,
// as if it were missing. A reference outside its table (a name offset
// beyond the blob, a page or level atlas index beyond the count, a
// negative entry) reads as none.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxString.h"
#include "platform/ByteCursor.h"

namespace gml {

struct AtlasRef {
    int32_t page = -1;
    int32_t entry = -1;
};

struct AtlasTable {
    std::vector<TxString> names;  // one per page; empty: the page has none
    std::vector<AtlasRef> sprites;
    std::vector<AtlasRef> backgrounds;
};

struct LevelAtlasTable {
    std::vector<TxString> names;     // one per level atlas
    std::vector<int32_t> roomAtlas;  // per room index, -1 none
    int32_t spriteColumns = 0;
    int32_t backgroundColumns = 0;
    // Per level atlas: spriteColumns / backgroundColumns entry indices.
    std::vector<std::vector<int32_t>> spriteEntries;
    std::vector<std::vector<int32_t>> backgroundEntries;
};

// Each fills the table from the reader; false (and the table empty) when
// the bytes do not hold a whole table.
bool ReadAtlasTable(platform::ByteReader& in, AtlasTable& table);
bool ReadLevelAtlasTable(platform::ByteReader& in, LevelAtlasTable& table);

}  // namespace gml

/*
 * Parses the global and the level atlas tables from a byte reader into vectors. Both begin with
 * the same names section, and the number of names then bounds the page or level indices that
 * follow, so it has to be read first. Each table is built in a local copy and moved to the caller
 * only when complete. A single bad reference becomes -1, while a bad count or a short read rejects
 * the whole table.
 */
#include "runekiln/lib/resources/AtlasTables.h"

#include <cstring>

namespace gml {
namespace {

// Count, offsets and blob; each name runs from its offset to the next NUL
// or the blob's end. An offset outside the blob names nothing.
bool ReadAtlasNames(platform::ByteReader& in, std::vector<TxString>& names)
{
    const uint32_t count = in.ReadU32();
    if (in.Failed() || !in.Fits(count, 4)) return false;
    std::vector<uint32_t> offsets(count);
    for (uint32_t& offset : offsets) offset = in.ReadU32();
    const uint32_t blobSize = in.ReadU32();
    if (in.Failed() || !in.Has(blobSize)) return false;
    std::string blob = in.ReadString(blobSize);
    if (in.Failed()) return false;
    names.clear();
    names.reserve(count);
    for (uint32_t offset : offsets) {
        if (offset >= blob.size()) {
            // The empty name keeps its place, because a name's position is its page or level
            // index.
            names.emplace_back();
            continue;
        }
        const char* start = blob.data() + offset;
        const size_t left = blob.size() - offset;
        const void* end = std::memchr(start, 0, left);
        // In a 4-byte blob "a", NUL, "bc", offset 0 gives "a", offset 2 finds no NUL and takes the
        // 2 bytes left, and offset 4 was already turned into an empty name.
        const size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - start) : left;
        names.emplace_back(start, static_cast<int32_t>(length));
    }
    return true;
}

bool ReadAtlasRefs(platform::ByteReader& in, int32_t pageCount, std::vector<AtlasRef>& refs)
{
    const uint32_t count = in.ReadU32();
    if (in.Failed() || !in.Fits(count, 8)) return false;
    refs.resize(count);
    for (AtlasRef& ref : refs) {
        const int32_t page = in.ReadI32();
        const int32_t entry = in.ReadI32();
        // A pair is kept or dropped as one: with 2 pages, {2, 5} becomes {-1, -1}. The entry has
        // no upper check, since the number of entries is known only from the page's own
        // description.
        if (page < 0 || page >= pageCount || entry < 0) {
            ref = AtlasRef{};
        } else {
            ref = AtlasRef{page, entry};
        }
    }
    return !in.Failed();
}

// The caller must have checked that `columns` is not negative and that the bytes are there,
// because the vector is sized before anything is read.
bool ReadEntryColumns(platform::ByteReader& in, int32_t columns, std::vector<int32_t>& entries)
{
    entries.resize(static_cast<size_t>(columns));
    for (int32_t& entry : entries) {
        entry = in.ReadI32();
        if (entry < 0) entry = -1;
    }
    return !in.Failed();
}

}  // namespace

bool ReadAtlasTable(platform::ByteReader& in, AtlasTable& table)
{
    AtlasTable read;
    // The && chain keeps the file's order and stops at the first failed part. It also makes sure
    // names.size() is taken only after the names are in.
    const bool whole = ReadAtlasNames(in, read.names) &&
                       ReadAtlasRefs(in, static_cast<int32_t>(read.names.size()), read.sprites) &&
                       ReadAtlasRefs(in, static_cast<int32_t>(read.names.size()), read.backgrounds);
    table = whole ? std::move(read) : AtlasTable{};
    return whole;
}

bool ReadLevelAtlasTable(platform::ByteReader& in, LevelAtlasTable& table)
{
    // Emptied up front, so every early return below leaves the caller with an empty table.
    table = LevelAtlasTable{};
    LevelAtlasTable read;
    if (!ReadAtlasNames(in, read.names)) return false;
    const int32_t levels = static_cast<int32_t>(read.names.size());
    const uint32_t rooms = in.ReadU32();
    if (in.Failed() || !in.Fits(rooms, 4)) return false;
    read.roomAtlas.resize(rooms);
    for (int32_t& level : read.roomAtlas) {
        level = in.ReadI32();
        if (level < 0 || level >= levels) level = -1;
    }
    read.spriteColumns = in.ReadI32();
    read.backgroundColumns = in.ReadI32();
    if (in.Failed() || read.spriteColumns < 0 || read.backgroundColumns < 0) return false;
    // Widened to 64 bits before the sum, as two large int32 column counts could overflow. With 3
    // sprite and 2 background columns a row takes 20 bytes.
    const uint64_t rowBytes =
        (static_cast<uint64_t>(read.spriteColumns) + static_cast<uint64_t>(read.backgroundColumns)) * 4;
    // Rows without columns take no bytes, so there is nothing to measure then; `levels` itself was
    // already bounded by its 4-byte name offsets.
    if (rowBytes > 0 && !in.Fits(static_cast<uint64_t>(levels), rowBytes)) return false;
    read.spriteEntries.resize(static_cast<size_t>(levels));
    read.backgroundEntries.resize(static_cast<size_t>(levels));
    for (int32_t level = 0; level < levels; ++level) {
        if (!ReadEntryColumns(in, read.spriteColumns, read.spriteEntries[static_cast<size_t>(level)]) ||
            !ReadEntryColumns(in, read.backgroundColumns, read.backgroundEntries[static_cast<size_t>(level)]))
            return false;
    }
    table = std::move(read);
    return true;
}

}  // namespace gml

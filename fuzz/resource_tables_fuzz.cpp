// The six resource tables of the game data (backgrounds, sprites, objects,
// fonts, sounds, rooms). The first input byte chooses the table, the next
// two its configured count (0-4095); the rest is the file.
//
// The file is also read here on its own, from the layout alone: every
// count with all its bytes present, the index table no longer than the
// count, every record of a kind that carries its index naming one inside
// the table (-2 marks the backgrounds' records, which carry none), every
// index entry -1 or naming a record of that index, every name offset inside
// the names, every font data offset inside the data, and for rooms every
// order entry naming a room present. The database must accept exactly the
// files this reading accepts, and then answer for each index as the file
// says (present or not, name, a field of the record); a refused file
// leaves the table empty.
#include "FuzzSupport.h"
#include "engine/core/TxPointer.h"
#include "engine/files/TxMemoryStream.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Little-endian reads over the file that fail once past its end.
class Cursor {
public:
    Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Word(int32_t& value)
    {
        if (size_ - at_ < 4) return false;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[at_ + i]) << (8 * i);
        value = static_cast<int32_t>(v);
        at_ += 4;
        return true;
    }
    int32_t Half(size_t offset) const
    {
        return static_cast<int16_t>(static_cast<uint16_t>(data_[offset] | data_[offset + 1] << 8));
    }
    int32_t WordAt(size_t offset) const
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[offset + i]) << (8 * i);
        return static_cast<int32_t>(v);
    }
    // A count of items of `bytes` bytes each, all present; the offset of the
    // first is where the cursor stands.
    bool Count(int32_t& count, uint64_t bytes)
    {
        return Word(count) && count >= 0 && static_cast<uint64_t>(count) * bytes <= size_ - at_;
    }
    bool Pass(uint64_t bytes)
    {
        if (bytes > size_ - at_) return false;
        at_ += static_cast<size_t>(bytes);
        return true;
    }
    size_t At() const { return at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

enum Kind { kBackgrounds, kSprites, kObjects, kFonts, kSounds, kRooms, kKinds };

// Where a record's fields lie, in int32 words from its start (-1: none).
struct Layout {
    int32_t recordBytes;
    int32_t indexWord;  // -1: the records carry no index
    int32_t nameWord;   // -1: no name
    int32_t fieldWord;  // the field compared
};
constexpr Layout kLayouts[] = {
    {32, -1, -1, 6},  // backgrounds: 24 unread bytes, width, height
    {64, 0, 14, 1},   // sprites: index, width, ..., name offset (word 14)
    {44, 0, 10, 3},   // objects: index, sprite, depth, parent, ..., name offset
    {32, 0, 1, 2},    // fonts: index, name offset, data offset
    {24, 0, 2, 0},    // sounds: index, unread word, name offset
};

struct Reading {
    bool accepted = false;
    std::vector<int32_t> index;            // per configured index: record position or -1
    std::vector<size_t> records;           // offset of each record (rooms: of its header)
    std::vector<int32_t> roomNameOffsets;  // rooms only
    std::vector<int32_t> roomInstances;    // rooms only
    size_t names = 0;                      // offset of the names blob
    int32_t namesSize = 0;
};

bool read_index(Cursor& in, int32_t configured, Reading& out)
{
    int32_t n = 0;
    if (!in.Count(n, 4) || n > configured) return false;
    out.index.assign(static_cast<size_t>(configured), -1);
    for (int32_t i = 0; i < n; ++i) in.Word(out.index[static_cast<size_t>(i)]);
    return true;
}

bool name_inside(int32_t offset, int32_t namesSize) { return offset >= 0 && offset < namesSize; }

Reading read_standard(Cursor& in, Kind kind, int32_t configured)
{
    Reading out;
    const Layout& layout = kLayouts[kind];
    int32_t count = 0;
    if (!read_index(in, configured, out) || !in.Count(count, static_cast<uint64_t>(layout.recordBytes))) return out;
    for (int32_t i = 0; i < count; ++i) out.records.push_back(in.At() + static_cast<size_t>(i) * layout.recordBytes);
    in.Pass(static_cast<uint64_t>(count) * layout.recordBytes);
    out.names = in.At() + 4;
    if (!in.Count(out.namesSize, 1) || !in.Pass(static_cast<uint64_t>(out.namesSize))) return out;
    int32_t dataSize = 0;
    if (kind == kFonts && (!in.Count(dataSize, 1) || !in.Pass(static_cast<uint64_t>(dataSize)))) return out;

    auto word = [&](int32_t record, int32_t w) {
        return in.WordAt(out.records[static_cast<size_t>(record)] + 4 * static_cast<size_t>(w));
    };
    for (int32_t r = 0; r < count; ++r) {
        if (layout.indexWord >= 0) {
            const int32_t own = word(r, layout.indexWord);
            if (own < 0 || own >= configured) return out;
        }
        if (layout.nameWord >= 0) {
            const int32_t offset = word(r, layout.nameWord);
            if (!(kind == kSprites && offset < 0) && !name_inside(offset, out.namesSize)) return out;
        }
        if (kind == kFonts && (word(r, 2) < 0 || word(r, 2) > dataSize)) return out;
    }
    for (int32_t i = 0; i < configured; ++i) {
        const int32_t position = out.index[static_cast<size_t>(i)];
        if (position == -1) continue;
        if (position < 0 || position >= count) return out;
        if (layout.indexWord >= 0 && word(position, layout.indexWord) != i) return out;
    }
    out.accepted = true;
    return out;
}

Reading read_rooms(Cursor& in, int32_t configured)
{
    Reading out;
    int32_t orderCount = 0, count = 0;
    if (!read_index(in, configured, out) || !in.Count(orderCount, 4) || orderCount > configured) return out;
    std::vector<int32_t> order(static_cast<size_t>(orderCount));
    for (int32_t& room : order) in.Word(room);
    if (!in.Count(count, 248 + 12)) return out;
    for (int32_t r = 0; r < count; ++r) {
        out.records.push_back(in.At());
        if (!in.Pass(244)) return out;
        int32_t tiles = 0, instances = 0, backgrounds = 0, name = 0;
        if (!in.Count(tiles, 16) || !in.Pass(static_cast<uint64_t>(tiles) * 16)) return out;
        if (!in.Count(instances, 12) || !in.Pass(static_cast<uint64_t>(instances) * 12)) return out;
        if (!in.Count(backgrounds, 20) || backgrounds > 8 || !in.Pass(static_cast<uint64_t>(backgrounds) * 20))
            return out;
        if (!in.Word(name)) return out;
        out.roomNameOffsets.push_back(name);
        out.roomInstances.push_back(instances);
    }
    out.names = in.At() + 4;
    if (!in.Count(out.namesSize, 1) || !in.Pass(static_cast<uint64_t>(out.namesSize))) return out;
    for (int32_t r = 0; r < count; ++r) {
        const int32_t own = in.Half(out.records[static_cast<size_t>(r)]);
        if (own < 0 || own >= configured) return out;
        if (!name_inside(out.roomNameOffsets[static_cast<size_t>(r)], out.namesSize)) return out;
    }
    for (int32_t i = 0; i < configured; ++i) {
        const int32_t position = out.index[static_cast<size_t>(i)];
        if (position == -1) continue;
        if (position < 0 || position >= count || in.Half(out.records[static_cast<size_t>(position)]) != i) return out;
    }
    for (int32_t room : order)
        if (room < 0 || room >= configured || out.index[static_cast<size_t>(room)] == -1) return out;
    out.accepted = true;
    return out;
}

// The name at the offset, up to its NUL or the blob's end.
std::string name_at(const uint8_t* file, const Reading& reading, int32_t offset)
{
    const char* start = reinterpret_cast<const char*>(file + reading.names + static_cast<size_t>(offset));
    return std::string(start, strnlen(start, static_cast<size_t>(reading.namesSize - offset)));
}

bool has(const gml::ResourceDatabase& d, Kind kind, int32_t i)
{
    switch (kind) {
    case kBackgrounds:
        return d.HasBackground(i);
    case kSprites:
        return d.HasSprite(i);
    case kObjects:
        return d.HasObject(i);
    case kFonts:
        return d.HasFont(i);
    case kSounds:
        return d.HasSound(i);
    default:
        return d.HasRoom(i);
    }
}

void compare(gml::ResourceDatabase& d, Kind kind, const uint8_t* file, size_t size, const Reading& reading,
             int32_t configured)
{
    Cursor in(file, size);
    for (int32_t i = -2; i < configured + 2; ++i) {
        const bool inside = i >= 0 && i < configured;
        const int32_t position = inside && reading.accepted ? reading.index[static_cast<size_t>(i)] : -1;
        FUZZ_CHECK(has(d, kind, i) == (position != -1));
        if (position == -1) continue;
        const size_t record = reading.records[static_cast<size_t>(position)];
        if (kind == kRooms) {
            const gml::RoomRecord* room = d.GetRoomRecord(i);
            FUZZ_CHECK(room && room->roomIndex == i && room->width == in.Half(record + 2));
            FUZZ_CHECK(room->instances.size() == static_cast<size_t>(reading.roomInstances[position]));
            FUZZ_CHECK(d.GetRoomName(i) == name_at(file, reading, reading.roomNameOffsets[position]));
            continue;
        }
        const Layout& layout = kLayouts[kind];
        const int32_t field = in.WordAt(record + 4 * static_cast<size_t>(layout.fieldWord));
        const int32_t nameOffset =
            layout.nameWord >= 0 ? in.WordAt(record + 4 * static_cast<size_t>(layout.nameWord)) : 0;
        switch (kind) {
        case kBackgrounds:
            FUZZ_CHECK(d.GetBackgroundRecord(i)->width == field);
            break;
        case kSprites:
            FUZZ_CHECK(d.GetSpriteRecord(i)->width == field);
            if (nameOffset >= 0) FUZZ_CHECK(d.GetSpriteName(i) == name_at(file, reading, nameOffset));
            break;
        case kObjects:
            FUZZ_CHECK(d.GetObjectRecord(i).parentIndex == field);
            FUZZ_CHECK(d.GetObjectName(i) == name_at(file, reading, nameOffset));
            break;
        case kFonts:
            FUZZ_CHECK(d.GetFontRecordAt(position)->dataOffset == field);
            FUZZ_CHECK(d.GetFontName(i) == name_at(file, reading, nameOffset));
            break;
        default:
            FUZZ_CHECK(d.GetSoundRecordAt(position)->soundIndex == field);
            FUZZ_CHECK(d.GetSoundName(i) == name_at(file, reading, nameOffset));
            break;
        }
    }
}

bool read_with_database(gml::ResourceDatabase& d, Kind kind, const uint8_t* file, size_t size)
{
    gml::BinaryFileReader reader;
    auto* stream = new TxMemoryStream();
    if (size > 0) stream->Write(file, static_cast<uint32_t>(size));
    stream->Seek(0);
    reader.OpenStream(TxPointer<TxStream>(stream));
    switch (kind) {
    case kBackgrounds:
        return d.ReadBackgrounds(reader);
    case kSprites:
        return d.ReadSprites(reader);
    case kObjects:
        return d.ReadObjects(reader);
    case kFonts:
        return d.ReadFonts(reader);
    case kSounds:
        return d.ReadSounds(reader);
    default:
        return d.ReadRooms(reader);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Choices choices(data, size);
    const Kind kind = static_cast<Kind>(choices.Byte() % kKinds);
    const int32_t low = choices.Byte();
    const int32_t configured = (low | choices.Byte() << 8) % 4096;
    const uint8_t* file = choices.RestData();
    const size_t fileSize = choices.RestSize();

    Cursor in(file, fileSize);
    const Reading reading = kind == kRooms ? read_rooms(in, configured) : read_standard(in, kind, configured);

    gml::ResourceCounts counts{configured, configured, configured, configured, configured, configured};
    gml::ResourceDatabase database(counts);
    FUZZ_CHECK(read_with_database(database, kind, file, fileSize) == reading.accepted);
    compare(database, kind, file, fileSize, reading, configured);
    return 0;
}

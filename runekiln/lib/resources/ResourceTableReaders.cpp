// The six table readers of the resource database. Each file is read into
// tables of its own and checked whole; only a file that passes every check
// replaces the database's table, so a missing, short or damaged file leaves
// the table empty.
//
// Layout of every table but rooms (little-endian int32 unless noted):
//   n, n index entries; record count, the records; names size, names blob;
//   fonts only: data size, data blob.
// Rooms:
//   n, n index entries; order count, the order; record count, then per room
//   the 248-byte header, its tiles (16 bytes each), instance count and
//   instances (12 bytes each), background count (at most 8) and backgrounds
//   (20 bytes each), name offset; names size, names blob.
#include "runekiln/lib/resources/ResourceDatabase.h"

#include <utility>

#include "platform/LittleEndian.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// Checked reads over an opened table file: a read that would pass the end of
// the file, or a stored count whose records cannot all be there, fails the
// whole file before anything is allocated from it.
class TableInput {
public:
    explicit TableInput(BinaryFileReader& file) : file_(file), size_(file.GetSize()) {}

    uint64_t Remaining() { return size_ - file_.Tell(); }

    bool Bytes(void* destination, uint64_t count)
    {
        if (count > Remaining()) return false;
        return file_.Read(destination, static_cast<uint32_t>(count)) == count;
    }

    bool Int(int32_t& value)
    {
        uint8_t bytes[4];
        if (!Bytes(bytes, 4)) return false;
        value = static_cast<int32_t>(platform::LoadLe32(bytes));
        return true;
    }

    // A count of records of `bytes` bytes each that must all be in the file.
    bool Count(int32_t& count, uint64_t bytes)
    {
        return Int(count) && count >= 0 && static_cast<uint64_t>(count) * bytes <= Remaining();
    }

    // n index entries of an index table of `capacity` entries.
    bool IndexTable(std::vector<int32_t>& table, int32_t capacity)
    {
        int32_t n = 0;
        if (!Count(n, 4) || n > capacity) return false;
        std::vector<uint8_t> bytes(static_cast<size_t>(n) * 4);
        if (!Bytes(bytes.data(), bytes.size())) return false;
        table.assign(static_cast<size_t>(capacity), -1);
        for (int32_t i = 0; i < n; ++i) table[static_cast<size_t>(i)] = static_cast<int32_t>(platform::LoadLe32(&bytes[4 * i]));
        return true;
    }

    // A blob kept with one NUL after it, so every name in it ends.
    template <class Byte>
    bool Blob(std::vector<Byte>& blob)
    {
        int32_t size = 0;
        if (!Count(size, 1)) return false;
        blob.assign(static_cast<size_t>(size) + 1, 0);
        return Bytes(blob.data(), static_cast<uint64_t>(size));
    }

    bool Opened() const { return size_ > 0; }

private:
    BinaryFileReader& file_;
    uint64_t size_;
};

int32_t le32(const uint8_t* p) { return static_cast<int32_t>(platform::LoadLe32(p)); }
int16_t le16(const uint8_t* p) { return static_cast<int16_t>(platform::LoadLe16(p)); }

void decode(const uint8_t* p, BackgroundRecord& r)
{
    for (size_t i = 0; i < r.unread.size(); ++i) r.unread[i] = p[i];
    r.width = le32(p + 24);
    r.height = le32(p + 28);
}

void decode(const uint8_t* p, FontRecord& r)
{
    r.fontIndex = le32(p);
    r.nameOffset = le32(p + 4);
    r.dataOffset = le32(p + 8);
    for (size_t i = 0; i < r.unread.size(); ++i) r.unread[i] = p[12 + i];
}

void decode(const uint8_t* p, ObjectRecord& r)
{
    int32_t* fields[] = {&r.objectIndex, &r.spriteIndex, &r.depth,     &r.parentIndex, &r.maskIndex, &r.solid,
                         &r.visible,     &r.persistent,  &r.collision, &r.handBack,    &r.nameOffset};
    for (int i = 0; i < 11; ++i) *fields[i] = le32(p + 4 * i);
}

void decode(const uint8_t* p, SoundTableRecord& r)
{
    r.soundIndex = le32(p);
    r.unreadWord = le32(p + 4);
    r.nameOffset = le32(p + 8);
    for (size_t i = 0; i < r.unread.size(); ++i) r.unread[i] = p[12 + i];
}

void decode(const uint8_t* p, SpriteRecord& r)
{
    int32_t* fields[] = {&r.spriteIndex, &r.width,     &r.height,     &r.xOrigin,    &r.yOrigin,    &r.bboxLeft,
                         &r.bboxRight,   &r.bboxTop,   &r.bboxBottom, &r.frameCount, &r.flags,      &r.unread[0],
                         &r.unread[1],   &r.unread[2], &r.nameOffset, &r.tail};
    for (int i = 0; i < 16; ++i) *fields[i] = le32(p + 4 * i);
}

int32_t record_index(const BackgroundRecord&) { return -2; }  // backgrounds hold no index of their own
int32_t record_index(const FontRecord& r) { return r.fontIndex; }
int32_t record_index(const ObjectRecord& r) { return r.objectIndex; }
int32_t record_index(const SoundTableRecord& r) { return r.soundIndex; }
int32_t record_index(const SpriteRecord& r) { return r.spriteIndex; }

bool name_fits(int32_t offset, const std::vector<char>& blob)
{
    // The blob holds one NUL more than the file's bytes.
    return offset >= 0 && static_cast<size_t>(offset) + 1 < blob.size();
}

bool names_fit(const std::vector<BackgroundRecord>&, const std::vector<char>&) { return true; }

template <class Record>
bool names_fit(const std::vector<Record>& records, const std::vector<char>& blob)
{
    for (const Record& record : records) {
        // Sprites made at run time carry a negative offset and no name.
        if constexpr (std::is_same_v<Record, SpriteRecord>)
            if (record.nameOffset < 0) continue;
        if (!name_fits(record.nameOffset, blob)) return false;
    }
    return true;
}

// Reads and checks one standard table into `out`; false (out unusable) on
// any fault.
template <class Table, class Record = typename decltype(Table::records)::value_type>
bool read_table(TableInput& in, int32_t configured, int32_t recordBytes, bool withData, Table& out)
{
    if (!in.IndexTable(out.index, configured)) return false;
    int32_t count = 0;
    if (!in.Count(count, static_cast<uint64_t>(recordBytes))) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * static_cast<size_t>(recordBytes));
    if (!in.Bytes(bytes.data(), bytes.size())) return false;
    out.records.assign(static_cast<size_t>(count), Record{});
    for (int32_t i = 0; i < count; ++i) decode(&bytes[static_cast<size_t>(i) * recordBytes], out.records[static_cast<size_t>(i)]);
    if (!in.Blob(out.names)) return false;
    if (withData && !in.Blob(out.data)) return false;
    if (!withData) out.data.assign(1, 0);

    // Every record names an index below the configured count, and every
    // index entry names a record that carries that index.
    for (const Record& record : out.records) {
        int32_t index = record_index(record);
        if (index != -2 && (index < 0 || index >= configured)) return false;
    }
    for (int32_t index = 0; index < configured; ++index) {
        int32_t position = out.index[static_cast<size_t>(index)];
        if (position == -1) continue;
        if (position < 0 || position >= count) return false;
        int32_t recorded = record_index(out.records[static_cast<size_t>(position)]);
        if (recorded != -2 && recorded != index) return false;
    }
    if (!names_fit(out.records, out.names)) return false;
    if constexpr (std::is_same_v<Record, FontRecord>) {
        for (const FontRecord& font : out.records)
            if (font.dataOffset < 0 || static_cast<size_t>(font.dataOffset) >= out.data.size()) return false;
    }
    return true;
}

void decode_view(const uint8_t* p, RoomView& v)
{
    int16_t* fields[] = {&v.visible, &v.xView, &v.yView,   &v.wView,   &v.hView,  &v.xPort,  &v.yPort,
                         &v.wPort,   &v.hPort, &v.hBorder, &v.vBorder, &v.hSpeed, &v.vSpeed, &v.unread};
    for (int i = 0; i < 14; ++i) *fields[i] = le16(p + 2 * i);
}

void decode_header(const uint8_t* p, RoomRecord& r)
{
    r.roomIndex = le16(p);
    r.width = le16(p + 2);
    r.height = le16(p + 4);
    r.speed = le16(p + 6);
    r.persistent = le16(p + 8);
    r.viewsEnabled = le16(p + 10);
    r.backgroundColour = platform::LoadLe32(p + 12);
    r.showBackgroundColour = le32(p + 16);
    for (int v = 0; v < kRoomViewCount; ++v) decode_view(p + 20 + kRoomViewBytes * v, r.views[static_cast<size_t>(v)]);
}

bool read_room(TableInput& in, RoomRecord& room)
{
    uint8_t header[kRoomHeaderBytes];
    if (!in.Bytes(header, sizeof header)) return false;
    decode_header(header, room);
    int32_t tiles = le32(header + 244);
    if (tiles < 0 || static_cast<uint64_t>(tiles) * kRoomTileBytes > in.Remaining()) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(tiles) * kRoomTileBytes);
    if (!in.Bytes(bytes.data(), bytes.size())) return false;
    room.tiles.resize(static_cast<size_t>(tiles));
    for (int32_t i = 0; i < tiles; ++i) {
        const uint8_t* p = &bytes[static_cast<size_t>(i) * kRoomTileBytes];
        RoomTile& t = room.tiles[static_cast<size_t>(i)];
        int16_t* fields[] = {&t.x, &t.y, &t.background, &t.left, &t.top, &t.width, &t.height, &t.depth};
        for (int f = 0; f < 8; ++f) *fields[f] = le16(p + 2 * f);
    }

    int32_t instances = 0;
    if (!in.Count(instances, kRoomInstanceBytes)) return false;
    bytes.resize(static_cast<size_t>(instances) * kRoomInstanceBytes);
    if (!in.Bytes(bytes.data(), bytes.size())) return false;
    room.instances.resize(static_cast<size_t>(instances));
    for (int32_t i = 0; i < instances; ++i) {
        const uint8_t* p = &bytes[static_cast<size_t>(i) * kRoomInstanceBytes];
        RoomInstance& instance = room.instances[static_cast<size_t>(i)];
        instance.id = le32(p);
        instance.unread = le16(p + 4);
        instance.objectIndex = le16(p + 6);
        instance.x = le16(p + 8);
        instance.y = le16(p + 10);
    }

    int32_t backgrounds = 0;
    if (!in.Count(backgrounds, kRoomBackgroundBytes) || backgrounds > kRoomBackgroundLimit) return false;
    uint8_t layers[kRoomBackgroundLimit * kRoomBackgroundBytes];
    if (!in.Bytes(layers, static_cast<uint64_t>(backgrounds) * kRoomBackgroundBytes)) return false;
    room.backgroundCount = backgrounds;
    for (int32_t i = 0; i < backgrounds; ++i) {
        const uint8_t* p = &layers[i * kRoomBackgroundBytes];
        RoomBackground& b = room.backgrounds[static_cast<size_t>(i)];
        int16_t* fields[] = {&b.visible, &b.foreground, &b.background, &b.x,      &b.y,
                             &b.tileH,   &b.tileV,      &b.hSpeed,     &b.vSpeed, &b.stretch};
        for (int f = 0; f < 10; ++f) *fields[f] = le16(p + 2 * f);
    }
    room.sourceRoom = -1;
    return in.Int(room.nameOffset);
}

template <class Table>
bool read_standard(BinaryFileReader& file, int32_t configured, int32_t recordBytes, bool withData, Table& table)
{
    TableInput in(file);
    Table read;
    bool ok = in.Opened() && read_table(in, configured, recordBytes, withData, read);
    file.Close();
    // A failed file leaves the table empty.
    table = Table{};
    table.index.assign(static_cast<size_t>(configured), -1);
    table.names.assign(1, '\0');
    table.data.assign(1, 0);
    if (ok) table = std::move(read);
    return ok;
}

}  // namespace

bool ResourceDatabase::ReadBackgrounds(BinaryFileReader& file)
{
    return read_standard(file, counts_.backgrounds, kBackgroundRecordBytes, false, backgrounds_);
}

bool ResourceDatabase::ReadSprites(BinaryFileReader& file)
{
    return read_standard(file, counts_.sprites, kSpriteRecordBytes, false, sprites_);
}

bool ResourceDatabase::ReadObjects(BinaryFileReader& file)
{
    bool ok = read_standard(file, counts_.objects, kObjectRecordBytes, false, objects_);
    BuildAncestry();
    return ok;
}

bool ResourceDatabase::ReadFonts(BinaryFileReader& file)
{
    return read_standard(file, counts_.fonts, kFontRecordBytes, true, fonts_);
}

bool ResourceDatabase::ReadSounds(BinaryFileReader& file)
{
    return read_standard(file, counts_.sounds, kSoundRecordBytes, false, sounds_);
}

bool ResourceDatabase::ReadRooms(BinaryFileReader& file)
{
    TableInput in(file);
    std::vector<int32_t> index;
    std::vector<int32_t> order;
    std::vector<RoomRecord> rooms;
    std::vector<char> names;
    int32_t count = 0;
    int32_t orderCount = 0;

    auto read = [&]() {
        if (!in.Opened() || !in.IndexTable(index, counts_.rooms)) return false;
        index.resize(static_cast<size_t>(counts_.rooms) + kExtraRoomSlots, -1);
        if (!in.Count(orderCount, 4) || orderCount > counts_.rooms) return false;
        order.resize(static_cast<size_t>(orderCount));
        for (int32_t& room : order)
            if (!in.Int(room)) return false;
        // Every room takes at least its header and three int32.
        if (!in.Count(count, kRoomHeaderBytes + 12)) return false;
        rooms.resize(static_cast<size_t>(count));
        for (RoomRecord& room : rooms)
            if (!read_room(in, room)) return false;
        if (!in.Blob(names)) return false;

        for (int32_t i = 0; i < count; ++i) {
            const RoomRecord& room = rooms[static_cast<size_t>(i)];
            if (room.roomIndex < 0 || room.roomIndex >= counts_.rooms) return false;
            if (!name_fits(room.nameOffset, names)) return false;
        }
        for (int32_t i = 0; i < counts_.rooms; ++i) {
            int32_t position = index[static_cast<size_t>(i)];
            if (position == -1) continue;
            if (position < 0 || position >= count || rooms[static_cast<size_t>(position)].roomIndex != i) return false;
        }
        for (int32_t room : order)
            if (room < 0 || room >= counts_.rooms || index[static_cast<size_t>(room)] == -1) return false;
        return true;
    };
    bool ok = read();
    file.Close();

    ResetRooms();
    if (!ok) return false;
    roomIndex_ = std::move(index);
    roomOrder_ = std::move(order);
    roomRecordCount_ = count;
    rooms.resize(static_cast<size_t>(count) + kExtraRoomSlots);
    rooms_ = std::move(rooms);
    roomNames_ = std::move(names);
    // An empty order names no last room: room_last keeps its value.
    if (!roomOrder_.empty()) value_set_real(&room_last_global(), roomOrder_.back());
    return true;
}

namespace {

template <bool (ResourceDatabase::*Read)(BinaryFileReader&)>
bool read_named(ResourceDatabase& database, const TxString& fileName)
{
    BinaryFileReader file;
    file.Open(ResourceDatabase::TablePath(fileName));
    return (database.*Read)(file);
}

}  // namespace

bool ResourceDatabase::ReadBackgrounds(const TxString& fileName)
{
    return read_named<static_cast<bool (ResourceDatabase::*)(BinaryFileReader&)>(&ResourceDatabase::ReadBackgrounds)>(
        *this, fileName);
}

bool ResourceDatabase::ReadRooms(const TxString& fileName)
{
    return read_named<static_cast<bool (ResourceDatabase::*)(BinaryFileReader&)>(&ResourceDatabase::ReadRooms)>(
        *this, fileName);
}

bool ResourceDatabase::ReadSprites(const TxString& fileName)
{
    return read_named<static_cast<bool (ResourceDatabase::*)(BinaryFileReader&)>(&ResourceDatabase::ReadSprites)>(
        *this, fileName);
}

bool ResourceDatabase::ReadObjects(const TxString& fileName)
{
    return read_named<static_cast<bool (ResourceDatabase::*)(BinaryFileReader&)>(&ResourceDatabase::ReadObjects)>(
        *this, fileName);
}

bool ResourceDatabase::ReadFonts(const TxString& fileName)
{
    return read_named<static_cast<bool (ResourceDatabase::*)(BinaryFileReader&)>(&ResourceDatabase::ReadFonts)>(
        *this, fileName);
}

bool ResourceDatabase::ReadSounds(const TxString& fileName)
{
    return read_named<static_cast<bool (ResourceDatabase::*)(BinaryFileReader&)>(&ResourceDatabase::ReadSounds)>(
        *this, fileName);
}

}  // namespace gml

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

#include "platform/ByteCursor.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

using platform::ByteReader;

// Checked reads over an opened table file: a read that would pass the end of
// the file, or a stored count whose records cannot all be there, fails the
// whole file before anything is allocated from it.
class TableInput {
public:
    explicit TableInput(BinaryFileReader& file) : in_(file), opened_(file.GetSize() > 0) {}

    uint64_t Remaining() { return in_.Remaining(); }

    // count bytes into a fresh buffer; false when they are not all there.
    bool Bytes(std::vector<uint8_t>& bytes, uint64_t count)
    {
        if (!in_.Has(count)) return false;
        bytes.resize(static_cast<size_t>(count));
        return in_.ReadBytes(bytes.data(), bytes.size());
    }

    bool Int(int32_t& value)
    {
        value = in_.ReadI32();
        return !in_.Failed();
    }

    // A count of records of `bytes` bytes each that must all be in the file.
    bool Count(int32_t& count, uint64_t bytes)
    {
        return Int(count) && count >= 0 && in_.Fits(static_cast<uint64_t>(count), bytes);
    }

    // n index entries of an index table of `capacity` entries.
    bool IndexTable(std::vector<int32_t>& table, int32_t capacity)
    {
        int32_t n = 0;
        if (!Count(n, 4) || n > capacity) return false;
        table.assign(static_cast<size_t>(capacity), -1);
        for (int32_t i = 0; i < n; ++i) table[static_cast<size_t>(i)] = in_.ReadI32();
        return !in_.Failed();
    }

    // A blob kept with one NUL after it, so every name in it ends.
    template <class Byte>
    bool Blob(std::vector<Byte>& blob)
    {
        int32_t size = 0;
        if (!Count(size, 1)) return false;
        blob.assign(static_cast<size_t>(size) + 1, 0);
        return in_.ReadBytes(blob.data(), static_cast<size_t>(size));
    }

    bool Opened() const { return opened_; }

private:
    ByteReader in_;
    bool opened_;
};

void decode(ByteReader& in, BackgroundRecord& r)
{
    in.ReadBytes(r.unread.data(), r.unread.size());
    r.width = in.ReadI32();
    r.height = in.ReadI32();
}

void decode(ByteReader& in, FontRecord& r)
{
    r.fontIndex = in.ReadI32();
    r.nameOffset = in.ReadI32();
    r.dataOffset = in.ReadI32();
    in.ReadBytes(r.unread.data(), r.unread.size());
}

void decode(ByteReader& in, ObjectRecord& r)
{
    for (int32_t* field : {&r.objectIndex, &r.spriteIndex, &r.depth, &r.parentIndex, &r.maskIndex, &r.solid, &r.visible,
                           &r.persistent, &r.collision, &r.handBack, &r.nameOffset})
        *field = in.ReadI32();
}

void decode(ByteReader& in, SoundTableRecord& r)
{
    r.soundIndex = in.ReadI32();
    r.unreadWord = in.ReadI32();
    r.nameOffset = in.ReadI32();
    in.ReadBytes(r.unread.data(), r.unread.size());
}

void decode(ByteReader& in, SpriteRecord& r)
{
    for (int32_t* field :
         {&r.spriteIndex, &r.width, &r.height, &r.xOrigin, &r.yOrigin, &r.bboxLeft, &r.bboxRight, &r.bboxTop,
          &r.bboxBottom, &r.frameCount, &r.flags, &r.unread[0], &r.unread[1], &r.unread[2], &r.nameOffset, &r.tail})
        *field = in.ReadI32();
}

// Backgrounds hold no index of their own: their records are not checked
// against the index table. Every other record carries its index.
constexpr int32_t kNoOwnIndex = -2;
int32_t record_index(const BackgroundRecord&) { return kNoOwnIndex; }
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
    // The records come in one read and are decoded from memory.
    std::vector<uint8_t> bytes;
    if (!in.Bytes(bytes, static_cast<uint64_t>(count) * static_cast<uint64_t>(recordBytes))) return false;
    ByteReader records(bytes.data(), bytes.size());
    out.records.assign(static_cast<size_t>(count), Record{});
    for (Record& record : out.records) decode(records, record);
    if (records.Failed()) return false;
    if (!in.Blob(out.names)) return false;
    if (withData && !in.Blob(out.data)) return false;
    if (!withData) out.data.assign(1, 0);

    // Every record names an index below the configured count, and every
    // index entry names a record that carries that index, so no record
    // stands for two indexes. -2 is only the backgrounds' mark: in any other
    // table it is an index like any other, and out of range.
    constexpr bool ownIndex = !std::is_same_v<Record, BackgroundRecord>;
    if constexpr (ownIndex) {
        for (const Record& record : out.records) {
            int32_t index = record_index(record);
            if (index < 0 || index >= configured) return false;
        }
    }
    for (int32_t index = 0; index < configured; ++index) {
        int32_t position = out.index[static_cast<size_t>(index)];
        if (position == -1) continue;
        if (position < 0 || position >= count) return false;
        if (ownIndex && record_index(out.records[static_cast<size_t>(position)]) != index) return false;
    }
    if (!names_fit(out.records, out.names)) return false;
    if constexpr (std::is_same_v<Record, FontRecord>) {
        for (const FontRecord& font : out.records)
            if (font.dataOffset < 0 || static_cast<size_t>(font.dataOffset) >= out.data.size()) return false;
    }
    return true;
}

void decode_header(ByteReader& in, RoomRecord& r)
{
    r.roomIndex = in.ReadI16();
    r.width = in.ReadI16();
    r.height = in.ReadI16();
    r.speed = in.ReadI16();
    r.persistent = in.ReadI16();
    r.viewsEnabled = in.ReadI16();
    r.backgroundColour = in.ReadU32();
    r.showBackgroundColour = in.ReadI32();
    for (RoomView& v : r.views)
        for (int16_t* field : {&v.visible, &v.xView, &v.yView, &v.wView, &v.hView, &v.xPort, &v.yPort, &v.wPort,
                               &v.hPort, &v.hBorder, &v.vBorder, &v.hSpeed, &v.vSpeed, &v.unread})
            *field = in.ReadI16();
}

bool read_room(TableInput& in, RoomRecord& room)
{
    std::vector<uint8_t> bytes;
    if (!in.Bytes(bytes, kRoomHeaderBytes)) return false;
    ByteReader header(bytes.data(), bytes.size());
    decode_header(header, room);
    const int32_t tiles = header.ReadI32();
    if (header.Failed() || header.Remaining() != 0) return false;
    if (tiles < 0 || static_cast<uint64_t>(tiles) * kRoomTileBytes > in.Remaining()) return false;
    if (!in.Bytes(bytes, static_cast<uint64_t>(tiles) * kRoomTileBytes)) return false;
    ByteReader tileBytes(bytes.data(), bytes.size());
    room.tiles.resize(static_cast<size_t>(tiles));
    for (RoomTile& t : room.tiles)
        for (int16_t* field : {&t.x, &t.y, &t.background, &t.left, &t.top, &t.width, &t.height, &t.depth})
            *field = tileBytes.ReadI16();

    int32_t instances = 0;
    if (!in.Count(instances, kRoomInstanceBytes)) return false;
    if (!in.Bytes(bytes, static_cast<uint64_t>(instances) * kRoomInstanceBytes)) return false;
    ByteReader instanceBytes(bytes.data(), bytes.size());
    room.instances.resize(static_cast<size_t>(instances));
    for (RoomInstance& instance : room.instances) {
        instance.id = instanceBytes.ReadI32();
        instance.unread = instanceBytes.ReadI16();
        instance.objectIndex = instanceBytes.ReadI16();
        instance.x = instanceBytes.ReadI16();
        instance.y = instanceBytes.ReadI16();
    }

    int32_t backgrounds = 0;
    if (!in.Count(backgrounds, kRoomBackgroundBytes) || backgrounds > kRoomBackgroundLimit) return false;
    if (!in.Bytes(bytes, static_cast<uint64_t>(backgrounds) * kRoomBackgroundBytes)) return false;
    ByteReader layers(bytes.data(), bytes.size());
    room.backgroundCount = backgrounds;
    for (int32_t i = 0; i < backgrounds; ++i) {
        RoomBackground& b = room.backgrounds[static_cast<size_t>(i)];
        for (int16_t* field : {&b.visible, &b.foreground, &b.background, &b.x, &b.y, &b.tileH, &b.tileV, &b.hSpeed,
                               &b.vSpeed, &b.stretch})
            *field = layers.ReadI16();
    }
    if (tileBytes.Failed() || instanceBytes.Failed() || layers.Failed()) return false;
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

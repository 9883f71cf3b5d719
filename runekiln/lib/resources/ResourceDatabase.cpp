/*
 * Looks up resources in two steps: an index table turns a resource index into a record position,
 * and the position leads to the record or its name; a miss gives null, an empty string, an empty
 * record or -1. The constructor fills the index tables with -1, so lookups work and find nothing
 * before loading. The file readers and the Set methods then replace whole tables, which ends the
 * life of pointers into the old ones. IsAncestor reads only chains flattened by BuildAncestry, so
 * that must run again after the objects change. DuplicateRoom fills spare slots that every room
 * table keeps behind its loaded rooms.
 */
#include "runekiln/lib/resources/ResourceDatabase.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

namespace {

// The counts are copied once, so the configuration must be filled before the default constructor
// runs; later changes to it do not reach the database.
ResourceCounts configured_counts()
{
    const RuntimeConfig& config = runtime_config();
    ResourceCounts counts;
    counts.backgrounds = config.BackgroundCount();
    counts.fonts = config.FontCount();
    counts.objects = config.ObjectCount();
    counts.rooms = config.RoomCount();
    counts.sounds = config.SoundCount();
    counts.sprites = config.SpriteCount();
    return counts;
}

// A negative count cast to size_t would ask for a huge index table; as 0 it gives a table where
// every index is out of range.
int32_t non_negative(int32_t count) { return count < 0 ? 0 : count; }

// The name getters return this instead of null, so their result can be read as a string without a
// check.
const char kNoName[] = "";

}  // namespace

ResourceDatabase::ResourceDatabase() : ResourceDatabase(configured_counts()) {}

ResourceDatabase::ResourceDatabase(const ResourceCounts& counts)
{
    counts_.backgrounds = non_negative(counts.backgrounds);
    counts_.fonts = non_negative(counts.fonts);
    counts_.objects = non_negative(counts.objects);
    counts_.rooms = non_negative(counts.rooms);
    counts_.sounds = non_negative(counts.sounds);
    counts_.sprites = non_negative(counts.sprites);
    backgrounds_.index.assign(static_cast<size_t>(counts_.backgrounds), -1);
    fonts_.index.assign(static_cast<size_t>(counts_.fonts), -1);
    objects_.index.assign(static_cast<size_t>(counts_.objects), -1);
    sounds_.index.assign(static_cast<size_t>(counts_.sounds), -1);
    sprites_.index.assign(static_cast<size_t>(counts_.sprites), -1);
    // Both calls size their arrays from counts_, so they come after the counts are set. With no
    // objects loaded, BuildAncestry still writes the start entries that IsAncestor reads.
    ResetRooms();
    BuildAncestry();
}

ResourceDatabase::~ResourceDatabase()
{
    // Another database may be the registered instance; destroying this one must not unregister it.
    if (Instance() == this) SetInstance(nullptr);
}

// Needs counts_.rooms to be set already. addedInstances_ is not reset, so ids of added instances
// go on rising when rooms are loaded again.
void ResourceDatabase::ResetRooms()
{
    roomRecordCount_ = 0;
    rooms_.assign(static_cast<size_t>(kExtraRoomSlots), RoomRecord{});
    roomIndex_.assign(static_cast<size_t>(counts_.rooms) + kExtraRoomSlots, -1);
    roomOrder_.clear();
    // A lone NUL makes offset 0, the default in a new record, a valid empty name.
    roomNames_.assign(1, '\0');
    nextDuplicateSlot_ = 0;
}

TxString ResourceDatabase::TablePath(const TxString& fileName)
{
    return TxString::ConcatCStr("archive:GL/", fileName.CStr());
}

// --- records ---------------------------------------------------------------------

const ObjectRecord& ResourceDatabase::GetObjectRecord(int32_t index) const
{
    // Static, so the returned reference outlives the call. Its parentIndex of -1 also ends any
    // walk up the parents.
    static const ObjectRecord kNone;
    int32_t position = Position(objects_.index, index);
    return position < 0 ? kNone : objects_.records[static_cast<size_t>(position)];
}

const SpriteRecord* ResourceDatabase::GetSpriteRecord(int32_t index) const
{
    // Position gives -1 both for an index out of range and for one without a record, so one test
    // covers both.
    int32_t position = Position(sprites_.index, index);
    return position < 0 ? nullptr : &sprites_.records[static_cast<size_t>(position)];
}

SpriteRecord* ResourceDatabase::GetSpriteRecord(int32_t index)
{
    int32_t position = Position(sprites_.index, index);
    return position < 0 ? nullptr : &sprites_.records[static_cast<size_t>(position)];
}

const BackgroundRecord* ResourceDatabase::GetBackgroundRecord(int32_t index) const
{
    int32_t position = Position(backgrounds_.index, index);
    return position < 0 ? nullptr : &backgrounds_.records[static_cast<size_t>(position)];
}

RoomRecord* ResourceDatabase::GetRoomRecord(int32_t index)
{
    int32_t position = Position(roomIndex_, index);
    // Duplicated rooms are found here too. DuplicateRoom never resizes rooms_, so the pointer
    // stays valid, but a reused slot then holds a different room.
    return position < 0 ? nullptr : &rooms_[static_cast<size_t>(position)];
}

const RoomRecord* ResourceDatabase::GetRoomRecord(int32_t index) const
{
    int32_t position = Position(roomIndex_, index);
    return position < 0 ? nullptr : &rooms_[static_cast<size_t>(position)];
}

const FontRecord* ResourceDatabase::GetFontRecordAt(int32_t position) const
{
    // Takes a position, not a font index. The -1 of a failed index lookup may be passed on:
    // GetFontName relies on it ending as an empty name.
    if (position < 0 || position >= GetFontCount()) return nullptr;
    return &fonts_.records[static_cast<size_t>(position)];
}

const SoundTableRecord* ResourceDatabase::GetSoundRecordAt(int32_t position) const
{
    if (position < 0 || position >= GetSoundRecordCount()) return nullptr;
    return &sounds_.records[static_cast<size_t>(position)];
}

// --- names -------------------------------------------------------------------------

const char* ResourceDatabase::NameAt(const std::vector<char>& blob, int32_t offset)
{
    // Offsets were checked against the blob when it was read, and the blob
    // ends with a NUL of its own.
    if (offset < 0 || static_cast<size_t>(offset) >= blob.size()) return kNoName;
    return blob.data() + offset;
}

const char* ResourceDatabase::GetObjectName(int32_t index) const
{
    int32_t position = Position(objects_.index, index);
    return position < 0 ? kNoName : NameAt(objects_.names, objects_.records[static_cast<size_t>(position)].nameOffset);
}

const char* ResourceDatabase::GetRoomName(int32_t index) const
{
    const RoomRecord* room = GetRoomRecord(index);
    return room ? NameAt(roomNames_, room->nameOffset) : kNoName;
}

const char* ResourceDatabase::GetSoundName(int32_t index) const
{
    int32_t position = Position(sounds_.index, index);
    return position < 0 ? kNoName : NameAt(sounds_.names, sounds_.records[static_cast<size_t>(position)].nameOffset);
}

const char* ResourceDatabase::GetFontName(int32_t index) const { return GetFontNameAt(Position(fonts_.index, index)); }

const char* ResourceDatabase::GetFontNameAt(int32_t position) const
{
    const FontRecord* font = GetFontRecordAt(position);
    return font ? NameAt(fonts_.names, font->nameOffset) : kNoName;
}

const char* ResourceDatabase::GetSpriteName(int32_t index) const
{
    const SpriteRecord* sprite = GetSpriteRecord(index);
    if (!sprite) return kNoName;
    // Must come before NameAt, which would turn the negative offset into an empty name.
    if (sprite->nameOffset < 0) return kDynamicSpriteName;
    return NameAt(sprites_.names, sprite->nameOffset);
}

const uint8_t* ResourceDatabase::GetFontExtraData(int32_t position) const
{
    const FontRecord* font = GetFontRecordAt(position);
    if (!font || font->dataOffset < 0 || static_cast<size_t>(font->dataOffset) >= fonts_.data.size()) return nullptr;
    return fonts_.data.data() + font->dataOffset;
}

// --- room order ----------------------------------------------------------------------

int32_t ResourceDatabase::GetRoomInOrder(int32_t position) const
{
    if (position < 0 || position >= GetRoomOrderCount()) return -1;
    return roomOrder_[static_cast<size_t>(position)];
}

int32_t ResourceDatabase::FindRoomInOrder(int32_t room) const
{
    // The first match wins: in the order 3, 1, 3 room 3 is at position 0.
    for (size_t i = 0; i < roomOrder_.size(); ++i)
        if (roomOrder_[i] == room) return static_cast<int32_t>(i);
    return -1;
}

// --- room operations -------------------------------------------------------------------

int32_t ResourceDatabase::AddRoomInstance(int32_t room, int32_t object, int32_t x, int32_t y)
{
    RoomRecord* record = GetRoomRecord(room);
    if (!record) return -1;
    RoomInstance instance;
    instance.id = InstanceManager::kRuntimeIdBase + addedInstances_++;
    instance.unread = 0;
    // Placed instances use 16-bit fields, so the object index and both coordinates must lie within
    // -32768 to 32767.
    instance.objectIndex = static_cast<int16_t>(object);
    instance.x = static_cast<int16_t>(x);
    instance.y = static_cast<int16_t>(y);
    // The array may move as it grows, so pointers to this room's placed instances do not outlast
    // the call.
    record->instances.push_back(instance);
    return instance.id;
}

int32_t ResourceDatabase::DuplicateRoom(int32_t room)
{
    if (!HasRoom(room)) return -1;
    // Indexes count on from the configured rooms, positions from the records, and the two differ
    // when some rooms have no record. With 40 rooms, 38 records and slot 2, the copy gets index 42
    // and position 40.
    int32_t newIndex = counts_.rooms + static_cast<int32_t>(nextDuplicateSlot_);
    // Room indexes are stored in 16 bits.
    if (newIndex > INT16_MAX) return -1;
    int32_t position = roomRecordCount_ + static_cast<int32_t>(nextDuplicateSlot_);
    roomIndex_[static_cast<size_t>(newIndex)] = position;
    // After slot 15 comes slot 0 again, so the 17th copy takes over the index of the first, and an
    // index kept from then names the new room.
    nextDuplicateSlot_ = (nextDuplicateSlot_ + 1) % kExtraRoomSlots;
    // The copy is a room of its own: every array is copied with it, so
    // changing one room never changes the other. The slot's old arrays go
    // with the record it replaces.
    RoomRecord copy = rooms_[static_cast<size_t>(GetRoomRecordPosition(room))];
    copy.roomIndex = static_cast<int16_t>(newIndex);
    copy.sourceRoom = room;
    rooms_[static_cast<size_t>(position)] = std::move(copy);
    return newIndex;
}

void ResourceDatabase::ApplyRoomSizeHook(RoomSizeHook hook)
{
    // The hook gets the loaded records only, by position and not by room index; the spare slots
    // are left out.
    if (hook && roomRecordCount_ > 0) hook(rooms_.data(), roomRecordCount_);
}

// --- ancestry --------------------------------------------------------------------------

void ResourceDatabase::BuildAncestry()
{
    // All chains lie end to end in ancestry_, and object i owns the range from start[i] to start[i
    // + 1]. If object 1 has parent 0 and object 2 has no record, ancestry_ is 0, 1, 0 and the
    // starts are 0, 1, 3, 3.
    ancestryStart_.assign(static_cast<size_t>(counts_.objects) + 1, 0);
    ancestry_.clear();
    // Holds the mark of the last walk that met each object. Raising the mark starts a new walk
    // without clearing the array; marks begin at 1, so 0 means not met.
    std::vector<uint32_t> seen(static_cast<size_t>(counts_.objects), 0);
    uint32_t mark = 0;
    for (int32_t object = 0; object < counts_.objects; ++object) {
        // Written before the record check, so an object without a record gets an empty range.
        ancestryStart_[static_cast<size_t>(object)] = static_cast<int32_t>(ancestry_.size());
        if (!HasObject(object)) continue;
        ++mark;
        // The chain stops at a parent without a record and at the first
        // object met twice, so damaged parents cannot loop.
        for (int32_t p = object; p >= 0 && p < counts_.objects && HasObject(p); p = GetObjectRecord(p).parentIndex) {
            // If 4 and 5 are each other's parent, the chain of 4 is 4, 5.
            if (seen[static_cast<size_t>(p)] == mark) break;
            seen[static_cast<size_t>(p)] = mark;
            ancestry_.push_back(p);
        }
    }
    // The closing entry gives the last object's range its end.
    ancestryStart_[static_cast<size_t>(counts_.objects)] = static_cast<int32_t>(ancestry_.size());
}

// An object's chain begins with itself, but one without a record has an empty chain and is not
// even its own ancestor.
bool ResourceDatabase::IsAncestor(int32_t object, int32_t ancestor) const
{
    if (object < 0 || object >= counts_.objects) return false;
    int32_t begin = ancestryStart_[static_cast<size_t>(object)];
    int32_t end = ancestryStart_[static_cast<size_t>(object) + 1];
    for (int32_t i = begin; i < end; ++i)
        if (ancestry_[static_cast<size_t>(i)] == ancestor) return true;
    return false;
}

// --- tables made in memory -------------------------------------------------------------

void ResourceDatabase::SetObjects(std::vector<ObjectRecord> objects)
{
    counts_.objects = static_cast<int32_t>(objects.size());
    objects_.index.assign(objects.size(), -1);
    objects_.records = std::move(objects);
    // The place in the vector is the object's index; objectIndex is only tested for -1. Skipped
    // records stay stored, so index and position remain equal.
    for (size_t i = 0; i < objects_.records.size(); ++i)
        if (objects_.records[i].objectIndex != -1) objects_.index[i] = static_cast<int32_t>(i);
    objects_.names.assign(1, '\0');
    // Comes last because it reads the new count, index table and parents.
    BuildAncestry();
}

void ResourceDatabase::SetSprites(const std::vector<SpriteSize>& sprites, std::vector<bool> present)
{
    // A flag list of another size, such as the empty default, means that every sprite is present.
    if (present.size() != sprites.size()) present.assign(sprites.size(), true);
    counts_.sprites = static_cast<int32_t>(sprites.size());
    sprites_.index.assign(sprites.size(), -1);
    sprites_.records.assign(sprites.size(), SpriteRecord{});
    for (size_t i = 0; i < sprites.size(); ++i) {
        SpriteRecord& record = sprites_.records[i];
        record.spriteIndex = static_cast<int32_t>(i);
        record.frameCount = sprites[i].frameCount;
        record.width = sprites[i].width;
        record.height = sprites[i].height;
        // The box edges are inclusive: a width of 32 gives left 0 and right 31.
        record.bboxRight = sprites[i].width - 1;
        record.bboxBottom = sprites[i].height - 1;
        // An absent sprite keeps its record and lacks only the index entry, so no lookup by index
        // reaches it.
        if (present[i]) sprites_.index[i] = static_cast<int32_t>(i);
    }
    sprites_.names.assign(1, '\0');
}

namespace {

// Records are packed, unlike in SetSprites: flags true, false, true give index entries 0, -1, 1
// and two records. `make` receives the resource index, not the position.
template <class Table, class Record>
void set_present(Table& table, int32_t& count, const std::vector<bool>& present, Record make(int32_t))
{
    count = static_cast<int32_t>(present.size());
    table.index.assign(present.size(), -1);
    table.records.clear();
    for (size_t i = 0; i < present.size(); ++i) {
        if (!present[i]) continue;
        // Taken before the push, when the size is the position the new record will get.
        table.index[i] = static_cast<int32_t>(table.records.size());
        table.records.push_back(make(static_cast<int32_t>(i)));
    }
    table.names.assign(1, '\0');
    table.data.assign(1, 0);
}

}  // namespace

void ResourceDatabase::SetBackgrounds(const std::vector<bool>& present)
{
    // The plus turns the lambda into a plain function pointer; Record could not be deduced from
    // the lambda itself.
    set_present(
        backgrounds_, counts_.backgrounds, present, +[](int32_t) { return BackgroundRecord{}; });
}

void ResourceDatabase::SetFonts(const std::vector<bool>& present)
{
    set_present(
        fonts_, counts_.fonts, present, +[](int32_t i) {
            FontRecord record;
            // Code that walks fonts by position can learn the font's index only from the record.
            record.fontIndex = i;
            return record;
        });
}

void ResourceDatabase::SetSounds(const std::vector<bool>& present)
{
    set_present(
        sounds_, counts_.sounds, present, +[](int32_t i) {
            SoundTableRecord record;
            record.soundIndex = i;
            return record;
        });
}

void ResourceDatabase::SetRooms(const std::vector<bool>& present)
{
    std::vector<RoomRecord> rooms;
    for (size_t i = 0; i < present.size(); ++i) {
        if (!present[i]) continue;
        RoomRecord record;
        record.roomIndex = static_cast<int16_t>(i);
        rooms.push_back(std::move(record));
    }
    SetRoomTable(std::move(rooms), {});
    // SetRoomTable counts only up to the highest room present, so absent rooms at the end would be
    // lost. Flags true, false, true, false give 3 there and 4 here, and the index table is rebuilt
    // to match.
    counts_.rooms = static_cast<int32_t>(present.size());
    roomIndex_.assign(static_cast<size_t>(counts_.rooms) + kExtraRoomSlots, -1);
    for (int32_t i = 0; i < roomRecordCount_; ++i)
        roomIndex_[static_cast<size_t>(rooms_[static_cast<size_t>(i)].roomIndex)] = i;
}

void ResourceDatabase::SetRoomTable(std::vector<RoomRecord> rooms, std::vector<int32_t> order)
{
    int32_t count = 0;
    for (const RoomRecord& room : rooms) count = std::max<int32_t>(count, room.roomIndex + 1);
    // Covers both the highest room index and the number of records: two records for rooms 0 and 5
    // give a count of 6.
    counts_.rooms = std::max<int32_t>(count, static_cast<int32_t>(rooms.size()));
    // Sizes the index table from the new count, so it must stand between setting the count and
    // filling the entries.
    ResetRooms();
    roomRecordCount_ = static_cast<int32_t>(rooms.size());
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i].roomIndex >= 0) roomIndex_[static_cast<size_t>(rooms[i].roomIndex)] = static_cast<int32_t>(i);
        rooms[i].sourceRoom = -1;
    }
    // Appends the empty spare slots behind the records, where DuplicateRoom expects them.
    rooms.resize(rooms.size() + kExtraRoomSlots);
    rooms_ = std::move(rooms);
    roomOrder_ = std::move(order);
}

}  // namespace gml

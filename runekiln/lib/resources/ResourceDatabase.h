// The run-time catalogue of the game's resources: backgrounds, fonts,
// objects, rooms, sounds and sprites. It is filled once during loading from
// six table files and read by every other manager afterwards; scripts can
// only add placed instances to rooms and duplicate rooms.
//
// "Index" is a resource's number; "position" the place of its record in the
// record array of its table. Every table's index table has the configured
// count of entries (rooms: 16 more, which receive duplicated rooms), each
// the position of that index's record or -1.
//
// A table file is read and checked whole before anything is kept: counts
// against the configured counts and the file size, index entries against
// the records, record indexes against the configured counts, name offsets
// against their blobs, at most 8 backgrounds a room. A file that fails any
// check, or is missing, leaves its table empty.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/resources/ResourceRecords.h"

namespace gml {

class BinaryFileReader;

struct ResourceCounts {
    int32_t backgrounds = 0;
    int32_t fonts = 0;
    int32_t objects = 0;
    int32_t rooms = 0;
    int32_t sounds = 0;
    int32_t sprites = 0;
};

// A sprite's frame count and size, for tables made in memory.
struct SpriteSize {
    int32_t frameCount = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The game's hook over the room records after the game start (its rooms'
// view and size adjustments).
using RoomSizeHook = void (*)(RoomRecord* records, int32_t count);

class ResourceDatabase : public TxSingleton<ResourceDatabase> {
public:
    // Room slots after the room records that receive duplicated rooms.
    static constexpr int32_t kExtraRoomSlots = 16;
    static constexpr const char* kDynamicSpriteName = "DYNAMICSPRITE";

    // Counts from the configuration table.
    ResourceDatabase();
    explicit ResourceDatabase(const ResourceCounts& counts);
    ~ResourceDatabase() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // --- the table readers (loader stages 14 to 20) -------------------------
    // Each takes the file name in the archive's platform data folder; the
    // BinaryFileReader forms read an opened file. True when the table was
    // read (a missing or broken file leaves the table empty: false).
    bool ReadBackgrounds(const TxString& fileName);
    bool ReadRooms(const TxString& fileName);
    bool ReadSprites(const TxString& fileName);
    bool ReadObjects(const TxString& fileName);
    bool ReadFonts(const TxString& fileName);
    bool ReadSounds(const TxString& fileName);
    bool ReadBackgrounds(BinaryFileReader& file);
    bool ReadRooms(BinaryFileReader& file);
    bool ReadSprites(BinaryFileReader& file);
    bool ReadObjects(BinaryFileReader& file);
    bool ReadFonts(BinaryFileReader& file);
    bool ReadSounds(BinaryFileReader& file);
    // "archive:GL/" + the file name.
    static TxString TablePath(const TxString& fileName);

    // --- configured counts ----------------------------------------------------
    int32_t ObjectCount() const { return counts_.objects; }
    int32_t SpriteCount() const { return counts_.sprites; }
    int32_t BackgroundCount() const { return counts_.backgrounds; }
    int32_t FontCount() const { return counts_.fonts; }
    int32_t RoomCount() const { return counts_.rooms; }
    int32_t SoundCount() const { return counts_.sounds; }

    // --- existence: index in range and a record ---------------------------------
    bool HasBackground(int32_t index) const { return Position(backgrounds_.index, index) >= 0; }
    bool HasFont(int32_t index) const { return Position(fonts_.index, index) >= 0; }
    bool HasObject(int32_t index) const { return Position(objects_.index, index) >= 0; }
    bool HasSound(int32_t index) const { return Position(sounds_.index, index) >= 0; }
    bool HasSprite(int32_t index) const { return Position(sprites_.index, index) >= 0; }
    // Up to room count + 15.
    bool HasRoom(int32_t index) const { return Position(roomIndex_, index) >= 0; }

    // --- records by index ----------------------------------------------------
    // An object without a record gives an empty record (object index -1).
    const ObjectRecord& GetObjectRecord(int32_t index) const;
    // Null for an index without a record.
    const SpriteRecord* GetSpriteRecord(int32_t index) const;
    SpriteRecord* GetSpriteRecord(int32_t index);
    const BackgroundRecord* GetBackgroundRecord(int32_t index) const;
    RoomRecord* GetRoomRecord(int32_t index);
    const RoomRecord* GetRoomRecord(int32_t index) const;

    // Index table entries (-1 for none or out of range).
    int32_t GetSpriteRecordPosition(int32_t index) const { return Position(sprites_.index, index); }
    int32_t GetRoomRecordPosition(int32_t index) const { return Position(roomIndex_, index); }
    int32_t GetFontRecordPosition(int32_t index) const { return Position(fonts_.index, index); }

    // Records by position (null outside the records), for walking every font
    // or sound.
    const FontRecord* GetFontRecordAt(int32_t position) const;
    const SoundTableRecord* GetSoundRecordAt(int32_t position) const;
    int32_t GetFontCount() const { return static_cast<int32_t>(fonts_.records.size()); }
    int32_t GetSoundRecordCount() const { return static_cast<int32_t>(sounds_.records.size()); }
    int32_t GetRoomRecordCount() const { return roomRecordCount_; }

    // Names ("" for an index without a record).
    const char* GetObjectName(int32_t index) const;
    const char* GetRoomName(int32_t index) const;
    const char* GetSoundName(int32_t index) const;
    const char* GetFontName(int32_t index) const;
    const char* GetFontNameAt(int32_t position) const;
    // "DYNAMICSPRITE" for a sprite made at run time.
    const char* GetSpriteName(int32_t index) const;
    // The font's place in the font data blob (null outside the records).
    const uint8_t* GetFontExtraData(int32_t position) const;

    // --- room order ------------------------------------------------------------
    int32_t GetRoomOrderCount() const { return static_cast<int32_t>(roomOrder_.size()); }
    // -1 outside the order.
    int32_t GetRoomInOrder(int32_t position) const;
    // First position holding the room; -1 when absent or the order is empty.
    int32_t FindRoomInOrder(int32_t room) const;

    // --- the two room operations of the scripts ---------------------------------
    // Appends a placed instance with the next id from 200000 up; -1 (and no
    // id used) for a room without a record.
    int32_t AddRoomInstance(int32_t room, int32_t object, int32_t x, int32_t y);
    // Copies the whole room record into the next of the 16 extra slots
    // (after 16 copies the oldest is overwritten); the copy's index, or -1
    // for a room without a record.
    int32_t DuplicateRoom(int32_t room);

    // Hands the room records to the game's hook (after the game start).
    void ApplyRoomSizeHook(RoomSizeHook hook);

    // --- ancestry ----------------------------------------------------------------
    // True when `ancestor` is the object itself or one of its ancestors.
    // Parents are followed while they have records and until one repeats.
    bool IsAncestor(int32_t object, int32_t ancestor) const;

    // --- tables made in memory (tools and tests) -----------------------------------
    // Each replaces one table; its configured count becomes the size given.
    // An object record with index -1, a sprite or a flag that is false names
    // nothing.
    void SetObjects(std::vector<ObjectRecord> objects);
    void SetSprites(const std::vector<SpriteSize>& sprites, std::vector<bool> present = {});
    void SetBackgrounds(const std::vector<bool>& present);
    void SetFonts(const std::vector<bool>& present);
    void SetSounds(const std::vector<bool>& present);
    void SetRooms(const std::vector<bool>& present);
    // Rooms from whole records: the count is the number of records, each
    // record is the room of its own room index (which must lie below it).
    void SetRoomTable(std::vector<RoomRecord> rooms, std::vector<int32_t> order);

private:
    template <class Record>
    struct Table {
        std::vector<int32_t> index;  // configured count entries
        std::vector<Record> records;
        std::vector<char> names;    // the names blob, then one NUL
        std::vector<uint8_t> data;  // the font data blob, then one NUL
    };

    static int32_t Position(const std::vector<int32_t>& table, int32_t index)
    {
        if (index < 0 || index >= static_cast<int32_t>(table.size())) return -1;
        return table[static_cast<size_t>(index)];
    }
    static const char* NameAt(const std::vector<char>& blob, int32_t offset);

    void ResetRooms();
    void BuildAncestry();

    ResourceCounts counts_;
    Table<BackgroundRecord> backgrounds_;
    Table<FontRecord> fonts_;
    Table<ObjectRecord> objects_;
    Table<SoundTableRecord> sounds_;
    Table<SpriteRecord> sprites_;
    int32_t roomRecordCount_ = 0;
    std::vector<RoomRecord> rooms_;   // room record count + 16
    std::vector<int32_t> roomIndex_;  // room count + 16 entries
    std::vector<int32_t> roomOrder_;
    std::vector<char> roomNames_;
    // Per object, its own index then its ancestors', in chain order.
    std::vector<int32_t> ancestryStart_;  // object count + 1 entries
    std::vector<int32_t> ancestry_;
    uint32_t nextDuplicateSlot_ = 0;
    int32_t addedInstances_ = 0;
};

}  // namespace gml

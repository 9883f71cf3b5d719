/*
 * Builds resource tables as bytes in memory, has the database read them and checks what it then
 * holds. A valid file must fill its table, while a cut or damaged one must make the read fail and
 * leave the table empty, even when it was filled before. read_bytes carries the bytes through a
 * reader to the table's member function for the valid, cut and damaged files alike. The lookup
 * tests then question one database filled with rooms, sprites and objects. Reading rooms also
 * writes the global room_last, which outlives a database, so tests that check it set it first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "table_bytes.h"

namespace {

using gml::BinaryFileReader;
using gml::ResourceCounts;
using gml::ResourceDatabase;
using rk_test::Bytes;
using rk_test::RoomBytes;

// The largest count is 10, so eleven index entries are too many for any table and a loop over 0 to
// 9 visits every index a file can fill.
constexpr ResourceCounts kCounts{6, 4, 8, 5, 3, 10};

// --- fixtures: one valid file per table -------------------------------------------------

Bytes backgrounds_file()
{
    Bytes b;
    // An index entry is the position of a record, or -1 for none: background 0 has no record, 1 is
    // the second record, 16 wide, and 2 is the first.
    b.Index({-1, 1, 0});
    b.I32(2);
    b.Zeros(24).I32(64).I32(32);
    b.Zeros(24).I32(16).I32(8);
    // The length is passed because the names are parted by zero bytes; without it the string would
    // end at the first of them.
    b.Blob(std::string("bgA\0bgB\0", 8));
    return b;
}

Bytes sprites_file()
{
    Bytes b;
    b.Index({0, -1, 1});
    b.I32(2);
    b.I32(0).I32(32).I32(16).I32(4).I32(5).I32(0).I32(31).I32(0).I32(15).I32(3).I32(0).Zeros(12).I32(0).I32(0);
    // The second record is sprite 2. The name blob holds only sprA, and the lookups expect
    // DYNAMICSPRITE as the name of this one.
    b.I32(2).I32(8).I32(8).I32(0).I32(0).I32(0).I32(7).I32(0).I32(7).I32(0).I32(1).Zeros(12).I32(-1).I32(2);
    b.Blob(std::string("sprA\0", 5));
    return b;
}

// Objects 0 <- 1 <- 2 (1's parent is 0, 2's parent is 1), 3 alone.
Bytes objects_file(int32_t parentOfThree = -1)
{
    Bytes b;
    b.Index({0, 1, 2, 3});
    b.I32(4);
    int32_t parents[4] = {-1, 0, 1, parentOfThree};
    // A name takes five bytes with its closing zero, so the offsets go up in fives.
    int32_t names[4] = {0, 5, 10, 15};
    for (int32_t i = 0; i < 4; ++i)
        b.I32(i).I32(0).I32(10 * i).I32(parents[i]).I32(-1).I32(0).I32(1).I32(0).I32(1).I32(0).I32(names[i]);
    b.Blob(std::string("objA\0objB\0objC\0objD\0", 20));
    return b;
}

Bytes fonts_file()
{
    Bytes b;
    b.Index({-1, 0});
    b.I32(1);
    // The third number, 2, is an offset into the second blob, the font data; a damage case below
    // puts 9 there.
    b.I32(1).I32(0).I32(2).Zeros(20);
    b.Blob(std::string("fnt\0", 4));
    b.Blob(std::string("abc\0", 4));
    return b;
}

Bytes sounds_file()
{
    Bytes b;
    b.Index({-1, -1, 0});
    b.I32(1);
    // The record repeats its own index, 2, which has to agree with the index entry that points at
    // it.
    b.I32(2).I32(0).I32(0).Zeros(12);
    b.Blob(std::string("snd\0", 4));
    return b;
}

// Rooms 0 and 2 have records and room 1 has none. The room order is written between the index and
// the records; by default it ends with room 0, so a successful read sets room_last to 0.
Bytes rooms_file(std::vector<int32_t> order = {2, 0})
{
    RoomBytes first;
    first.index = 0;
    first.persistent = 1;
    first.tiles = {{1, 2, 1, 0, 0, 16, 16, 100}, {40, 2, 0, 0, 0, 8, 8, -5}};
    first.instances = {{100001, 1, 10, 20}, {100002, 2, -4, 7}};
    first.backgrounds = {{1, 0, 1, 0, 0, 1, 1, 2, 0, 0}};
    RoomBytes second;
    second.index = 2;
    // The name rmA and its zero take four bytes, so the second name starts at 4.
    second.nameOffset = 4;
    second.instances = {{100003, 3, 0, 0}};
    Bytes b;
    b.Index({0, -1, 1});
    b.I32(static_cast<int32_t>(order.size()));
    for (int32_t room : order) b.I32(room);
    b.I32(2).Append(rk_test::room_bytes(first)).Append(rk_test::room_bytes(second));
    b.Blob(std::string("rmA\0rmB\0", 8));
    return b;
}

using ReadFn = bool (ResourceDatabase::*)(BinaryFileReader&);

// Opens the first length bytes as a file and runs one table's reader on them. A length below the
// size of the buffer gives a truncated file.
bool read_bytes(ResourceDatabase& database, ReadFn read, const std::vector<uint8_t>& bytes, size_t length)
{
    BinaryFileReader reader;
    rk_test::open_bytes(reader, bytes, length);
    return (database.*read)(reader);
}

// One table as the parameterized tests see it: its reader, a builder of a valid file and two
// checks. A check for emptiness asks about entries the valid file fills, or it would hold without
// proving anything.
struct TableCase {
    const char* name;
    ReadFn read;
    Bytes (*file)();
    // True when the database holds what the valid file holds.
    std::function<bool(const ResourceDatabase&)> filled;
    // True when the table is empty.
    std::function<bool(const ResourceDatabase&)> empty;
};

// A pointer to a function carries no default arguments, so these two give the builders the
// signature without parameters that TableCase asks for.
Bytes default_objects() { return objects_file(); }
Bytes default_rooms() { return rooms_file(); }

// A row added here runs through both the whole-file test and the truncation test. The name becomes
// part of the test's name, so it must be made of letters, digits or underscores, and the
// truncation test compares it with "rooms".
const TableCase kTables[] = {
    {"backgrounds", &ResourceDatabase::ReadBackgrounds, backgrounds_file,
     [](const ResourceDatabase& d) { return d.HasBackground(2) && d.GetBackgroundRecord(1)->width == 16; },
     [](const ResourceDatabase& d) { return !d.HasBackground(1) && !d.HasBackground(2); }},
    {"sprites", &ResourceDatabase::ReadSprites, sprites_file,
     [](const ResourceDatabase& d) { return d.HasSprite(0) && d.GetSpriteRecord(0)->frameCount == 3; },
     [](const ResourceDatabase& d) { return !d.HasSprite(0) && !d.HasSprite(2); }},
    {"objects", &ResourceDatabase::ReadObjects, default_objects,
     [](const ResourceDatabase& d) { return d.HasObject(3) && d.GetObjectRecord(2).parentIndex == 1; },
     [](const ResourceDatabase& d) { return !d.HasObject(0) && !d.IsAncestor(2, 0); }},
    {"fonts", &ResourceDatabase::ReadFonts, fonts_file,
     [](const ResourceDatabase& d) { return d.HasFont(1) && std::strcmp(d.GetFontName(1), "fnt") == 0; },
     [](const ResourceDatabase& d) { return !d.HasFont(1) && d.GetFontCount() == 0; }},
    {"sounds", &ResourceDatabase::ReadSounds, sounds_file,
     [](const ResourceDatabase& d) { return d.HasSound(2) && std::strcmp(d.GetSoundName(2), "snd") == 0; },
     [](const ResourceDatabase& d) { return !d.HasSound(2) && d.GetSoundRecordCount() == 0; }},
    {"rooms", &ResourceDatabase::ReadRooms, default_rooms,
     [](const ResourceDatabase& d) { return d.HasRoom(2) && d.GetRoomOrderCount() == 2; },
     [](const ResourceDatabase& d) { return !d.HasRoom(0) && d.GetRoomOrderCount() == 0; }},
};

class TableReaders : public ::testing::TestWithParam<TableCase> {
protected:
    // No file here writes -7, so the value shows whether a reader touched room_last.
    void SetUp() override { gml::value_set_real(&gml::room_last_global(), -7.0); }
};

TEST_P(TableReaders, ReadTheWholeFile)
{
    const TableCase& c = GetParam();
    ResourceDatabase database(kCounts);
    std::vector<uint8_t> bytes = c.file().data;
    ASSERT_TRUE(read_bytes(database, c.read, bytes, bytes.size()));
    EXPECT_TRUE(c.filled(database));
}

TEST_P(TableReaders, EveryTruncationLeavesTheTableEmpty)
{
    const TableCase& c = GetParam();
    std::vector<uint8_t> bytes = c.file().data;
    // Every length short of the whole file is tried, from no bytes at all up to one byte missing,
    // so a cut falls inside and between all fields.
    for (size_t length = 0; length < bytes.size(); ++length) {
        ResourceDatabase database(kCounts);
        // A table read before is replaced by nothing.
        ASSERT_TRUE(read_bytes(database, c.read, bytes, bytes.size()));
        EXPECT_FALSE(read_bytes(database, c.read, bytes, length)) << "cut at " << length;
        EXPECT_TRUE(c.empty(database)) << "cut at " << length;
    }
    // For rooms the full reads above set room_last to 0, the last of the order 2, 0. The other
    // tables must leave the -7 from SetUp.
    EXPECT_EQ(gml::value_number(&gml::room_last_global()), std::string(c.name) == "rooms" ? 0.0 : -7.0);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableReaders, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// --- damaged files ---------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    ReadFn read;
    Bytes bytes;
};

// Builds small files with the fault their name tells. A new case should keep the rest of its file
// valid, or the reader may refuse it for another reason and the named check goes untested.
std::vector<DamageCase> damage_cases()
{
    std::vector<DamageCase> cases;
    auto add = [&](const char* name, ReadFn read, Bytes b) { cases.push_back({name, read, std::move(b)}); };
    {
        Bytes b;
        // There are no records and every entry is -1, so the number of entries is the only thing
        // wrong.
        b.Index(std::vector<int32_t>(11, -1)).I32(0).Blob("");
        add("more index entries than the count", &ResourceDatabase::ReadSprites, b);
    }
    {
        Bytes b;
        // Entry 5 asks for a sixth record where the file has one.
        b.Index({-1, 5}).I32(1).Zeros(24).I32(1).I32(1).Blob("");
        add("entry beyond the records", &ResourceDatabase::ReadBackgrounds, b);
    }
    {
        Bytes b;
        b.Index({-2}).I32(1).Zeros(24).I32(1).I32(1).Blob("");
        add("negative entry other than -1", &ResourceDatabase::ReadBackgrounds, b);
    }
    {
        Bytes b;
        // The entry for sound 0 points at a record that says it is sound 2.
        b.Index({0, -1, -1}).I32(1).I32(2).I32(0).I32(0).Zeros(12).Blob(std::string("s\0", 2));
        add("record index differs from its entry", &ResourceDatabase::ReadSounds, b);
    }
    {
        Bytes b;
        // No entry points at this record, so its 99 can only be caught by checking the records
        // themselves.
        b.Index({-1}).I32(1).I32(99).I32(0).I32(0).Zeros(12).Blob(std::string("s\0", 2));
        add("record index beyond the count", &ResourceDatabase::ReadSounds, b);
    }
    {
        Bytes b;
        // The name offset 7 lies past a blob of two bytes.
        b.Index({0}).I32(1).I32(0).I32(0).I32(7).Zeros(12).Blob(std::string("s\0", 2));
        add("name offset beyond the names", &ResourceDatabase::ReadSounds, b);
    }
    // -2 is the backgrounds' mark alone: a record of another kind carrying it
    // would stand for every index entry that names it.
    {
        Bytes b;
        b.Index({0, 0}).I32(1).I32(-2).I32(0).I32(0).Zeros(12).Blob(std::string("s\0", 2));
        add("sound record index -2", &ResourceDatabase::ReadSounds, b);
    }
    {
        Bytes b;
        b.Index({0, 0}).I32(1).I32(-2).I32(0).I32(0).Zeros(20).Blob(std::string("f\0", 2)).Blob(std::string("x\0", 2));
        add("font record index -2", &ResourceDatabase::ReadFonts, b);
    }
    {
        Bytes b;
        b.Index({0, 0}).I32(1).I32(-2).Zeros(40).Blob(std::string("o\0", 2));
        add("object record index -2", &ResourceDatabase::ReadObjects, b);
    }
    {
        Bytes b;
        b.Index({0, 0}).I32(1).I32(-2).Zeros(52).I32(0).I32(0).Blob(std::string("s\0", 2));
        add("sprite record index -2", &ResourceDatabase::ReadSprites, b);
    }
    {
        Bytes b;
        // The name offset 0 is good; it is the 9 that lies past the two bytes of font data.
        b.Index({-1, 0}).I32(1).I32(1).I32(0).I32(9).Zeros(20).Blob(std::string("f\0", 2)).Blob(std::string("x\0", 2));
        add("font data offset beyond its blob", &ResourceDatabase::ReadFonts, b);
    }
    {
        Bytes b;
        // Taken at its word, the count would ask for space for 268435456 records, though only 64
        // bytes follow.
        b.Index({0}).I32(1 << 28).Zeros(64);
        add("record count beyond the file", &ResourceDatabase::ReadSprites, b);
    }
    {
        RoomBytes room;
        // The nine backgrounds are written in full, ten numbers each, so the file is not short;
        // their number alone is refused.
        room.backgrounds.assign(9, std::vector<int32_t>(10, 0));
        Bytes b;
        b.Index({0}).I32(1).I32(0).I32(1).Append(rk_test::room_bytes(room)).Blob(std::string("r\0", 2));
        add("nine room backgrounds", &ResourceDatabase::ReadRooms, b);
    }
    {
        RoomBytes room;
        Bytes b;
        // Room 3 is within the room count of 5, but the index has no entry for it, so a range
        // check on the order is not enough.
        b.Index({0}).I32(1).I32(3).I32(1).Append(rk_test::room_bytes(room)).Blob(std::string("r\0", 2));
        add("order names a room without a record", &ResourceDatabase::ReadRooms, b);
    }
    {
        RoomBytes room;
        // The index points at no record and the order is empty, which leaves the record's own 9 as
        // the fault.
        room.index = 9;
        Bytes b;
        b.Index({-1}).I32(0).I32(1).Append(rk_test::room_bytes(room)).Blob(std::string("r\0", 2));
        add("room index beyond the count", &ResourceDatabase::ReadRooms, b);
    }
    {
        RoomBytes room;
        Bytes b;
        // All six order entries name room 0, which has a record, so only the length of the order,
        // one above the room count of 5, is wrong.
        b.Index({0}).I32(6).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).Append(rk_test::room_bytes(room));
        b.Blob(std::string("r\0", 2));
        add("order longer than the room count", &ResourceDatabase::ReadRooms, b);
    }
    return cases;
}

TEST(TableFaults, DamagedFilesLeaveTheirTableEmpty)
{
    for (const DamageCase& c : damage_cases()) {
        SCOPED_TRACE(c.name);
        ResourceDatabase database(kCounts);
        EXPECT_FALSE(read_bytes(database, c.read, c.bytes.data, c.bytes.data.size()));
        for (int32_t i = 0; i < 10; ++i) {
            EXPECT_FALSE(database.HasSprite(i) || database.HasBackground(i) || database.HasSound(i) ||
                         database.HasFont(i) || database.HasRoom(i));
        }
    }
}

TEST(TableFaults, AMissingFileLeavesItsTableEmpty)
{
    ResourceDatabase database(kCounts);
    BinaryFileReader reader;  // never opened: size 0
    EXPECT_EQ(reader.GetSize(), 0u);
    EXPECT_FALSE(database.ReadRooms(reader));
    EXPECT_FALSE(database.HasRoom(0));
}

TEST(TableFaults, AnEmptyRoomOrderLeavesRoomLastAlone)
{
    gml::value_set_real(&gml::room_last_global(), 5.0);
    ResourceDatabase database(kCounts);
    std::vector<uint8_t> bytes = rooms_file({}).data;
    ASSERT_TRUE(read_bytes(database, &ResourceDatabase::ReadRooms, bytes, bytes.size()));
    EXPECT_EQ(gml::value_number(&gml::room_last_global()), 5.0);
    // Room 0 has a record and is still not found, because the search goes through the order and
    // not the records.
    EXPECT_EQ(database.GetRoomInOrder(0), -1);
    EXPECT_EQ(database.FindRoomInOrder(0), -1);

    // The same database reads a second file, whose order ends with room 0, so room_last now moves
    // from 5 to 0.
    bytes = rooms_file({2, 0}).data;
    ASSERT_TRUE(read_bytes(database, &ResourceDatabase::ReadRooms, bytes, bytes.size()));
    EXPECT_EQ(gml::value_number(&gml::room_last_global()), 0.0);
}

// --- lookups ----------------------------------------------------------------------------------

class Lookups : public ::testing::Test {
protected:
    // Three tables are read into one database one after another; reading one must not disturb
    // those read before it.
    void SetUp() override
    {
        std::vector<uint8_t> bytes = rooms_file().data;
        ASSERT_TRUE(read_bytes(database_, &ResourceDatabase::ReadRooms, bytes, bytes.size()));
        bytes = sprites_file().data;
        ASSERT_TRUE(read_bytes(database_, &ResourceDatabase::ReadSprites, bytes, bytes.size()));
        bytes = objects_file().data;
        ASSERT_TRUE(read_bytes(database_, &ResourceDatabase::ReadObjects, bytes, bytes.size()));
    }
    ResourceDatabase database_{kCounts};
};

TEST_F(Lookups, RoomsAndTheirParts)
{
    const gml::RoomRecord* room = database_.GetRoomRecord(0);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->persistent, 1);
    ASSERT_EQ(room->tiles.size(), 2u);
    EXPECT_EQ(room->tiles[1].depth, -5);
    ASSERT_EQ(room->instances.size(), 2u);
    EXPECT_EQ(room->instances[1].x, -4);
    EXPECT_EQ(room->backgroundCount, 1);
    EXPECT_EQ(room->backgrounds[0].hSpeed, 2);
    EXPECT_EQ(room->sourceRoom, -1);
    EXPECT_STREQ(database_.GetRoomName(2), "rmB");
    // The order is 2, 0, so room 0 stands at position 1; room 1 is not in it.
    EXPECT_EQ(database_.FindRoomInOrder(0), 1);
    EXPECT_EQ(database_.FindRoomInOrder(1), -1);
    EXPECT_FALSE(database_.HasRoom(1));
    // Sixteen copies can take the indexes 5 to 20, so 21 is the first index past them all.
    EXPECT_FALSE(database_.HasRoom(5 + 16));
}

TEST_F(Lookups, SpritesNamesAndTheDynamicName)
{
    EXPECT_STREQ(database_.GetSpriteName(0), "sprA");
    EXPECT_STREQ(database_.GetSpriteName(2), "DYNAMICSPRITE");
    // Sprite 1 has no record; its name is an empty string, never null, so callers can compare it
    // directly.
    EXPECT_STREQ(database_.GetSpriteName(1), "");
    EXPECT_FALSE(database_.HasSprite(10)) << "run-time sprite indexes lie beyond the count";
    // Sprite 2 is the second record, since sprite 1 has none: the position is not the index.
    EXPECT_EQ(database_.GetSpriteRecordPosition(2), 1);
}

TEST_F(Lookups, AncestryFollowsParentsAndStopsAtLoops)
{
    struct Row {
        int32_t object, ancestor;
        bool expected;
    };
    // An object counts as its own ancestor only if it has a record: 2 does, 7 does not. The chain
    // runs upwards only, so 2 descends from 0 but 0 does not descend from 2.
    const Row rows[] = {{2, 2, true},  {2, 1, true},  {2, 0, true},  {0, 0, true},
                        {0, 2, false}, {1, 2, false}, {3, 0, false}, {7, 7, false}};
    for (const Row& r : rows)
        EXPECT_EQ(database_.IsAncestor(r.object, r.ancestor), r.expected) << r.object << r.ancestor;

    // A parent without a record ends the chain.
    ResourceDatabase orphan(kCounts);
    std::vector<uint8_t> bytes = objects_file(7).data;
    ASSERT_TRUE(read_bytes(orphan, &ResourceDatabase::ReadObjects, bytes, bytes.size()));
    EXPECT_TRUE(orphan.IsAncestor(3, 3));
    // Object 3 names 7 as its parent, but a name alone does not make an ancestor.
    EXPECT_FALSE(orphan.IsAncestor(3, 7));

    // A parent loop (0 <- 1 <- 2 <- 3, and 3's parent 2 would close nothing;
    // 0's parent set to 3 closes one) ends where an object repeats.
    ResourceDatabase looped(kCounts);
    std::vector<gml::ObjectRecord> objects(4);
    for (int32_t i = 0; i < 4; ++i) {
        objects[i].objectIndex = i;
        objects[i].parentIndex = i == 0 ? 3 : i - 1;
    }
    looped.SetObjects(objects);
    // From object 1 the walk goes to 0, 3 and 2 and then meets 1 again. All four are seen before
    // it stops, so every pair holds.
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t a = 0; a < 4; ++a) EXPECT_TRUE(looped.IsAncestor(i, a));
}

TEST_F(Lookups, DuplicatesAreWholeRoomsOfTheirOwnInARingOfSixteen)
{
    std::vector<int32_t> copies;
    // The copies take the indexes 5 to 20 in turn, and the seventeenth overwrites the first, so an
    // index kept from an early copy may later stand for another room.
    for (int32_t i = 0; i < 17; ++i) copies.push_back(database_.DuplicateRoom(0));
    EXPECT_EQ(copies[0], 5);
    EXPECT_EQ(copies[15], 20);
    EXPECT_EQ(copies[16], 5) << "the seventeenth reuses the first copy's index";
    EXPECT_TRUE(database_.HasRoom(20));
    gml::RoomRecord* copy = database_.GetRoomRecord(5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->roomIndex, 5);
    EXPECT_EQ(copy->sourceRoom, 0);
    EXPECT_EQ(copy->backgroundCount, 1);
    EXPECT_EQ(copy->backgrounds[0].background, 1) << "the whole record is copied, backgrounds too";
    // The copy owns its instances and tiles: emptying one list and moving a tile must not show in
    // room 0.
    copy->instances.clear();
    copy->tiles[0].x = 99;
    EXPECT_EQ(database_.GetRoomRecord(0)->instances.size(), 2u);
    EXPECT_EQ(database_.GetRoomRecord(0)->tiles[0].x, 1);
    EXPECT_EQ(database_.DuplicateRoom(1), -1);
    EXPECT_EQ(database_.DuplicateRoom(-1), -1);
}

TEST_F(Lookups, AddedInstancesCountFrom200000AcrossRooms)
{
    EXPECT_EQ(database_.AddRoomInstance(0, 3, 5, 6), 200000);
    EXPECT_EQ(database_.AddRoomInstance(2, 1, -1, 70000), 200001);
    // The refused call uses up no id: the ids go 200000, 200001 and, after it, 200002.
    EXPECT_EQ(database_.AddRoomInstance(1, 1, 0, 0), -1) << "a room without a record takes nothing";
    EXPECT_EQ(database_.AddRoomInstance(0, 1, 0, 0), 200002);
    const gml::RoomInstance& added = database_.GetRoomRecord(0)->instances.back();
    EXPECT_EQ(added.objectIndex, 1);
    EXPECT_EQ(added.unread, 0);
    // Positions are stored in 16 bits, so 70000 wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(database_.GetRoomRecord(2)->instances.back().y, static_cast<int16_t>(70000));
}

TEST_F(Lookups, TheRoomSizeHookSeesEveryRoomRecord)
{
    // The lambda captures nothing, so the count comes out through a static. It is reset below
    // because a static keeps its value when the test runs again in the same process.
    static int32_t seen = 0;
    seen = 0;
    database_.ApplyRoomSizeHook([](gml::RoomRecord* records, int32_t count) {
        seen = count;
        // The hook gets the records by position: the second one is room 2, not room 1.
        records[1].width = 111;
    });
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(database_.GetRoomRecord(2)->width, 111);
}

}  // namespace

/*
 * Checks the readers of two tables: ReadAtlasTable, which maps sprites and backgrounds to a page
 * and an entry, and ReadLevelAtlasTable, which maps rooms to level atlases and holds a row of
 * entries for each atlas. Both treat bad input in two ways. A single value out of range is
 * replaced by "none" and the read goes on, while a bad count or missing bytes refuse the table and
 * leave it empty. The tests compose the bytes in the order the readers take them.
 */
#include <gtest/gtest.h>

#include "runekiln/lib/resources/AtlasTables.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

using rk_test::Bytes;

// The order is fixed: names, sprite references, then background references. The pair {-1, -1} is a
// sprite without an atlas, which is valid input and not an error.
Bytes valid_atlases()
{
    Bytes b = rk_test::atlas_names({"sprites0", "tiles"});
    b.Append(rk_test::atlas_refs({{0, 3}, {1, 0}, {-1, -1}}));
    b.Append(rk_test::atlas_refs({{1, 2}}));
    return b;
}

Bytes valid_level_atlases()
{
    Bytes b = rk_test::atlas_names({"level1", "level2"});
    // Room 0 has no level atlas, rooms 1 and 3 share level1, and room 2 uses level2.
    b.Index({-1, 0, 1, 0});            // room table
    // The two column counts hold for both atlases, so each row below has 3 + 1 = 4 values, the
    // sprites first.
    b.I32(3).I32(1);                   // sprite and background columns
    b.I32(-1).I32(4).I32(-1).I32(0);   // level1
    b.I32(2).I32(-1).I32(-1).I32(-1);  // level2
    return b;
}

TEST(AtlasTable, ReadsNamesAndReferences)
{
    const Bytes bytes = valid_atlases();
    platform::ByteReader in(bytes.data.data(), bytes.data.size());
    gml::AtlasTable table;
    ASSERT_TRUE(gml::ReadAtlasTable(in, table));
    ASSERT_EQ(table.names.size(), 2u);
    EXPECT_STREQ(table.names[1].CStr(), "tiles");
    ASSERT_EQ(table.sprites.size(), 3u);
    EXPECT_EQ(table.sprites[0].page, 0);
    EXPECT_EQ(table.sprites[0].entry, 3);
    EXPECT_EQ(table.sprites[2].page, -1);
    ASSERT_EQ(table.backgrounds.size(), 1u);
    EXPECT_EQ(table.backgrounds[0].entry, 2);
}

struct BadReference {
    const char* what;
    Bytes bytes;
    int32_t page;  // expected page of sprite 0 and of name 0's length
    // An offset outside the blob gives an empty name. A name without its NUL ends where the blob
    // ends, so "abc" has length 3.
    size_t nameLength;
};

TEST(AtlasTable, OutOfRangeReferencesReadAsNone)
{
    const BadReference cases[] = {
        {"page beyond the count",
         Bytes().Append(rk_test::atlas_names({"a"})).Append(rk_test::atlas_refs({{1, 0}})).Index({}), -1, 1},
        {"negative page", Bytes().Append(rk_test::atlas_names({"a"})).Append(rk_test::atlas_refs({{-5, 0}})).Index({}),
         -1, 1},
        {"negative entry", Bytes().Append(rk_test::atlas_names({"a"})).Append(rk_test::atlas_refs({{0, -2}})).Index({}),
         -1, 1},
        {"name offset beyond the blob",
         Bytes().I32(1).I32(99).Blob(std::string("a\0", 2)).Append(rk_test::atlas_refs({{0, 0}})).Index({}), 0, 0},
        {"name without its NUL", Bytes().I32(1).I32(0).Blob("abc").Append(rk_test::atlas_refs({{0, 0}})).Index({}), 0,
         3},
    };
    for (const BadReference& c : cases) {
        platform::ByteReader in(c.bytes.data.data(), c.bytes.data.size());
        gml::AtlasTable table;
        ASSERT_TRUE(gml::ReadAtlasTable(in, table)) << c.what;
        ASSERT_EQ(table.sprites.size(), 1u) << c.what;
        EXPECT_EQ(table.sprites[0].page, c.page) << c.what;
        // Page and entry become -1 together. For {1, 0} the entry was in range, but it means
        // nothing without a page, and one name makes page 0 the only valid one.
        if (c.page < 0) {
            EXPECT_EQ(table.sprites[0].entry, -1) << c.what;
        }
        EXPECT_EQ(static_cast<size_t>(table.names[0].Length()), c.nameLength) << c.what;
    }
}

TEST(AtlasTable, HugeCountsAreRefusedBeforeAllocating)
{
    const Bytes cases[] = {
        Bytes().I32(0x7FFFFFFF),
        Bytes().Append(rk_test::atlas_names({"a"})).I32(-1),
        Bytes().I32(0).I32(0x40000000),
    };
    for (const Bytes& bytes : cases) {
        platform::ByteReader in(bytes.data.data(), bytes.data.size());
        gml::AtlasTable table;
        EXPECT_FALSE(gml::ReadAtlasTable(in, table));
        // In the second case the name "a" was complete before the bad sprite count of -1, and
        // still no name may remain.
        EXPECT_TRUE(table.names.empty());
        EXPECT_TRUE(table.sprites.empty());
    }
}

TEST(AtlasTable, EveryTruncationIsRejectedWhole)
{
    const Bytes bytes = valid_atlases();
    for (size_t length = 0; length < bytes.data.size(); ++length) {
        platform::ByteReader in(bytes.data.data(), length);
        gml::AtlasTable table;
        EXPECT_FALSE(gml::ReadAtlasTable(in, table)) << length;
        // Unlike a page description, a table has no usable prefix: with one byte missing, the
        // parts already read are dropped as well.
        EXPECT_TRUE(table.names.empty() && table.sprites.empty() && table.backgrounds.empty()) << length;
    }
}

TEST(LevelAtlasTable, ReadsRoomsAndEntryColumns)
{
    const Bytes bytes = valid_level_atlases();
    platform::ByteReader in(bytes.data.data(), bytes.data.size());
    gml::LevelAtlasTable table;
    ASSERT_TRUE(gml::ReadLevelAtlasTable(in, table));
    EXPECT_EQ(table.roomAtlas, (std::vector<int32_t>{-1, 0, 1, 0}));
    EXPECT_EQ(table.spriteColumns, 3);
    // The first index is the atlas and the second the sprite, so sprite 1 is entry 4 in level1 and
    // has none in level2.
    EXPECT_EQ(table.spriteEntries[0], (std::vector<int32_t>{-1, 4, -1}));
    EXPECT_EQ(table.backgroundEntries[0], (std::vector<int32_t>{0}));
    EXPECT_EQ(table.spriteEntries[1], (std::vector<int32_t>{2, -1, -1}));
}

TEST(LevelAtlasTable, RoomsNamingNoLevelAtlasAndBadColumnsAreHandled)
{
    Bytes rooms = rk_test::atlas_names({"only"});
    // With one atlas, 0 is the only valid room value. The other three become -1 and the read still
    // succeeds.
    rooms.Index({0, 1, -7, 0x7FFFFFFF}).I32(0).I32(0);
    platform::ByteReader in(rooms.data.data(), rooms.data.size());
    gml::LevelAtlasTable table;
    ASSERT_TRUE(gml::ReadLevelAtlasTable(in, table));
    EXPECT_EQ(table.roomAtlas, (std::vector<int32_t>{0, -1, -1, -1}));

    const Bytes refused[] = {
        Bytes().Append(rk_test::atlas_names({"a"})).Index({}).I32(-1).I32(0),
        Bytes().Append(rk_test::atlas_names({"a"})).Index({}).I32(0x40000000).I32(0x40000000),
        Bytes().Append(rk_test::atlas_names({"a"})).I32(0x7FFFFFF0),
    };
    // The second case has 0x40000000 columns of each kind: their sum is 0x80000000, one more than
    // an int32_t holds, and four bytes for each of 0x40000000 values wrap to 0 in 32 bits.
    for (const Bytes& bytes : refused) {
        platform::ByteReader bad(bytes.data.data(), bytes.data.size());
        // The table still holds the name "only" and four rooms from the read above, so the first
        // refusal also shows that a failed read clears what was there.
        EXPECT_FALSE(gml::ReadLevelAtlasTable(bad, table));
        EXPECT_TRUE(table.names.empty() && table.roomAtlas.empty());
    }
}

TEST(LevelAtlasTable, EveryTruncationIsRejectedWhole)
{
    const Bytes bytes = valid_level_atlases();
    for (size_t length = 0; length < bytes.data.size(); ++length) {
        platform::ByteReader in(bytes.data.data(), length);
        gml::LevelAtlasTable table;
        EXPECT_FALSE(gml::ReadLevelAtlasTable(in, table)) << length;
        EXPECT_TRUE(table.names.empty() && table.roomAtlas.empty() && table.spriteEntries.empty()) << length;
    }
}

}  // namespace

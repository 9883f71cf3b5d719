// The collision tables: masks and event lists read from bytes, with damaged
// records, indexes outside the tables and every truncation of a valid file.
#include <string>
#include <vector>

#include "runekiln/lib/collision/collision_world.h"
#include "runekiln/lib/resources/table_bytes.h"

namespace {

using namespace gml;
using rk_test::Bytes;

// A mask record: header then the bits.
Bytes& mask_record(Bytes& out, int32_t sprite, int32_t stride, int32_t width, int32_t height, int32_t frames,
                   uint8_t fill)
{
    out.I32(sprite).I32(stride).I32(width).I32(height).I32(frames);
    for (int64_t i = 0; i < static_cast<int64_t>(stride) * height * frames; ++i) out.data.push_back(fill);
    return out;
}

// Three good records: sprites 0 and 2, and one for sprite 9 outside a
// 4-sprite table between them.
Bytes valid_masks()
{
    Bytes out;
    out.I32(3);
    // Rows are padded to whole bytes, so 10 columns need a stride of 2. Column 0 is the lowest bit
    // of the first byte: fill 0x01 sets columns 0 and 8 of each row, and 0x04 below sets column 2.
    mask_record(out, 0, 2, 10, 2, 1, 0x01);
    mask_record(out, 9, 1, 8, 1, 1, 0xFF);
    mask_record(out, 2, 1, 3, 2, 2, 0x04);
    return out;
}

std::vector<int32_t> mask_sprites(const CollisionMaskTable& table)
{
    std::vector<int32_t> sprites;
    // The range runs past the 4-sprite table, so sprite 9 would show up if its record were kept.
    for (int32_t s = 0; s < 12; ++s)
        if (table.Get(s)) sprites.push_back(s);
    return sprites;
}

TEST(CollisionMaskTableTest, ReadsRecordsAndPassesOverSpritesOutsideTheTable)
{
    Bytes file = valid_masks();
    platform::ByteReader in(file.data.data(), file.data.size());
    CollisionMaskTable table;
    EXPECT_EQ(table.Read(in, 4), 2);
    EXPECT_EQ(mask_sprites(table), (std::vector<int32_t>{0, 2}));
    const CollisionMaskSet& first = *table.Get(0);
    EXPECT_TRUE(first.Bit(0, 0, 0));
    EXPECT_FALSE(first.Bit(0, 1, 0));
    EXPECT_TRUE(first.Bit(0, 8, 1));    // second byte of the row
    EXPECT_FALSE(first.Bit(0, 10, 0));  // past the width, inside the stride
    const CollisionMaskSet& third = *table.Get(2);
    EXPECT_TRUE(third.Bit(1, 2, 1));
    EXPECT_FALSE(third.Bit(2, 2, 1));  // no frame 2
    EXPECT_FALSE(third.Bit(0, -1, 0));
}

// A record's length comes from its own header, so after a bad header the next record cannot be
// found. The record under test is for sprite 1, between good ones for 0 and 2; sprite 2 shows
// whether reading went on. In the last row 2^30 * 2^30 * 16 is 2^64, which wraps to 0 in 64 bits
// and would pass for a record with no bits.
TEST(CollisionMaskTableTest, DamagedRecordsStopTheReadingKeepingTheRecordsBefore)
{
    struct Case {
        const char* name;
        int32_t stride, width, height, frames;
        std::vector<int32_t> kept;
    } cases[] = {
        {"good", 1, 8, 1, 1, {0, 1}},
        {"negative stride", -1, 8, 1, 1, {0}},
        {"negative width", 1, -8, 1, 1, {0}},
        {"negative height", 1, 8, -1, 1, {0}},
        {"negative frames", 1, 8, 1, -1, {0}},
        {"stride below the width", 1, 9, 1, 1, {0}},
        {"bits past the end", 1, 8, 1000, 1000, {0}},
        {"huge sizes", 0x7FFFFFFF, 8, 0x7FFFFFFF, 0x7FFFFFFF, {0}},
        {"sizes whose product passes 64 bits", 0x40000000, 8, 0x40000000, 16, {0}},
    };
    for (const Case& c : cases) {
        Bytes file;
        file.I32(3);
        mask_record(file, 0, 1, 8, 1, 1, 0xFF);
        file.I32(1).I32(c.stride).I32(c.width).I32(c.height).I32(c.frames);
        // The good row is the one with two kept sprites; it gets its single byte of bits here, and
        // sprite 2 joins its expected list below.
        if (c.kept.size() == 2) file.data.push_back(0xFF);
        mask_record(file, 2, 1, 8, 1, 1, 0xFF);
        platform::ByteReader in(file.data.data(), file.data.size());
        CollisionMaskTable table;
        table.Read(in, 4);
        const std::vector<int32_t> expected =
            c.kept.size() == 2 ? std::vector<int32_t>{c.kept[0], c.kept[1], 2} : c.kept;
        EXPECT_EQ(mask_sprites(table), expected) << c.name;
    }
}

TEST(CollisionMaskTableTest, EveryTruncationKeepsTheWholeRecordsBeforeTheCut)
{
    const Bytes file = valid_masks();
    // Count, 20-byte header and 2 * 2 * 1 bytes of bits end the first record at 28. The second
    // ends at 49 but adds nothing, being for sprite 9, and the third is never whole because the
    // loop stops one byte short of the file.
    const size_t firstEnd = 4 + 20 + 4;
    const size_t secondEnd = firstEnd + 20 + 1;
    for (size_t size = 0; size < file.data.size(); ++size) {
        // A copy of the exact length puts a read beyond the cut outside the buffer instead of in
        // the rest of the file.
        std::vector<uint8_t> cut(file.data.begin(), file.data.begin() + static_cast<std::ptrdiff_t>(size));
        platform::ByteReader in(cut.data(), cut.size());
        CollisionMaskTable table;
        table.Read(in, 4);
        const std::vector<int32_t> expected = size >= firstEnd ? std::vector<int32_t>{0} : std::vector<int32_t>{};
        EXPECT_EQ(mask_sprites(table), expected) << "size " << size << " (second record ends at " << secondEnd << ")";
    }
}

class CollisionEventTablesTest : public rk_test::CollisionWorld {
protected:
    static Bytes ValidEvents()
    {
        Bytes out;
        out.I32(4);
        out.I32(0).I32(2).I32(1).I32(2);         // object 0 meets 1 and 2
        out.I32(7).I32(1).I32(0);                // object 7 lies outside a 3-object table
        out.I32(1).I32(0);                       // object 1: no list
        out.I32(2).I32(3).I32(0).I32(9).I32(1);  // object 9 outside the table is dropped
        return out;
    }

    // Call this after ReadCollisionEvents with 3 objects: the result of EventList is dereferenced
    // unchecked, and it is null for an index outside the table.
    std::vector<std::vector<int32_t>> Lists()
    {
        std::vector<std::vector<int32_t>> lists;
        for (int32_t o = 0; o < 3; ++o) lists.push_back(Manager().EventList(o)->objects);
        return lists;
    }
};

TEST_F(CollisionEventTablesTest, ListsOfObjectsOutsideTheTableArePassedOver)
{
    Bytes file = ValidEvents();
    platform::ByteReader in(file.data.data(), file.data.size());
    EXPECT_EQ(Manager().ReadCollisionEvents(in, 3), 3);
    EXPECT_EQ(Lists(), (std::vector<std::vector<int32_t>>{{1, 2}, {}, {0, 1}}));
    EXPECT_EQ(Manager().EventList(3), nullptr);
    EXPECT_EQ(Manager().EventList(-1), nullptr);
}

TEST_F(CollisionEventTablesTest, EveryTruncationKeepsTheWholeRecordsBeforeTheCut)
{
    const Bytes file = ValidEvents();
    for (size_t size = 0; size < file.data.size(); ++size) {
        std::vector<uint8_t> cut(file.data.begin(), file.data.begin() + static_cast<std::ptrdiff_t>(size));
        platform::ByteReader in(cut.data(), cut.size());
        // The same manager reads again each round, so a read has to replace the earlier lists;
        // adding to them would give object 0 {1, 2, 1, 2}.
        Manager().ReadCollisionEvents(in, 3);
        std::vector<std::vector<int32_t>> expected{{}, {}, {}};
        // The count and a first record of four integers end at 20. The record of object 2 ends
        // with the file at 60, so it is always cut; at size 52 its first entry is there, yet the
        // list stays empty.
        if (size >= 20) expected[0] = {1, 2};
        EXPECT_EQ(Lists(), expected) << "size " << size;
    }
}

TEST_F(CollisionEventTablesTest, AListLongerThanTheFileStopsTheReading)
{
    Bytes file;
    // Object 1 claims 0x40000000 entries with one present. At 4 bytes each that is 2^32, which
    // wraps to 0 in 32 bits, so a length check on a 32-bit product would let it through.
    file.I32(2).I32(0).I32(1).I32(2).I32(1).I32(0x40000000).I32(0);
    platform::ByteReader in(file.data.data(), file.data.size());
    EXPECT_EQ(Manager().ReadCollisionEvents(in, 3), 1);
    EXPECT_EQ(Lists(), (std::vector<std::vector<int32_t>>{{2}, {}, {}}));
}

}  // namespace

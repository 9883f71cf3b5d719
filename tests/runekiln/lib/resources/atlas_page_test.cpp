/*
 * Checks how AtlasPage::ReadMeta turns the bytes of a page description into entries that FindEntry
 * looks up by name and GetEntry by index. The tests build the bytes in memory and read them
 * through read_meta, whose length argument sets how many of them the reader may see. A page that
 * breaks off keeps the complete records before the break and still reports failure, so return
 * value and entry count are checked separately.
 */
#include <gtest/gtest.h>

#include "runekiln/lib/resources/AtlasPage.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

using rk_test::Bytes;
using rk_test::EntryBytes;
using rk_test::FrameBytes;

const FrameBytes kF0{16, 8, 2, 4, 0.0f, 0.25f, 0.5f, 0.75f};
const FrameBytes kF1{16, 8, 20, 4, 0.5f, 0.25f, 1.0f, 0.75f};
const FrameBytes kF2{4, 4, 40, 40, 0.125f, 0.125f, 0.25f, 0.25f};

// B takes up bytes in the page but no index, so A is entry 0 and C is entry 1.
Bytes valid_meta() { return rk_test::meta_bytes(64, 32, {{"A", {kF0, kF1}}, {"B", {}}, {"C", {kF2}}}); }

bool read_meta(gml::AtlasPage& page, const std::vector<uint8_t>& bytes, size_t length)
{
    platform::ByteReader in(bytes.data(), length);
    return page.ReadMeta(in);
}

TEST(AtlasPageMeta, RecordsWithoutFramesTakeNoIndexAndFramesKeepTheirValues)
{
    gml::AtlasPage page;
    const Bytes meta = valid_meta();
    ASSERT_TRUE(read_meta(page, meta.data, meta.data.size()));
    EXPECT_EQ(page.width, 64u);
    EXPECT_EQ(page.height, 32u);
    ASSERT_EQ(page.EntryCount(), 2);
    EXPECT_EQ(page.FindEntry("A"), 0);
    EXPECT_EQ(page.FindEntry("B"), -1);
    EXPECT_EQ(page.FindEntry("C"), 1);
    const gml::AtlasEntry* a = page.GetEntry(0);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->frames.size(), 2u);
    EXPECT_EQ(a->frames[1].x, 20u);
    EXPECT_EQ(a->frames[1].rightU, 1.0f);
    EXPECT_EQ(a->frames[0].bottomV, 0.75f);
    EXPECT_EQ(page.GetEntry(-1), nullptr);
    EXPECT_EQ(page.GetEntry(2), nullptr);
}

TEST(AtlasPageMeta, ZeroNameLengthIsOneByteAndNamesMatchExactly)
{
    Bytes meta = rk_test::meta_bytes(8, 8, {{"x-A-11", {kF2}}});
    // Each zero is a whole record of one byte, with no frame count behind it. If a count were read
    // here, the reader would lose its place and miss the record that follows.
    meta.U8(0).U8(0);
    // A record after the two zero bytes, written by hand.
    meta.U8(5).Text("x-A-1").I32(1).I32(1).I32(2).I32(3).I32(4).F32(0).F32(0).F32(1).F32(1);
    gml::AtlasPage page;
    ASSERT_TRUE(read_meta(page, meta.data, meta.data.size()));
    ASSERT_EQ(page.EntryCount(), 2);
    EXPECT_EQ(page.FindEntry("x-A-1"), 1);
    EXPECT_EQ(page.FindEntry("x-A-11"), 0);
    EXPECT_EQ(page.FindEntry("x-A"), -1);
    EXPECT_EQ(page.GetEntry(1)->frames[0].height, 2u);
}

TEST(AtlasPageMeta, EveryTruncationKeepsOnlyWholeRecords)
{
    const Bytes meta = valid_meta();
    // Where each kept record ends: A after 28 + 1 + 1 + 4 + 64, B adds 6
    // bytes, C ends at the file's end.
    const size_t endA = 28 + 1 + 1 + 4 + 64;
    const size_t endB = endA + 1 + 1 + 4;
    for (size_t length = 0; length < meta.data.size(); ++length) {
        gml::AtlasPage page;
        const bool whole = read_meta(page, meta.data, length);
        int32_t expected = length >= endA ? 1 : 0;
        EXPECT_EQ(page.EntryCount(), expected) << length;
        // An end exactly between two records counts as a normal end: 28 bytes (the header alone),
        // 98 and 104 succeed, while 97 or 99 fail. The full 142 bytes lie outside the loop, so C
        // is not counted.
        EXPECT_EQ(whole, length == 28 || length == endA || length == endB) << length;
        if (length < 28) {
            EXPECT_EQ(page.width, 0u) << length;
        }
    }
}

TEST(AtlasPageMeta, FrameCountBeyondTheBytesLeftEndsThePage)
{
    Bytes meta = rk_test::meta_bytes(8, 8, {{"A", {kF0}}});
    // The count asks for 2147483647 frames of 32 bytes, but the empty page appended next leaves
    // just 28 bytes, less than one frame. A stays and B is dropped.
    meta.U8(1).Text("B").I32(0x7FFFFFFF);  // no frames follow
    meta.Append(rk_test::meta_bytes(8, 8, {}));
    gml::AtlasPage page;
    EXPECT_FALSE(read_meta(page, meta.data, meta.data.size()));
    EXPECT_EQ(page.EntryCount(), 1);
}

TEST(AtlasPageMeta, ReadingAgainReplacesTheEntries)
{
    gml::AtlasPage page;
    const Bytes first = valid_meta();
    const Bytes second = rk_test::meta_bytes(4, 4, {{"Z", {kF2}}});
    ASSERT_TRUE(read_meta(page, first.data, first.data.size()));
    ASSERT_TRUE(read_meta(page, second.data, second.data.size()));
    EXPECT_EQ(page.EntryCount(), 1);
    EXPECT_EQ(page.FindEntry("A"), -1);
    EXPECT_EQ(page.width, 4u);
}

}  // namespace

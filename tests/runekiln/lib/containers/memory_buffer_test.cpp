/*
 * Checks reading and writing through a MemoryBuffer, first over plain arrays and then through
 * files. Reader and writer work on a buffer they are given by pointer, and the position they
 * advance is the one stored in it. Both remember a failure, so the order of calls inside a test
 * matters: a refused call changes what the later ones return. For the file tests a FileHandleTable
 * kept in a map is set as the global instance, and SaveFile and LoadFile reach it from there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/storage/FileHandleTable.h"

namespace gml {
namespace {

// A write area with guard bytes after it: writes must never reach them.
struct GuardedArea {
    static constexpr int32_t kArea = 8;
    // The buffer is told of 8 bytes while the array has 12, so an overrun of up to four bytes
    // lands in memory the test can look at.
    uint8_t bytes[kArea + 4];
    MemoryBuffer buffer;
    // Guards and area get the same 0xEE fill, so an untouched byte inside the area can be
    // recognised as well.
    GuardedArea() : buffer(bytes, kArea) { std::memset(bytes, 0xEE, sizeof(bytes)); }
    bool GuardsIntact() const { return bytes[8] == 0xEE && bytes[9] == 0xEE && bytes[10] == 0xEE && bytes[11] == 0xEE; }
};

TEST(MemoryWriter, WritesSequentiallyPatchesAndRefusesWhatDoesNotFit)
{
    GuardedArea area;
    MemoryWriter w(&area.buffer);
    const uint8_t four[4] = {1, 2, 3, 4};
    EXPECT_TRUE(w.Write(four, 4));
    const uint8_t patch[2] = {9, 9};
    // WriteAt overwrites offsets 1 and 2 without moving the position, so 1,2,3,4 becomes 1,9,9,4
    // and the next Write would still start at 4.
    EXPECT_TRUE(w.WriteAt(1, patch, 2));
    EXPECT_EQ(w.Position(), 4);
    EXPECT_EQ(std::vector<uint8_t>(area.bytes, area.bytes + 4), (std::vector<uint8_t>{1, 9, 9, 4}));

    const uint8_t six[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(w.Write(six, 6));  // only 4 bytes left: nothing is written
    EXPECT_TRUE(w.Failed());
    EXPECT_EQ(w.Position(), 4);
    EXPECT_EQ(area.bytes[4], 0xEE);
    // Two bytes would fit into the four that are left, so this refusal comes from the remembered
    // failure and not from the size.
    EXPECT_FALSE(w.Write(four, 2));  // refused from now on: no field goes missing mid-stream
    EXPECT_EQ(w.Position(), 4);

    // Offset 6 plus 4 bytes ends at 10, past the 8-byte area. In the last of these calls offset
    // plus size does not fit in int32_t, so a wrapped sum must not pass for a small one.
    EXPECT_FALSE(w.WriteAt(6, four, 4));
    EXPECT_FALSE(w.WriteAt(-1, four, 1));
    EXPECT_FALSE(w.WriteAt(0, four, -1));
    EXPECT_FALSE(w.WriteAt(2147483647, four, 1));
    EXPECT_TRUE(area.GuardsIntact());

    // A fresh buffer and writer are needed here, because w has already failed and would refuse a
    // good write too.
    GuardedArea other;
    MemoryWriter negative(&other.buffer);
    EXPECT_FALSE(negative.Write(four, -5));
    MemoryWriter none(nullptr);
    EXPECT_FALSE(none.Write(four, 1));
    EXPECT_EQ(none.Position(), 0);
}

TEST(MemoryReader, ReadsPastTheEndGiveZerosAndStayFailed)
{
    uint8_t data[6] = {1, 2, 3, 4, 5, 6};
    MemoryBuffer buffer(data, 6);
    MemoryReader r(&buffer);
    uint8_t out[4];
    EXPECT_TRUE(r.Read(out, 4));
    EXPECT_EQ(out[3], 4);
    // The fill makes sure that the zeros found afterwards were put there by the failing Read.
    std::memset(out, 0xAA, sizeof(out));
    EXPECT_FALSE(r.Read(out, 4));  // two bytes remain
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
    // The failed read leaves the position at the end, 6, and not at 4 where it began, so the two
    // remaining bytes cannot be read afterwards.
    EXPECT_EQ(buffer.position, 6);
    EXPECT_FALSE(r.Read(out, 1));
    EXPECT_FALSE(r.Read(out, -1));

    MemoryReader empty;  // a reader whose file was missing
    std::memset(out, 0xAA, sizeof(out));
    EXPECT_FALSE(empty.Read(out, 4));
    EXPECT_EQ(out[0], 0);
    // Asking for zero bytes succeeds even with no buffer attached, because nothing is lacking.
    EXPECT_TRUE(empty.Read(out, 0));
}

// Files in memory, named as the file built-ins name them.
class MemoryFiles : public FileHandleTable {
public:
    std::map<std::string, std::vector<uint8_t>> files;
    int32_t shortBy = 0;  // a read that gives fewer bytes than asked
    bool Exists(const TxString& name) override { return files.count(name.ToStdString()) != 0; }
    int32_t Open(const TxString& name, int32_t mode) override
    {
        // One name stands for the open file and the other calls ignore their handle, so only one
        // file can be open at a time.
        open_ = name.ToStdString();
        if (mode == kModeWrite) files[open_].clear();
        else if (!files.count(open_)) return -1;
        return 3;
    }
    int32_t Size(int32_t) override { return static_cast<int32_t>(files[open_].size()); }
    int32_t Read(int32_t, void* destination, int32_t n) override
    {
        // Each read starts at the file's first byte, so a file has to be fetched with one call,
        // and n must be neither below shortBy nor beyond the stored bytes.
        int32_t got = n - shortBy;
        std::memcpy(destination, files[open_].data(), static_cast<size_t>(got));
        return got;
    }
    int32_t Write(int32_t, const void* source, int32_t n) override
    {
        auto* p = static_cast<const uint8_t*>(source);
        files[open_].insert(files[open_].end(), p, p + n);
        return n;
    }
    void Close(int32_t) override { open_.clear(); }

private:
    std::string open_;
};

class MemoryBufferFiles : public ::testing::Test {
protected:
    void SetUp() override { FileHandleTable::SetInstance(&files_); }
    // The global pointer is cleared while files_ still exists, since the fixture's members are
    // destroyed after TearDown.
    void TearDown() override { FileHandleTable::SetInstance(nullptr); }
    MemoryFiles files_;
};

TEST_F(MemoryBufferFiles, SaveTrimAndLoadRoundTrip)
{
    uint8_t* owned = new uint8_t[64];
    MemoryBuffer area;
    area.data = owned;
    area.length = 64;
    // Marks the block as the buffer's own, so the test does not delete it, and after Trim the
    // pointer in owned must not be used.
    area.ownsData = 1;
    MemoryWriter w(&area);
    const uint8_t state[5] = {10, 20, 30, 40, 50};
    ASSERT_TRUE(w.Write(state, 5));
    ASSERT_TRUE(w.SaveFile(TxString("tempsave")));
    w.Trim();
    EXPECT_EQ(area.length, 5);
    EXPECT_EQ(area.data[4], 50);  // the data was moved into an exact-size block

    MemoryReader r;
    ASSERT_TRUE(r.LoadFile(TxString("tempsave")));
    ASSERT_TRUE(r.OwnsBuffer());
    EXPECT_EQ(r.Buffer()->length, 5);
    EXPECT_EQ(r.Buffer()->hasContent, 1);
    uint8_t back[5];
    EXPECT_TRUE(r.Read(back, 5));
    EXPECT_EQ(std::memcmp(back, state, 5), 0);
    // Loading again replaces the owned buffer (the old one is freed).
    ASSERT_TRUE(r.LoadFile(TxString("tempsave")));
    EXPECT_EQ(r.Buffer()->position, 0);
}

TEST_F(MemoryBufferFiles, MissingFilesAndShortReads)
{
    uint8_t data[2] = {1, 2};
    MemoryBuffer own(data, 2);
    MemoryReader r(&own);
    EXPECT_FALSE(r.LoadFile(TxString("absent")));
    EXPECT_EQ(r.Buffer(), &own);  // unchanged
    EXPECT_FALSE(r.OwnsBuffer());

    files_.files["short"] = {1, 2, 3, 4, 5, 6, 7, 8};
    files_.shortBy = 3;
    MemoryReader s;
    ASSERT_TRUE(s.LoadFile(TxString("short")));
    // 8 bytes were asked for and 8 - 3 = 5 arrived, so the length follows the result of the read
    // and not the file's size.
    EXPECT_EQ(s.Buffer()->length, 5);  // only what the file really gave
    uint8_t out[8];
    EXPECT_FALSE(s.Read(out, 8));

    FileHandleTable::SetInstance(nullptr);
    MemoryReader none;
    EXPECT_FALSE(none.LoadFile(TxString("short")));
    MemoryWriter w(&own);
    EXPECT_FALSE(w.SaveFile(TxString("x")));
}

}  // namespace
}  // namespace gml

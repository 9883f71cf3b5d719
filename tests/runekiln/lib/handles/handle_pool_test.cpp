/*
 * Drives the handle pool through short scripts of creates and frees, then through its saved bytes.
 * An id is a position in the pool: Get turns it back into the entry, Free empties the position,
 * and a later Create takes it up again. The save tests run Create and Free first, write the pool
 * through a MemoryWriter into a local byte array, and read such bytes back through a MemoryReader.
 * Counted supplies contents to save and counts destructions, while IdRecord stands for a kind with
 * nothing but its id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/handles/HandlePool.h"
#include "runekiln/lib/handles/HandleRecords.h"

namespace {

using namespace gml;

// An entry kind with a saved form: one int32 of contents.
struct Counted {
    int32_t id = -1;
    int32_t contents = 0;
    // Shared by all Counted pools in the program, so a test that checks it has to reset it first.
    static inline int destroyed = 0;
    ~Counted() { ++destroyed; }
    // The id is not written here: the pool writes the position ahead of the contents, and that
    // gives the id back on load.
    bool Save(MemoryWriter& writer) { return writer.Write(&contents, 4); }
    bool Load(MemoryReader& reader) { return reader.Read(&contents, 4); }
};

// Operations: c = Create, f<n> = Free(n), a<n> = CreateAt(n); the ids that
// the Creates hand out, in order.
struct Sequence {
    // Also becomes the gtest parameter name, so it must be unique and hold no spaces or
    // punctuation.
    const char* name;
    std::vector<std::pair<char, int32_t>> steps;
    std::vector<int32_t> created;
};

class HandlePoolSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(HandlePoolSequence, HandsOutIdsLastFreedFirst)
{
    HandlePool<IdRecord> pool;
    std::vector<int32_t> created;
    for (auto [op, n] : GetParam().steps) {
        if (op == 'c') {
            IdRecord* entry = pool.Create();
            created.push_back(entry->id);
            EXPECT_EQ(pool.Get(entry->id), entry);
            EXPECT_EQ(pool.LastIndex(), entry->id);
        } else if (op == 'f') {
            pool.Free(n);
            // Holds for ignored frees as well, since Get gives null for a position outside the
            // pool.
            EXPECT_EQ(pool.Get(n), nullptr);
        } else {
            EXPECT_EQ(pool.CreateAt(n)->id, n);
        }
    }
    EXPECT_EQ(created, GetParam().created);
}

// Gaps left by CreateAt come back highest first: after CreateAt(4) positions 0 to 3 are free and
// Create gives 3, then 2. If CreateAt(2) fills one of them, Create gives 3, passes over 2, gives 1
// and 0, and only then grows the pool to 5.
INSTANTIATE_TEST_SUITE_P(
    Pools, HandlePoolSequence,
    ::testing::Values(
        Sequence{"FreedIdIsReused", {{'c', 0}, {'c', 0}, {'f', 0}, {'c', 0}}, {0, 1, 0}},
        Sequence{"LastFreedFirst",
                 {{'c', 0},
                  {'c', 0},
                  {'c', 0},
                  {'c', 0},
                  {'c', 0},
                  {'c', 0},
                  {'f', 3},
                  {'f', 5},
                  {'c', 0},
                  {'c', 0},
                  {'c', 0}},
                 {0, 1, 2, 3, 4, 5, 5, 3, 6}},
        Sequence{"CreateAtLeavesGapsFree", {{'a', 4}, {'c', 0}, {'c', 0}}, {3, 2}},
        Sequence{"FreeOutsideOrEmptyIsIgnored", {{'f', 0}, {'f', -1}, {'c', 0}, {'f', 9}, {'c', 0}}, {0, 1}},
        Sequence{"RefilledFreeIdIsSkipped", {{'a', 4}, {'a', 2}, {'c', 0}, {'c', 0}, {'c', 0}, {'c', 0}}, {3, 1, 0, 5}},
        Sequence{"DoubleFreeListsTheIdOnce", {{'c', 0}, {'f', 0}, {'f', 0}, {'c', 0}, {'c', 0}}, {0, 0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(HandlePool, GetOutsideThePoolIsNull)
{
    HandlePool<IdRecord> pool;
    pool.Create();
    // The last value is the lowest int32_t, written as a subtraction because 2147483648 does not
    // fit in an int.
    for (int32_t id : {-1, 1, 1 << 30, -2147483647 - 1}) EXPECT_EQ(pool.Get(id), nullptr) << id;
    EXPECT_EQ(pool.CreateAt(-3), nullptr);
}

TEST(HandlePool, CreateAtReplacesAnExistingEntry)
{
    Counted::destroyed = 0;
    {
        HandlePool<Counted> pool;
        pool.CreateAt(1)->contents = 5;
        EXPECT_EQ(pool.CreateAt(1)->contents, 0);
        EXPECT_EQ(Counted::destroyed, 1);
        pool.Create();
    }
    // One from the replacement, plus the two entries alive at the end of the scope: position 1,
    // and position 0, the gap that Create filled.
    EXPECT_EQ(Counted::destroyed, 3) << "the pool destroys its entries";
}

TEST(HandlePool, SavedFormListsPositionsAndContents)
{
    HandlePool<Counted> pool;
    pool.Create()->contents = 0x11223344;
    pool.Create();
    pool.Create()->contents = 7;
    pool.Free(1);

    uint8_t area[64] = {};
    MemoryBuffer buffer(area, sizeof area);
    MemoryWriter writer(&buffer);
    ASSERT_TRUE(pool.Save(writer));
    // Little-endian int32 values: the count 3, position 0 and its contents, -1 for the freed
    // position without any contents, then position 2 and its contents. That is 4 + 8 + 4 + 8 = 24
    // bytes.
    const uint8_t expected[] = {3,    0,    0,    0,    0, 0, 0, 0, 0x44, 0x33, 0x22, 0x11,
                                0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 7,    0,    0,    0};
    ASSERT_EQ(writer.Position(), static_cast<int32_t>(sizeof expected));
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), area));

    HandlePool<Counted> loaded;
    // Gives the pool an entry at 0 before the load, so the contents read at 0 below must come from
    // the saved bytes.
    loaded.Create();
    MemoryBuffer input(area, writer.Position());
    MemoryReader reader(&input);
    ASSERT_TRUE(loaded.Load(reader));
    EXPECT_EQ(loaded.Size(), 3);
    EXPECT_EQ(loaded.Get(0)->contents, 0x11223344);
    EXPECT_EQ(loaded.Get(1), nullptr);
    EXPECT_EQ(loaded.Get(2)->contents, 7);
    EXPECT_EQ(loaded.Create()->id, 1) << "the empty position is a free id again";
    EXPECT_EQ(loaded.Create()->id, 3);
}

TEST(HandlePool, KindsWithoutContentsSaveOnlyPositions)
{
    HandlePool<IdRecord> pool;
    pool.CreateAt(1);
    uint8_t area[16] = {};
    MemoryBuffer buffer(area, sizeof area);
    MemoryWriter writer(&buffer);
    ASSERT_TRUE(pool.Save(writer));
    const uint8_t expected[] = {2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
    ASSERT_EQ(writer.Position(), 12);
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), area));
}

TEST(HandlePool, DamagedSavedFormsStopTheLoad)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"short count", {1, 0}},
        {"count past the data", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        {"negative count", {0xFE, 0xFF, 0xFF, 0xFF}},
        {"position past the count", {1, 0, 0, 0, 9, 0, 0, 0}},
        {"missing contents", {1, 0, 0, 0, 0, 0, 0, 0, 5}},
    };
    for (Case& c : cases) {
        HandlePool<Counted> pool;
        MemoryBuffer input(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        MemoryReader reader(&input);
        EXPECT_FALSE(pool.Load(reader)) << c.name;
        // A count of 0x7FFFFFFF must not size the pool before the data bears it out; one entry is
        // the most that a case here may leave.
        EXPECT_LE(pool.Size(), 1) << c.name;
    }
}

}  // namespace

/*
 * Checks the power-of-two rounding and then the job ring that is sized by it: order, capacity,
 * removal, uniqueness and choice by priority. The ring tests push addresses of jobs that the test
 * itself owns and compare the pointers that come back, so no job is ever run. The ring works on
 * base pointers, and the tests cast them back to the job type that carries the priority.
 */
#include "engine/threads/TxJobRing.h"
#include "engine/threads/TxPowerOfTwo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class IdJob : public TxThreadPoolJob {
public:
    explicit IdJob(int32_t priority = 0) : priority(priority) {}
    bool Run() override { return true; }
    int32_t priority;
};

TEST(TxRoundUpPowerOfTwo, RoundsFromTheLowestSetBit)
{
    struct Case {
        uint32_t request;
        uint32_t size;
    };
    // Exact powers stay as they are, and 0 stays 0. For 0x80000001 the next power, 2^32, does not
    // fit in 32 bits; the expected result is the top bit alone, which is smaller than the request.
    const Case cases[] = {{0, 0},
                          {1, 1},
                          {2, 2},
                          {3, 4},
                          {50, 64},
                          {64, 64},
                          {100, 128},
                          {4096, 4096},
                          {4097, 8192},
                          {8192, 8192},
                          {0x80000001u, 0x80000000u}};
    for (const Case& c : cases) EXPECT_EQ(TxRoundUpPowerOfTwo(c.request), c.size) << c.request;
}

class TxJobRingTest : public ::testing::Test {
protected:
    // Pops one job at a time until none is left, so the ring is empty afterwards. The downcast
    // holds because the tests push nothing but IdJob objects.
    std::vector<IdJob*> Drain(TxJobRing& ring)
    {
        std::vector<IdJob*> out;
        TxThreadPoolJob* job = nullptr;
        while (ring.Pop(&job, 1) == 1) out.push_back(static_cast<IdJob*>(job));
        return out;
    }

    IdJob jobs[6];
};

TEST_F(TxJobRingTest, FillsToCapacityAndKeepsFifoOrderAcrossWrap)
{
    TxJobRing ring;
    ring.Init(3);  // becomes 4
    EXPECT_EQ(ring.Capacity(), 4u);
    for (int round = 0; round < 3; ++round) {
        // Each round shifts the window by one job, so round 2 uses jobs[2] to jobs[5]; a stale
        // pointer from an earlier round would show up in the comparison.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.Push(&jobs[i + (round % 3)]));
        EXPECT_FALSE(ring.Push(&jobs[5]));
        EXPECT_EQ(ring.Space(), 0u);
        TxThreadPoolJob* out[8] = {};
        // Asking for 8 yields the 4 that are there: Pop returns how many it wrote.
        ASSERT_EQ(ring.Pop(out, 8), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], &jobs[i + (round % 3)]);
        EXPECT_EQ(ring.Count(), 0u);
    }
}

TEST_F(TxJobRingTest, RemovalMovesTheLastEntryIntoTheGap)
{
    TxJobRing ring;
    ring.Init(8);
    for (int i = 0; i < 5; ++i) ring.Push(&jobs[i]);
    ring.Push(&jobs[1]);  // the same job twice
    EXPECT_EQ(ring.Remove(&jobs[1]), 2u);
    // [0 1 2 3 4 1] -> gap at 1 takes the last (1 again), looked at again,
    // then takes 4: [0 4 2 3]
    std::vector<IdJob*> expected = {&jobs[0], &jobs[4], &jobs[2], &jobs[3]};
    EXPECT_EQ(Drain(ring), expected);
}

TEST_F(TxJobRingTest, PushUniqueRecordsAJobOnce)
{
    TxJobRing ring;
    ring.Init(2);
    EXPECT_TRUE(ring.PushUnique(&jobs[0]));
    // One of the two slots is still free here, so the refusal is due to the duplicate and not to a
    // full ring.
    EXPECT_FALSE(ring.PushUnique(&jobs[0]));
    EXPECT_TRUE(ring.PushUnique(&jobs[1]));
    EXPECT_FALSE(ring.PushUnique(&jobs[2]));  // full
    EXPECT_EQ(ring.Count(), 2u);
}

TEST_F(TxJobRingTest, PopBestTakesTheFirstOfTheHighestPriority)
{
    TxJobRing ring;
    ring.Init(8);
    // b and d tie at 9, and b comes out first because it was pushed first. e has the lowest
    // possible priority and sits at the front, yet it must still be found once it is the only one
    // left.
    IdJob a(5), b(9), c(1), d(9), e(INT32_MIN);
    for (IdJob* job : {&e, &a, &b, &c, &d}) ring.Push(job);
    auto priority = [](const TxThreadPoolJob* job) { return static_cast<const IdJob*>(job)->priority; };
    std::vector<IdJob*> order;
    TxThreadPoolJob* job = nullptr;
    while (ring.PopBest(job, priority)) order.push_back(static_cast<IdJob*>(job));
    std::vector<IdJob*> expected = {&b, &d, &a, &c, &e};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(ring.PopBest(job, priority));
}

TEST_F(TxJobRingTest, ZeroCapacityRingRefusesEverything)
{
    TxJobRing ring;
    ring.Init(0);
    IdJob a;
    EXPECT_FALSE(ring.Push(&a));
    EXPECT_EQ(ring.Count(), 0u);
    TxThreadPoolJob* out = nullptr;
    EXPECT_EQ(ring.Pop(&out, 1), 0u);
}

}  // namespace

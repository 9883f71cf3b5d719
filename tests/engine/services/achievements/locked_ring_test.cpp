/*
 * Checks a locked ring's capacity rounding, its order, its refusals when full or empty, and a ring
 * that was never sized.
 */
#include "engine/services/achievements/TxLockedRing.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(LockedRingTest, CapacityIsTheSmallestPowerOfTwoNotBelowTheRequest)
{
    const struct {
        uint32_t requested;
        uint32_t capacity;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {50, 64}, {64, 64}, {65, 128}, {0x80000000u, 0x80000000u}};
    // A request of 0 stays 0, and 0x80000000 is the largest power of two that 32 bits hold.
    for (const auto& c : cases) EXPECT_EQ(TxLockedRing<int>::RoundCapacity(c.requested), c.capacity) << c.requested;
}

TEST(LockedRingTest, KeepsOrderRefusesWhenFullAndEmptiesReadSlots)
{
    TxLockedRing<int> ring;
    ring.Init(50);
    ASSERT_EQ(ring.Capacity(), 64u);

    // Wrap the indices around the slot array once before filling it.
    int out = 0;
    // Leaves the ring empty with its start at slot 40, so the 64 items below fill slots 40 to 63
    // and go on from slot 0.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(ring.Push(&i, 1), 1u);
        ASSERT_TRUE(ring.Pop(out));
    }
    int items[65];
    for (int i = 0; i < 65; ++i) items[i] = 100 + i;
    EXPECT_EQ(ring.Push(items, 65), 64u);  // the 65th does not fit
    EXPECT_EQ(ring.Push(items, 1), 0u);
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(ring.Pop(out));
        EXPECT_EQ(out, 100 + i);
    }
    EXPECT_FALSE(ring.Pop(out));
    EXPECT_EQ(ring.Count(), 0u);

    TxLockedRing<int> unsized;
    // Without Init there are no slots: a push stores nothing and a pop fails.
    EXPECT_EQ(unsized.Push(items, 1), 0u);
    EXPECT_FALSE(unsized.Pop(out));
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>

#include "runekiln/lib/value/FixedBlockPool.h"

namespace gml {
namespace {

TEST(FixedBlockPool, HandsOutBlocksInAddressOrderAndReusesTheLastGivenFirst)
{
    FixedBlockPool pool(3, 16);
    auto* a = static_cast<unsigned char*>(pool.Take());
    auto* b = static_cast<unsigned char*>(pool.Take());
    auto* c = static_cast<unsigned char*>(pool.Take());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(b, a + 16);
    EXPECT_EQ(c, a + 32);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
    EXPECT_EQ(pool.Used(), 3u);

    EXPECT_EQ(pool.Take(), nullptr) << "the pool never grows";
    EXPECT_EQ(pool.Used(), 3u);

    pool.Give(b);
    EXPECT_EQ(pool.Used(), 2u);
    EXPECT_EQ(pool.Take(), b);
    EXPECT_EQ(pool.Take(), nullptr);
}

TEST(FixedBlockPool, BlocksSmallerThanTheFreeListLinkAreRoundedUp)
{
    // Blocks of 1, 2 and 12 bytes must each still hold a pointer and keep
    // pointer alignment, or the free list would write over the next block.
    for (size_t requested : {size_t(1), size_t(2), size_t(12)}) {
        FixedBlockPool pool(4, requested);
        EXPECT_GE(pool.BlockSize(), sizeof(void*));
        EXPECT_GE(pool.BlockSize(), requested);
        EXPECT_EQ(pool.BlockSize() % alignof(void*), 0u);
        void* blocks[4];
        for (auto& block : blocks) {
            block = pool.Take();
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(pool.Owns(block));
        }
        for (auto* block : blocks) pool.Give(block);
        EXPECT_EQ(pool.Used(), 0u);
        // After giving all back, all four come out again (list intact).
        for (int i = 0; i < 4; ++i) EXPECT_NE(pool.Take(), nullptr);
        EXPECT_EQ(pool.Take(), nullptr);
    }
}

TEST(FixedBlockPool, AFailedAllocationLeavesAnEmptyPool)
{
    FixedBlockPool huge(SIZE_MAX / 8, 64);
    EXPECT_FALSE(huge.Valid());
    EXPECT_EQ(huge.Take(), nullptr);

    FixedBlockPool none(0, 16);
    EXPECT_EQ(none.Take(), nullptr);
}

}  // namespace
}  // namespace gml

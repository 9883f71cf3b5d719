#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "runekiln/lib/value/FixedBlockPool.h"

#include "engine/core/TxPoolPoison.h"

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

TEST(FixedBlockPool, BlocksGivenBackAndTakenAgainInMixedOrderStayDistinctAndAligned)
{
    // Give back every other block, then the rest in the opposite order, and
    // take them all again: each cycle must hand out every block once, at
    // the pool's own pointer-aligned block addresses, each open whole.
    FixedBlockPool pool(6, 24);
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<void*> taken;
        while (void* block = pool.Take()) {
            std::memset(block, 0xA5, pool.BlockSize());
            taken.push_back(block);
        }
        ASSERT_EQ(taken.size(), pool.Capacity());
        std::set<void*> distinct(taken.begin(), taken.end());
        EXPECT_EQ(distinct.size(), taken.size()) << "cycle " << cycle;
        for (void* block : taken) {
            EXPECT_TRUE(pool.Owns(block));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(void*), 0u);
        }
        for (size_t i : {0u, 2u, 4u, 5u, 3u, 1u}) pool.Give(taken[i]);
        EXPECT_EQ(pool.Used(), 0u) << "cycle " << cycle;
    }
}

#if defined(TX_POOL_ASAN)
constexpr bool kBuiltWithAddressSanitizer = true;
#else
constexpr bool kBuiltWithAddressSanitizer = false;
#endif

// Whether every byte of [start, start + size) is poisoned.
bool AllPoisoned(const void* start, size_t size)
{
#if defined(TX_POOL_ASAN)
    const auto* bytes = static_cast<const unsigned char*>(start);
    for (size_t i = 0; i < size; ++i)
        if (!__asan_address_is_poisoned(bytes + i)) return false;
    return true;
#else
    (void)start;
    (void)size;
    return false;
#endif
}

// Whether no byte of [start, start + size) is poisoned.
bool NonePoisoned(const void* start, size_t size)
{
#if defined(TX_POOL_ASAN)
    return __asan_region_is_poisoned(const_cast<void*>(start), size) == nullptr;
#else
    (void)start;
    (void)size;
    return true;
#endif
}

TEST(FixedBlockPoolUnderAddressSanitizer, OnlyTakenBlocksAreOpen)
{
    if (!kBuiltWithAddressSanitizer) GTEST_SKIP() << "built without AddressSanitizer";
    // Sizes that are a link, a few links, and rounded up from an odd size.
    for (size_t requested : {size_t(8), size_t(40), size_t(13)}) {
        SCOPED_TRACE(requested);
        FixedBlockPool pool(4, requested);
        const size_t size = pool.BlockSize();
        auto* a = static_cast<unsigned char*>(pool.Take());
        auto* b = static_cast<unsigned char*>(pool.Take());
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(NonePoisoned(a, size)) << "a taken block is open whole, link included";
        EXPECT_TRUE(NonePoisoned(b, size));
        EXPECT_TRUE(AllPoisoned(b + size, 2 * size)) << "blocks never taken are closed";
        EXPECT_TRUE(AllPoisoned(a + 4 * size, 16)) << "the allocation's slack after the last block is closed";

        pool.Give(a);
        EXPECT_TRUE(AllPoisoned(a, size)) << "a block given back is closed, its link too";
        EXPECT_TRUE(NonePoisoned(b, size)) << "giving a block back leaves its neighbour open";
        pool.Give(b);
        EXPECT_TRUE(AllPoisoned(b, size));

        // The free list still runs through the closed blocks.
        EXPECT_EQ(pool.Take(), b);
        EXPECT_EQ(pool.Take(), a);
        EXPECT_TRUE(NonePoisoned(a, size));
        EXPECT_TRUE(NonePoisoned(b, size));
    }
}

// Reads one byte of a block after it was given back, as a caller that kept
// a record past its destroy would.
int ReadAfterGive(size_t offset)
{
    FixedBlockPool pool(2, 32);
    auto* block = static_cast<volatile unsigned char*>(pool.Take());
    block[offset] = 1;
    pool.Give(const_cast<unsigned char*>(block));
    return block[offset];
}

TEST(FixedBlockPoolUnderAddressSanitizerDeathTest, ReadingAGivenBackBlockIsReported)
{
    if (!kBuiltWithAddressSanitizer) GTEST_SKIP() << "built without AddressSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first byte holds the free list's link; the last is past it.
    for (size_t offset : {size_t(0), size_t(31)}) {
        SCOPED_TRACE(offset);
        EXPECT_DEATH(ReadAfterGive(offset), "AddressSanitizer: use-after-poison");
    }
}

}  // namespace
}  // namespace gml

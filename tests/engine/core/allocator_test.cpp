#include "engine/core/TxAllocator.h"
#include "engine/core/TxAtomic.h"
#include "engine/core/TxBlockPool.h"
#include "engine/core/TxControlBlockPool.h"
#include "engine/core/TxReferencedObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(TxAllocator, PlainAndAlignedBlocksShareOneFree)
{
    struct Case {
        size_t size;
        size_t alignment;  // 0: plain Allocate
    };
    const Case cases[] = {{1, 0}, {100, 0}, {0, 0}, {24, 16}, {100, 64}, {3, 4096}, {1 << 20, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " alignment " << c.alignment);
        void* block =
            c.alignment == 0 ? TxAllocator<1>::Allocate(c.size) : TxAllocator<1>::AllocateAligned(c.size, c.alignment);
        ASSERT_NE(block, nullptr);
        size_t expected = c.alignment == 0 ? alignof(std::max_align_t) : c.alignment;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % expected, 0u);
        std::memset(block, 0xAB, c.size);
        TxAllocator<1>::Free(block);  // ASan reports a mismatched release
    }
    EXPECT_EQ(TxAllocator<1>::AllocateAligned(16, 48), nullptr);
    TxAllocator<1>::Free(nullptr);
}

TEST(TxAtomic, OperationsReturnWhatTheyPromise)
{
    int32_t value = 5;
    EXPECT_EQ(TxAtomicIncrement(&value), 6);
    EXPECT_EQ(TxAtomicDecrement(&value), 5);
    EXPECT_EQ(TxAtomicCompareExchange(&value, 4, 9), 5);  // no match: unchanged
    EXPECT_EQ(value, 5);
    EXPECT_EQ(TxAtomicCompareExchange(&value, 5, 9), 5);
    EXPECT_EQ(value, 9);
}

// Totals seen after each exhaustion of a pool.
TEST(TxBlockPool, GrowsByShareOfTotalWithMinimumOfFour)
{
    struct Case {
        uint32_t initial;
        uint32_t growth;
        std::vector<int32_t> totals;  // after the initial chunk, then after each growth
    };
    const Case cases[] = {
        {10, 100, {10, 20, 40, 80}},     {2, 100, {2, 6, 12, 24}},   {0, 100, {0, 4, 8, 16}},
        {1024, 100, {1024, 2048, 4096}}, {10, 50, {10, 15, 22, 33}}, {3, 10, {3, 7, 11, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "initial " << c.initial << " growth " << c.growth);
        TxBlockPool pool(24, c.initial, c.growth);
        EXPECT_EQ(pool.Total(), c.totals[0]);
        for (size_t step = 1; step < c.totals.size(); ++step) {
            while (pool.Used() < pool.Total()) ASSERT_NE(pool.Allocate(), nullptr);
            ASSERT_NE(pool.Allocate(), nullptr);
            EXPECT_EQ(pool.Total(), c.totals[step]);
        }
    }
}

TEST(TxBlockPool, WithoutGrowthRunsDryAndRecovers)
{
    TxBlockPool pool(8, 2, 0);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.Total(), 2);
    EXPECT_EQ(pool.Used(), 2);
    pool.Free(b);
    EXPECT_EQ(pool.Allocate(), b);  // last in, first out
    TxBlockPool empty(8, 0, 0);
    EXPECT_EQ(empty.Allocate(), nullptr);
}

TEST(TxBlockPool, HandsOutChunkElementsInAddressOrderWithoutOverlap)
{
    // 12 bytes is the size of a 32-bit control block; elements are rounded up
    // so that each can hold a pointer at pointer alignment.
    TxBlockPool pool(12, 4, 100);
    ASSERT_EQ(pool.ElementSize() % alignof(void*), 0u);
    ASSERT_GE(pool.ElementSize(), 12u);
    auto* first = static_cast<char*>(pool.Allocate());
    for (int i = 1; i < 4; ++i) EXPECT_EQ(static_cast<char*>(pool.Allocate()), first + i * pool.ElementSize());

    TxBlockPool tiny(1, 1, 100);
    EXPECT_EQ(tiny.ElementSize(), sizeof(void*));
}

TEST(TxBlockPool, GrowOfZeroAddsNothing)
{
    TxBlockPool pool(16, 3, 100);
    pool.Grow(0);
    EXPECT_EQ(pool.Total(), 3);
    pool.Grow(5);
    EXPECT_EQ(pool.Total(), 8);
    std::set<void*> seen;
    for (int i = 0; i < 8; ++i) seen.insert(pool.Allocate());
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen.count(nullptr), 0u);
    EXPECT_EQ(pool.Total(), 8);  // no growth was needed for those
}

// Control blocks are filled as whole TxControlBlock objects; blocks sized for
// a 32-bit build would overlap their neighbours and corrupt them here.
TEST(TxControlBlockPool, BlocksHoldWholeControlBlocks)
{
    TxControlBlockPool pool;
    std::vector<TxControlBlock*> blocks;
    for (int i = 0; i < 3000; ++i) {
        void* storage = pool.Allocate();
        ASSERT_NE(storage, nullptr);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(storage) % alignof(TxControlBlock), 0u);
        blocks.push_back(new (storage) TxControlBlock{i, -i, &blocks});
    }
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(blocks[i]->strong, i);
        EXPECT_EQ(blocks[i]->weak, -i);
        EXPECT_EQ(blocks[i]->object, &blocks);
    }
    for (TxControlBlock* block : blocks) pool.Free(block);
    EXPECT_EQ(pool.Used(), 0);
}

TEST(TxControlBlockPool, SubPoolsTakeTurnsAndOneGrowsWhenAllAreDrained)
{
    TxControlBlockPool pool;
    for (int i = 0; i < TxControlBlockPool::kSubPoolCount; ++i) EXPECT_EQ(pool.SubPoolTotal(i), 1024);

    std::vector<void*> blocks;
    for (int i = 0; i < 4 * 1024; ++i) blocks.push_back(pool.Allocate());
    for (int i = 0; i < TxControlBlockPool::kSubPoolCount; ++i) {
        EXPECT_EQ(pool.SubPoolUsed(i), 1024);
        EXPECT_EQ(pool.SubPoolTotal(i), 1024);
    }
    // The next allocation is the 1025th on one sub-pool: only that one grows.
    blocks.push_back(pool.Allocate());
    int grown = 0;
    for (int i = 0; i < TxControlBlockPool::kSubPoolCount; ++i) grown += pool.SubPoolTotal(i) == 2048 ? 1 : 0;
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(pool.Used(), 4 * 1024 + 1);

    // Returns land wherever the counter points, so single counts may go
    // below 0, but their sum is what is still handed out.
    for (size_t i = 0; i < blocks.size(); i += 3) pool.Free(blocks[i]);
    int32_t outstanding = 0;
    for (size_t i = 0; i < blocks.size(); ++i) outstanding += i % 3 != 0 ? 1 : 0;
    EXPECT_EQ(pool.Used(), outstanding);
    for (size_t i = 0; i < blocks.size(); ++i)
        if (i % 3 != 0) pool.Free(blocks[i]);
    EXPECT_EQ(pool.Used(), 0);
}

// One thread making and dropping one handle at a time allocates on every
// other sub-pool and returns to the others; the pool must reuse those blocks
// instead of growing with every handle ever made.
TEST(TxControlBlockPool, AlternatingAllocateAndFreeDoesNotGrow)
{
    TxControlBlockPool pool;
    for (int i = 0; i < 50000; ++i) pool.Free(pool.Allocate());
    int32_t total = 0;
    for (int i = 0; i < TxControlBlockPool::kSubPoolCount; ++i) total += pool.SubPoolTotal(i);
    EXPECT_EQ(total, 4 * 1024);
    EXPECT_EQ(pool.Used(), 0);
}

TEST(TxControlBlockPool, ThreadsNeverShareABlock)
{
    TxControlBlockPool pool;
    constexpr int kThreads = 4;
    constexpr int kRounds = 300;
    constexpr int kBatch = 16;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<int32_t*> mine;
            for (int round = 0; round < kRounds; ++round) {
                for (int k = 0; k < kBatch; ++k) {
                    auto* block = static_cast<int32_t*>(pool.Allocate());
                    block[0] = t;
                    block[1] = round * kBatch + k;
                    mine.push_back(block);
                }
                for (int k = 0; k < kBatch; ++k) {
                    if (mine[k][0] != t || mine[k][1] != round * kBatch + k) ++mismatches[t];
                    pool.Free(mine[k]);
                }
                mine.clear();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0);
    EXPECT_EQ(pool.Used(), 0);
}

}  // namespace

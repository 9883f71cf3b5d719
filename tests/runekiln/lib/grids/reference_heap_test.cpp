// The reference search's heap: the order in which it gives nodes back,
// including among equal priorities, decides which of several equally short
// routes the reference takes, so it must follow the heap rules it states.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/grids/ReferenceSearch.h"

namespace {

using rk_test::ReferenceHeap;
using rk_test::ReferenceNode;

std::vector<int32_t> pop_all(ReferenceHeap& heap)
{
    std::vector<int32_t> tags;
    while (!heap.Empty()) {
        tags.push_back(heap.Top().x);
        heap.Pop();
    }
    return tags;
}

TEST(ReferenceHeap, GivesNodesBackByPriorityWithTiesInTheHeapsOwnOrder)
{
    struct Case {
        const char* name;
        std::vector<int32_t> priorities;  // node i carries tag x = i
        std::vector<int32_t> order;       // tags in pop order
    } cases[] = {
        {"distinct", {5, 3, 9, 1, 7}, {3, 1, 0, 4, 2}},
        // Equal priorities: the hole takes the right child on a tie, so the
        // third node pushed comes out before the second.
        {"four equal", {5, 5, 5, 5}, {0, 2, 1, 3}},
        {"three equal", {5, 5, 5}, {0, 1, 2}},
        {"equal under a smaller", {2, 5, 5, 5, 5}, {0, 2, 4, 1, 3}},
    };
    for (const Case& c : cases) {
        ReferenceHeap heap;
        for (size_t i = 0; i < c.priorities.size(); ++i)
            heap.Push(ReferenceNode{static_cast<int32_t>(i), 0, 0, c.priorities[i]});
        EXPECT_EQ(pop_all(heap), c.order) << c.name;
    }
}

// The order among equal nodes depends on when later nodes arrive, not only
// on the order in which they went in.
TEST(ReferenceHeap, EqualNodesComeOutInAnOrderThatLaterPushesChange)
{
    ReferenceHeap before, after;
    for (int32_t tag = 0; tag < 3; ++tag) {
        before.Push(ReferenceNode{tag, 0, 0, 5});
        after.Push(ReferenceNode{tag, 0, 0, 5});
    }
    before.Push(ReferenceNode{3, 0, 0, 5});  // pushed before the first pop
    std::vector<int32_t> late{after.Top().x};
    after.Pop();
    after.Push(ReferenceNode{3, 0, 0, 5});  // pushed after it
    for (int32_t tag : pop_all(after)) late.push_back(tag);
    EXPECT_EQ(pop_all(before), (std::vector<int32_t>{0, 2, 1, 3}));
    EXPECT_EQ(late, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(ReferenceHeap, PopOnEmptyHeapDoesNothing)
{
    ReferenceHeap heap;
    heap.Pop();
    EXPECT_TRUE(heap.Empty());
    heap.Push(ReferenceNode{1, 0, 0, 4});
    heap.Pop();
    heap.Pop();
    EXPECT_EQ(heap.Size(), 0u);
}

}  // namespace

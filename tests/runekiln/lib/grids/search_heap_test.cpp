// The open-set heap of the route search: the order in which it gives nodes
// back, including among equal priorities, decides which of several equally
// short routes the search takes.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/grids/SearchHeap.h"

namespace {

using gml::SearchHeap;
using gml::SearchNode;

std::vector<int32_t> pop_all(SearchHeap& heap)
{
    std::vector<int32_t> tags;
    while (!heap.Empty()) {
        tags.push_back(heap.Top().x);
        heap.Pop();
    }
    return tags;
}

TEST(SearchHeap, GivesNodesBackByPriorityWithTiesInTheHeapsOwnOrder)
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
        SearchHeap heap;
        for (size_t i = 0; i < c.priorities.size(); ++i)
            heap.Push(SearchNode{static_cast<int32_t>(i), 0, 0, c.priorities[i]});
        EXPECT_EQ(pop_all(heap), c.order) << c.name;
    }
}

TEST(SearchHeap, PopOnEmptyHeapDoesNothing)
{
    SearchHeap heap;
    heap.Pop();
    EXPECT_TRUE(heap.Empty());
    heap.Push(SearchNode{1, 0, 0, 4});
    heap.Pop();
    heap.Pop();
    EXPECT_EQ(heap.Size(), 0u);
}

}  // namespace

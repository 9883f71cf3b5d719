// The route search's open set: entries come out lowest priority first and,
// among equal priorities, the one made last first, whether the queue keeps
// them in its window of stacks or has moved them into its heap.
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/grids/SearchHeap.h"
#include "runekiln/lib/grids/SearchQueue.h"

namespace {

using gml::SearchEntry;
using gml::SearchHeap;
using gml::SearchQueue;

constexpr int32_t kPop = -1;

TEST(SearchQueue, GivesEntriesBackByPriorityThenLastMadeFirst)
{
    struct Case {
        const char* name;
        std::vector<int32_t> script;
        std::vector<int32_t> order;  // cells (push numbers) in pop order
        bool spilled;
    } cases[] = {
        {"lower priority first", {7, 3, 5}, {1, 2, 0}, false},
        {"equal priorities: last made first", {4, 4, 4}, {2, 1, 0}, false},
        {"equal priorities across pops", {4, 4, kPop, 4, 6, 4}, {1, 4, 2, 0, 3}, false},
        {"the window goes round its slots", {31, 33, 30 + 32, kPop, kPop, 40, 64}, {0, 1, 3, 2, 4}, false},
        {"rising priorities far beyond the window",
         {10, kPop, 35, kPop, 60, 66, kPop, 90, kPop, kPop, 120},
         {0, 1, 2, 3, 4, 5},
         false},
        {"an empty window keeps its place for a lower entry", {10, kPop, 20, 15}, {0, 2, 1}, false},
        {"an empty window moves to a far entry", {10, kPop, 100, 101, 120}, {0, 1, 2, 3}, false},
        {"an entry past the window", {10, 12, 42, 20, 12}, {0, 4, 1, 3, 2}, true},
        {"an entry below the lowest moves the window down", {10, kPop, 12, 5, 36, 12}, {0, 2, 4, 1, 3}, false},
        {"an entry too far below the highest", {10, kPop, 40, 5, 40}, {0, 2, 3, 1}, true},
        {"pushes after the move to the heap", {10, 50, kPop, 10, 50, 30}, {0, 2, 4, 3, 1}, true},
    };
    for (const Case& c : cases) {
        SearchQueue queue;
        std::vector<int32_t> popped;
        uint32_t sequence = 0;
        bool spilled = false;
        for (int32_t step : c.script) {
            if (step == kPop) {
                popped.push_back(queue.Pop().cell);
            } else {
                const int32_t cell = static_cast<int32_t>(sequence);
                queue.Push(SearchEntry::Make(cell, cell * 3, step, sequence++));
            }
            spilled = spilled || queue.Spilled();
        }
        EXPECT_EQ(queue.Size(), c.order.size() - popped.size()) << c.name;
        while (!queue.Empty()) {
            const SearchEntry entry = queue.Pop();
            EXPECT_EQ(entry.level, entry.cell * 3) << c.name << ": the entry comes back whole";
            popped.push_back(entry.cell);
        }
        EXPECT_EQ(popped, c.order) << c.name;
        EXPECT_EQ(spilled, c.spilled) << c.name;
    }
}

// Random scripts against a plain ordered set of (priority, last made
// first): priorities mostly drift upward a little at a time, as in a
// search, and now and then jump far up or down. The queue is reused with
// Clear between scripts; the heap alone must give the same order.
TEST(SearchQueue, RandomScriptsMatchAnOrderedSet)
{
    std::mt19937 random(77);
    auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); };
    SearchQueue queue;
    int jumpsSpilled = 0;
    for (int script = 0; script < 300; ++script) {
        queue.Clear();
        SearchHeap heap;
        std::set<std::pair<int32_t, int64_t>> model;  // (priority, -sequence)
        const bool jumps = script % 3 == 0;
        int32_t floor = pick(0, 1000);
        uint32_t sequence = 0;
        for (int step = 0; step < 400; ++step) {
            if (!model.empty() && pick(0, 2) == 0) {
                const auto first = *model.begin();
                model.erase(model.begin());
                const SearchEntry fromQueue = queue.Pop();
                ASSERT_EQ(fromQueue.Priority(), first.first) << "script " << script << " step " << step;
                ASSERT_EQ(fromQueue.cell, static_cast<int32_t>(-first.second));
                ASSERT_EQ(heap.Top().cell, fromQueue.cell);
                heap.Pop();
                floor = first.first;
                continue;
            }
            int32_t priority = floor + pick(0, 24);
            if (jumps && pick(0, 30) == 0) priority = std::max(0, floor + pick(-200, 200));
            const int32_t cell = static_cast<int32_t>(sequence);
            queue.Push(SearchEntry::Make(cell, 0, priority, sequence));
            heap.Push(SearchEntry::Make(cell, 0, priority, sequence));
            model.insert({priority, -static_cast<int64_t>(sequence)});
            ++sequence;
        }
        ASSERT_EQ(queue.Size(), model.size());
        if (jumps) jumpsSpilled += queue.Spilled();
        else EXPECT_FALSE(queue.Spilled()) << "script " << script << " stays in the window";
    }
    EXPECT_GT(jumpsSpilled, 50) << "scripts with jumps move to the heap";
}

}  // namespace

/*
 * Covers the queue's rarer paths: resetting it, moving the window down or spilling into the heap,
 * and popping after a spill.
 */
#include "runekiln/lib/grids/SearchQueue.h"

#include <bit>

namespace gml {

void SearchQueue::Clear()
{
    for (std::vector<SearchEntry>& stack : stacks_) stack.clear();
    occupied_ = 0;
    lowest_ = kNoPlace;
    size_ = 0;
    spilled_ = false;
    heap_.Clear();
}

void SearchQueue::PushOutsideWindow(const SearchEntry& entry)
{
    const int64_t priority = entry.Priority();
    if (!spilled_ && priority < lowest_) {
        const int32_t base = static_cast<int32_t>(static_cast<uint32_t>(lowest_) % kWindow);
        // With lowest_ 100 and slots 4 and 10 occupied, highest is 106: priority 80 moves the
        // window, 74 spills.
        const int64_t highest = lowest_ + (kWindow - 1) - std::countl_zero(std::rotr(occupied_, base));
        if (highest - priority < kWindow) {
            lowest_ = priority;
            PushToStack(entry);
            return;
        }
    }
    if (!spilled_) {
        for (std::vector<SearchEntry>& stack : stacks_) {
            // Any stack order will do, since rank carries the sequence; size_ already counts these
            // entries.
            for (const SearchEntry& waiting : stack) heap_.Push(waiting);
            stack.clear();
        }
        occupied_ = 0;
        spilled_ = true;
    }
    heap_.Push(entry);
    ++size_;
}

SearchEntry SearchQueue::PopFromHeap()
{
    const SearchEntry top = heap_.Top();
    heap_.Pop();
    --size_;
    return top;
}

}  // namespace gml

// The open set of the grid route search. Entries come out in the order of
// SearchHeap.h: the lowest priority first and, among equal priorities, the
// entry made last first.
//
// The search's estimate never drops by more than a step costs, so priorities
// come out in rising order and every entry waiting lies within a few steps'
// cost of the one that came out last. The queue therefore keeps one stack
// per priority over a window of kWindow priorities, from the lowest one
// waiting upward: a push and a pop cost a few instructions each. An entry
// that cannot be fitted into the window (an estimate that is not exact, on
// grids too large for it) moves every entry into a binary heap of the same
// order, which serves the rest of the search.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runekiln/lib/grids/SearchHeap.h"

namespace gml {

class SearchQueue {
public:
    static constexpr int32_t kWindow = 32;

    bool Empty() const { return size_ == 0; }
    size_t Size() const { return size_; }
    // Whether the entries have moved into the heap.
    bool Spilled() const { return spilled_; }

    void Clear();

    void Push(const SearchEntry& entry)
    {
        const int64_t priority = entry.Priority();
        // An empty window keeps its place when the entry fits (later entries
        // may go as low as the one that came out last) and moves to the
        // entry otherwise; after Clear it has no place yet.
        if (occupied_ == 0 && (priority < lowest_ || priority - lowest_ >= kWindow)) lowest_ = priority;
        const int64_t offset = priority - lowest_;
        if (spilled_ || offset < 0 || offset >= kWindow) {
            PushOutsideWindow(entry);
            return;
        }
        PushToStack(entry);
    }

    // Removes and returns the first entry; the queue must not be empty.
    SearchEntry Pop()
    {
        if (spilled_) return PopFromHeap();
        --size_;
        // The first occupied slot from the lowest priority's slot on, going
        // round the window.
        const uint32_t base = static_cast<uint32_t>(lowest_) % kWindow;
        const int32_t offset = std::countr_zero(std::rotr(occupied_, static_cast<int32_t>(base)));
        lowest_ += offset;
        const uint32_t slot = (base + static_cast<uint32_t>(offset)) % kWindow;
        std::vector<SearchEntry>& stack = stacks_[slot];
        const SearchEntry top = stack.back();
        stack.pop_back();
        if (stack.empty()) occupied_ &= ~(uint32_t{1} << slot);
        return top;
    }

private:
    void PushToStack(const SearchEntry& entry)
    {
        ++size_;
        const uint32_t slot = static_cast<uint32_t>(entry.Priority()) % kWindow;
        stacks_[slot].push_back(entry);
        occupied_ |= uint32_t{1} << slot;
    }

    // An entry below the window moves the window down to it when every
    // entry waiting still fits; any other entry outside the window moves
    // the stacks into the heap (the first time) and goes there.
    void PushOutsideWindow(const SearchEntry& entry);
    SearchEntry PopFromHeap();

    std::vector<SearchEntry> stacks_[kWindow];
    uint32_t occupied_ = 0;  // bit s: the stack of slot s holds entries
    // The lowest priority the window holds; far below every priority when the
    // window has no place yet.
    static constexpr int64_t kNoPlace = INT64_MIN / 2;
    int64_t lowest_ = kNoPlace;
    size_t size_ = 0;
    bool spilled_ = false;
    SearchHeap heap_;
};

}  // namespace gml

// Entries of the grid route search's open set, and a binary min-heap of them
// by rank in a growable array. The rank is the entry's priority and then,
// among equal priorities, the entry made later first: every entry of one
// search gets its own sequence number, so no two ranks tie and the order in
// which entries come out does not depend on the heap's layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gml {

// Priorities and levels are never negative.
struct SearchEntry {
    // The priority in the high half, the complement of the sequence number
    // in the low half: the lower rank comes out first.
    uint64_t rank = 0;
    int32_t cell = 0;   // row x columns + column
    int32_t level = 0;  // cost so far

    static SearchEntry Make(int32_t cell, int32_t level, int32_t priority, uint32_t sequence)
    {
        return {static_cast<uint64_t>(static_cast<uint32_t>(priority)) << 32 | ~sequence, cell, level};
    }

    int32_t Priority() const { return static_cast<int32_t>(rank >> 32); }
};

class SearchHeap {
public:
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    // The entry of least rank; the heap must not be empty.
    const SearchEntry& Top() const { return entries_.front(); }
    void Clear() { entries_.clear(); }

    void Push(const SearchEntry& entry)
    {
        entries_.push_back(entry);
        size_t hole = entries_.size() - 1;
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (entries_[parent].rank < entry.rank) break;
            entries_[hole] = entries_[parent];
            hole = parent;
        }
        entries_[hole] = entry;
    }

    // Removes the top; does nothing on an empty heap. The hole left at the
    // root goes down through the lesser child to a leaf, then the last entry
    // moves up from there.
    void Pop()
    {
        if (entries_.empty()) return;
        const SearchEntry last = entries_.back();
        entries_.pop_back();
        const size_t n = entries_.size();
        if (n == 0) return;
        SearchEntry* const e = entries_.data();
        size_t hole = 0;
        for (size_t child = 1; child < n; child = 2 * hole + 1) {
            if (child + 1 < n && e[child + 1].rank < e[child].rank) ++child;
            e[hole] = e[child];
            hole = child;
        }
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (e[parent].rank < last.rank) break;
            e[hole] = e[parent];
            hole = parent;
        }
        e[hole] = last;
    }

private:
    std::vector<SearchEntry> entries_;
};

}  // namespace gml

// The open set of the grid route search: a binary min-heap of search nodes
// by priority in a growable array. Push moves a node up while its parent's
// priority is strictly greater; pop moves the hole at the root down through
// the child of smaller priority (the right one on a tie) until it has no
// children, then moves the former last node up from the hole. Ties between
// priorities are broken by nothing else, so the node order is exactly what
// these rules give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gml {

struct SearchNode {
    int32_t x = 0;         // column
    int32_t y = 0;         // row
    int32_t level = 0;     // cost so far
    int32_t priority = 0;  // level + heuristic
};

class SearchHeap {
public:
    bool Empty() const { return nodes_.empty(); }
    size_t Size() const { return nodes_.size(); }
    // The node of least priority; the heap must not be empty.
    const SearchNode& Top() const { return nodes_.front(); }
    void Clear() { nodes_.clear(); }

    void Push(const SearchNode& node)
    {
        nodes_.push_back(node);
        size_t hole = nodes_.size() - 1;
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (!(nodes_[parent].priority > node.priority)) break;
            nodes_[hole] = nodes_[parent];
            hole = parent;
        }
        nodes_[hole] = node;
    }

    // Removes the top; does nothing on an empty heap.
    void Pop()
    {
        if (nodes_.empty()) return;
        const SearchNode last = nodes_.back();
        nodes_.pop_back();
        const size_t n = nodes_.size();
        if (n == 0) return;
        size_t hole = 0;
        for (;;) {
            const size_t left = 2 * hole + 1;
            const size_t right = left + 1;
            if (right < n) {
                const size_t child = nodes_[right].priority <= nodes_[left].priority ? right : left;
                nodes_[hole] = nodes_[child];
                hole = child;
            } else {
                if (left < n) {
                    nodes_[hole] = nodes_[left];
                    hole = left;
                }
                break;
            }
        }
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (!(nodes_[parent].priority > last.priority)) break;
            nodes_[hole] = nodes_[parent];
            hole = parent;
        }
        nodes_[hole] = last;
    }

private:
    std::vector<SearchNode> nodes_;
};

}  // namespace gml

// The grid route search written the plain way, kept as the reference the
// grid's own search is compared with: A* over the cells in eight directions
// (10 straight, 14 diagonal, Chebyshev heuristic), the open set held in a
// pair of binary heaps. A cheaper entry for a cell that is already open
// replaces the old one by moving nodes between the two heaps: the nodes
// above the old entry go to the other heap, the old entry is dropped, the
// smaller heap is poured into the larger one in pop order, and the new node
// is pushed there. Ties between priorities are broken by nothing but the
// heap rules, so which of several equally short routes wins depends on
// every one of these moves.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"

namespace rk_test {

struct ReferenceNode {
    int32_t x = 0;
    int32_t y = 0;
    int32_t level = 0;
    int32_t priority = 0;
};

// Binary min-heap by priority: push moves the node up while its parent's
// priority is strictly greater; pop moves the hole at the root down through
// the child of smaller priority (the right one on a tie) until it has no
// children, then moves the former last node up from the hole.
class ReferenceHeap {
public:
    bool Empty() const { return nodes_.empty(); }
    size_t Size() const { return nodes_.size(); }
    const ReferenceNode& Top() const { return nodes_.front(); }
    void Clear() { nodes_.clear(); }

    void Push(const ReferenceNode& node)
    {
        nodes_.push_back(node);
        size_t hole = nodes_.size() - 1;
        while (hole > 0 && nodes_[(hole - 1) / 2].priority > node.priority) {
            nodes_[hole] = nodes_[(hole - 1) / 2];
            hole = (hole - 1) / 2;
        }
        nodes_[hole] = node;
    }

    void Pop()
    {
        if (nodes_.empty()) return;
        const ReferenceNode last = nodes_.back();
        nodes_.pop_back();
        const size_t n = nodes_.size();
        if (n == 0) return;
        size_t hole = 0;
        while (2 * hole + 1 < n) {
            const size_t left = 2 * hole + 1;
            const size_t right = left + 1;
            const size_t child = right < n && nodes_[right].priority <= nodes_[left].priority ? right : left;
            nodes_[hole] = nodes_[child];
            hole = child;
        }
        while (hole > 0 && nodes_[(hole - 1) / 2].priority > last.priority) {
            nodes_[hole] = nodes_[(hole - 1) / 2];
            hole = (hole - 1) / 2;
        }
        nodes_[hole] = last;
    }

private:
    std::vector<ReferenceNode> nodes_;
};

class ReferenceSearch {
public:
    // Searches the grid's cells the way the grid's own FindPath is meant to
    // and writes the route into the path the same way.
    bool FindPath(const gml::MotionGrid& grid, gml::Path& path, double xstart, double ystart, double xgoal,
                  double ygoal)
    {
        path.ClearPoints();
        const float halfWidth = static_cast<float>(grid.cellWidth) * 0.5f;
        const float halfHeight = static_cast<float>(grid.cellHeight) * 0.5f;
        const double sx = xstart - grid.left - halfWidth;
        const double sy = ystart - grid.top - halfHeight;
        const double gx = xgoal - grid.left - halfWidth;
        const double gy = ygoal - grid.top - halfHeight;
        closed_.assign(static_cast<size_t>(grid.CellCount()), 0);
        searched_ = false;
        if (sx < 0.0 || sx > static_cast<double>(grid.hcells) * grid.cellWidth || sy < 0.0 ||
            sy > static_cast<double>(grid.vcells) * grid.cellHeight)
            return false;
        const int32_t start = grid.CellIndex(sx, sy);
        if (start < 0 || start >= grid.CellCount()) return false;
        const int32_t goal = grid.CellIndex(gx + 1.0, gy + 1.0);
        if (goal < 0) return false;
        hcells_ = grid.hcells;
        vcells_ = grid.vcells;
        goalColumn_ = goal % hcells_;
        goalRow_ = goal / hcells_;
        searched_ = true;
        open_.assign(closed_.size(), 0);
        direction_.assign(closed_.size(), 0);
        heaps_[0].Clear();
        heaps_[1].Clear();
        current_ = 0;

        ReferenceNode first{start % hcells_, start / hcells_, 0, 0};
        first.priority = Heuristic(first.x, first.y);
        heaps_[0].Push(first);
        open_[static_cast<size_t>(start)] = first.priority;
        while (!heaps_[current_].Empty()) {
            const ReferenceNode node = heaps_[current_].Top();
            heaps_[current_].Pop();
            const size_t here = Index(node.x, node.y);
            open_[here] = 0;
            closed_[here] = 1;
            if (node.x == goalColumn_ && node.y == goalRow_) {
                BuildRoute(grid, path, start, xstart, ystart, xgoal, ygoal);
                return true;
            }
            for (int32_t d = 0; d < 8; ++d) {
                const gml::MotionGrid::Direction& step = gml::MotionGrid::kDirections[d];
                const int32_t nx = node.x + step.dx;
                const int32_t ny = node.y + step.dy;
                if (nx < 0 || nx >= hcells_ || ny < 0 || ny >= vcells_) continue;
                const size_t there = Index(nx, ny);
                if (grid.Cell(nx, ny) == 1 || closed_[there]) continue;
                ReferenceNode next{nx, ny, Saturate(int64_t{node.level} + step.cost), 0};
                next.priority = Saturate(int64_t{next.level} + Heuristic(nx, ny));
                if (open_[there] == 0) {
                    open_[there] = next.priority;
                    heaps_[current_].Push(next);
                    direction_[there] = (d + 4) % 8;
                } else if (open_[there] > next.priority) {
                    open_[there] = next.priority;
                    direction_[there] = (d + 4) % 8;
                    Replace(next);
                }
            }
        }
        return false;
    }

    // Whether the last call got past the start and goal checks and searched.
    bool Searched() const { return searched_; }
    // 1 when the last search expanded the cell.
    uint8_t Expanded(int32_t column, int32_t row) const { return closed_[Index(column, row)]; }

private:
    static int32_t Saturate(int64_t value)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    }

    size_t Index(int32_t column, int32_t row) const { return static_cast<size_t>(row) * hcells_ + column; }

    int32_t Heuristic(int32_t x, int32_t y) const
    {
        const float dx = std::fabs(static_cast<float>(int64_t{goalColumn_} - x));
        const float dy = std::fabs(static_cast<float>(int64_t{goalRow_} - y));
        return Saturate(static_cast<int64_t>(dx >= dy ? dx : dy) * 10);
    }

    void Replace(const ReferenceNode& node)
    {
        ReferenceHeap* current = &heaps_[current_];
        ReferenceHeap* other = &heaps_[1 - current_];
        while (!current->Empty() && !(current->Top().x == node.x && current->Top().y == node.y)) {
            other->Push(current->Top());
            current->Pop();
        }
        current->Pop();
        if (current->Size() > other->Size()) current_ = 1 - current_;
        current = &heaps_[current_];
        other = &heaps_[1 - current_];
        while (!current->Empty()) {
            other->Push(current->Top());
            current->Pop();
        }
        current_ = 1 - current_;
        heaps_[current_].Push(node);
    }

    void BuildRoute(const gml::MotionGrid& grid, gml::Path& path, int32_t start, double xstart, double ystart,
                    double xgoal, double ygoal) const
    {
        path.AddPoint(xgoal, ygoal, 1.0);
        int32_t column = goalColumn_;
        int32_t row = goalRow_;
        while (static_cast<int32_t>(Index(column, row)) != start) {
            const int64_t cx = int64_t{column} * grid.cellWidth + grid.cellWidth / 2 + grid.left;
            const int64_t cy = int64_t{row} * grid.cellHeight + grid.cellHeight / 2 + grid.top;
            path.AddPoint(static_cast<double>(cx), static_cast<double>(cy), 1.0);
            const gml::MotionGrid::Direction& step = gml::MotionGrid::kDirections[direction_[Index(column, row)]];
            column += step.dx;
            row += step.dy;
        }
        path.AddPoint(xstart, ystart, 1.0);
        path.Prepare();
    }

    std::vector<uint8_t> closed_;
    std::vector<int32_t> open_;
    std::vector<int32_t> direction_;
    ReferenceHeap heaps_[2];
    int32_t current_ = 0;
    bool searched_ = false;
    int32_t hcells_ = 0;
    int32_t vcells_ = 0;
    int32_t goalColumn_ = 0;
    int32_t goalRow_ = 0;
};

}  // namespace rk_test

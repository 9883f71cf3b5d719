#include "runekiln/lib/grids/MotionGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/paths/Path.h"

namespace gml {

namespace {

// Costs and priorities stay int32; sums that would leave that range (only
// possible for routes across hundreds of millions of cells, or goals far
// outside the grid) stop at its top instead of overflowing.
int32_t saturate(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

bool fits_int32(double value) { return value >= -2147483648.0 && value <= 2147483647.0; }

// The distance from a column (or row) to the goal's, as a float.
float axis_distance(int32_t goal, int32_t at) { return std::fabs(static_cast<float>(static_cast<int64_t>(goal) - at)); }

// The estimate of the cost left from the distances along the two axes: the
// larger one (compared as floats), truncated, times 10.
int32_t cost_estimate(float across, float down)
{
    return saturate(static_cast<int64_t>(across >= down ? across : down) * 10);
}

}  // namespace

void MotionGrid::Reset(int32_t newId)
{
    FreeArrays();
    id = newId;
}

void MotionGrid::FreeArrays()
{
    std::vector<uint8_t>().swap(cells_);
    std::vector<uint8_t>().swap(state_);
    std::vector<int32_t>().swap(open_);
    std::vector<int32_t>().swap(direction_);
}

bool MotionGrid::Allocate(int32_t columns, int32_t rows)
{
    FreeArrays();
    const int64_t count = static_cast<int64_t>(std::max(columns, 0)) * std::max(rows, 0);
    if (count > kMaxCells) {
        hcells = 0;
        vcells = 0;
        return false;
    }
    hcells = std::max(columns, 0);
    vcells = std::max(rows, 0);
    const size_t n = static_cast<size_t>(count);
    cells_.assign(n, 0);
    state_.assign(n, kUnexpanded);
    open_.assign(n, 0);
    direction_.assign(n, 0);
    return true;
}

void MotionGrid::ComputeInverses()
{
    // A zero size gives an infinite inverse (no cell is ever addressed).
    invCellWidth = cellWidth != 0 ? 1.0f / static_cast<float>(cellWidth) : std::numeric_limits<float>::infinity();
    invCellHeight = cellHeight != 0 ? 1.0f / static_cast<float>(cellHeight) : std::numeric_limits<float>::infinity();
}

bool MotionGrid::Create(int32_t gridLeft, int32_t gridTop, int32_t columns, int32_t rows, int32_t width, int32_t height)
{
    left = gridLeft;
    top = gridTop;
    cellWidth = width;
    cellHeight = height;
    ComputeInverses();
    return Allocate(columns, rows);
}

int32_t MotionGrid::CellIndex(double x, double y) const
{
    if (x >= static_cast<double>(cellWidth) * hcells || y >= static_cast<double>(cellHeight) * vcells) return -1;
    const double column = std::trunc(x * static_cast<double>(invCellWidth));
    const double row = std::trunc(y * static_cast<double>(invCellHeight));
    if (!fits_int32(column) || !fits_int32(row)) return -1;
    const int64_t index = static_cast<int64_t>(hcells) * static_cast<int64_t>(row) + static_cast<int64_t>(column);
    if (index < INT32_MIN || index > INT32_MAX) return -1;
    return static_cast<int32_t>(index);
}

uint8_t MotionGrid::Cell(int32_t column, int32_t row) const
{
    if (column < 0 || column >= hcells || row < 0 || row >= vcells) return 0;
    return cells_[static_cast<size_t>(row) * hcells + column];
}

void MotionGrid::SetCell(int32_t column, int32_t row, uint8_t value)
{
    if (column < 0 || column >= hcells || row < 0 || row >= vcells) return;
    cells_[static_cast<size_t>(row) * hcells + column] = value;
}

uint8_t MotionGrid::Expanded(int32_t column, int32_t row) const
{
    if (column < 0 || column >= hcells || row < 0 || row >= vcells) return 0;
    return state_[static_cast<size_t>(row) * hcells + column] == kExpanded ? 1 : 0;
}

void MotionGrid::ClearCells() { std::fill(cells_.begin(), cells_.end(), 0); }

// A* with one open set (SearchQueue.h). A cell reached more cheaply while it
// is open gets a new entry; the old one stays behind and is skipped when it
// comes out.
//
// Cells of equal priority come out in a fixed order: the one whose entry was
// made last first. That is not the order of the classic two-heap search, in
// which a cheaper entry for an open cell moves the open set from one heap
// to the other: afterwards the open set lies in the order the old heap would
// have given it back, and where an equal-priority cell sits in that layout
// decides when it comes out. Keeping that order means ordering the whole
// open set again for every such entry; on open ground that happens about
// once per expanded cell with some two hundred cells open, which is the very
// cost this search avoids. A rank given to a cell when it enters cannot
// stand in for it either: a binary heap hands equal entries back in an
// order that depends on later pushes (of four equal entries a, b, c, d, c
// comes out before b when d was pushed before the first pop, after b when
// it was pushed after it). Routes keep their least cost, and on one grid a
// search comes out the same every time.
bool MotionGrid::FindPath(Path& path, double xstart, double ystart, double xgoal, double ygoal)
{
    path.ClearPoints();
    const float halfWidth = static_cast<float>(cellWidth) * 0.5f;
    const float halfHeight = static_cast<float>(cellHeight) * 0.5f;
    const double sx = xstart - left - halfWidth;
    const double sy = ystart - top - halfHeight;
    const double gx = xgoal - left - halfWidth;
    const double gy = ygoal - top - halfHeight;
    if (sx < 0.0 || sx > static_cast<double>(hcells) * cellWidth || sy < 0.0 ||
        sy > static_cast<double>(vcells) * cellHeight)
        return false;

    const int64_t cellCount = static_cast<int64_t>(cells_.size());
    const int32_t start = CellIndex(sx, sy);
    // A start cell beyond the arrays (the float inverse can round a point
    // just inside the last row onto the next) is treated like one outside.
    if (start < 0 || start >= cellCount) return false;
    const int32_t goal = CellIndex(gx + 1.0, gy + 1.0);
    if (goal < 0) return false;
    goalColumn_ = goal % hcells;
    goalRow_ = goal / hcells;

    // Every cell's state for this search: forbidden cells as they are, the
    // others unexpanded; and no cell open. The parent directions need no
    // clearing: the route only reads those of cells this search opened.
    const int32_t columns = hcells;
    const int32_t rows = vcells;
    const uint8_t* const cells = cells_.data();
    uint8_t* const state = state_.data();
    for (size_t i = 0; i < cells_.size(); ++i) state[i] = cells[i] == 1 ? kForbidden : kUnexpanded;
    std::fill(open_.begin(), open_.end(), 0);
    openSet_.Clear();

    // Where every cost of this search fits in int32 and every distance to
    // the goal is exact as a float (all but huge grids and goals far outside
    // them), the costs are plain integer sums: the same numbers the
    // saturating float arithmetic gives there, in fewer instructions.
    const int64_t farthest = std::max(
        {std::abs(static_cast<int64_t>(goalColumn_) + 1), std::abs(static_cast<int64_t>(goalColumn_) - columns),
         std::abs(static_cast<int64_t>(goalRow_) + 1), std::abs(static_cast<int64_t>(goalRow_) - rows)});
    const bool exact = farthest < (int64_t{1} << 24) && 14 * cellCount + 10 * farthest + 14 < INT32_MAX;
    const bool found = exact ? Search<true>(start) : Search<false>(start);
    if (found) BuildRoute(path, start, xstart, ystart, xgoal, ygoal);
    return found;
}

// The search proper from the start cell, the arrays set up; true when it
// expanded the goal cell. With kExact the costs are plain integer sums (see
// FindPath), otherwise the distances are floats and sums stop at int32's
// top.
template <bool kExact>
bool MotionGrid::Search(int32_t start)
{
    const int32_t columns = hcells;
    const int32_t rows = vcells;
    uint8_t* const state = state_.data();
    int32_t* const open = open_.data();
    int32_t* const direction = direction_.data();

    // The estimate from the distances along the two axes.
    auto estimate = [](int32_t across, int32_t down, float acrossF, float downF) {
        if constexpr (kExact) {
            return (across >= down ? across : down) * 10;
        } else {
            return cost_estimate(acrossF, downF);
        }
    };
    auto add = [](int32_t a, int32_t b) {
        if constexpr (kExact) {
            return a + b;
        } else {
            return saturate(static_cast<int64_t>(a) + b);
        }
    };

    uint32_t sequence = 0;
    const int32_t firstPriority =
        cost_estimate(axis_distance(goalColumn_, start % columns), axis_distance(goalRow_, start / columns));
    openSet_.Push(SearchEntry::Make(start, 0, firstPriority, sequence++));
    open[start] = firstPriority;

    while (!openSet_.Empty()) {
        const SearchEntry entry = openSet_.Pop();
        const int32_t here = entry.cell;
        if (state[here] == kExpanded || open[here] != entry.Priority()) continue;
        open[here] = 0;
        state[here] = kExpanded;
        const int32_t y = here / columns;
        const int32_t x = here - y * columns;
        if (x == goalColumn_ && y == goalRow_) return true;
        // Distances to the goal along each axis from the columns x - 1 to
        // x + 1 and the rows y - 1 to y + 1.
        int32_t across[3] = {};
        int32_t down[3] = {};
        float acrossF[3] = {};
        float downF[3] = {};
        for (int32_t i = 0; i < 3; ++i) {
            if constexpr (kExact) {
                across[i] = std::abs(goalColumn_ - (x + i - 1));
                down[i] = std::abs(goalRow_ - (y + i - 1));
            } else {
                acrossF[i] = axis_distance(goalColumn_, x + i - 1);
                downF[i] = axis_distance(goalRow_, y + i - 1);
            }
        }
        // The neighbours whose entry takes over (not open yet, or open at a
        // higher priority), gathered in direction order without a branch
        // per neighbour (whether a neighbour is free is as good as random
        // on a cluttered grid), then opened in that order.
        int32_t taken[8];
        int32_t takenPriority[8];
        int32_t takenLevel[8];
        int32_t takenDirection[8];
        int32_t count = 0;
        const bool interior = x > 0 && y > 0 && x < columns - 1 && y < rows - 1;
        for (int32_t d = 0; d < 8; ++d) {
            const Direction& step = kDirections[d];
            const bool inside = interior || (static_cast<uint32_t>(x + step.dx) < static_cast<uint32_t>(columns) &&
                                             static_cast<uint32_t>(y + step.dy) < static_cast<uint32_t>(rows));
            // A neighbour off the grid reads the cell itself, expanded.
            const int32_t there = inside ? here + step.dy * columns + step.dx : here;
            const int32_t level = add(entry.level, step.cost);
            const int32_t priority =
                add(level, estimate(across[step.dx + 1], down[step.dy + 1], acrossF[step.dx + 1], downF[step.dy + 1]));
            const int32_t wasOpen = open[there];
            const bool takes = (state[there] == kUnexpanded) & ((wasOpen == 0) | (wasOpen > priority));
            taken[count] = there;
            takenPriority[count] = priority;
            takenLevel[count] = level;
            takenDirection[count] = (d + 4) % 8;
            count += takes ? 1 : 0;
        }
        for (int32_t i = 0; i < count; ++i) {
            const int32_t there = taken[i];
            open[there] = takenPriority[i];
            direction[there] = takenDirection[i];
            openSet_.Push(SearchEntry::Make(there, takenLevel[i], takenPriority[i], sequence++));
        }
    }
    return false;
}

void MotionGrid::BuildRoute(Path& path, int32_t startCell, double xstart, double ystart, double xgoal,
                            double ygoal) const
{
    path.AddPoint(xgoal, ygoal, 1.0);
    int32_t column = goalColumn_;
    int32_t row = goalRow_;
    // Every cell reached has a parent direction that leads back to the
    // start; the walk is bounded by the cell count all the same.
    for (size_t guard = 0; guard < cells_.size(); ++guard) {
        const size_t cell = static_cast<size_t>(row) * hcells + column;
        if (cell == static_cast<size_t>(startCell)) break;
        const int64_t cx = static_cast<int64_t>(column) * cellWidth + cellWidth / 2 + left;
        const int64_t cy = static_cast<int64_t>(row) * cellHeight + cellHeight / 2 + top;
        path.AddPoint(static_cast<double>(cx), static_cast<double>(cy), 1.0);
        const Direction& step = kDirections[direction_[cell] & 7];
        column += step.dx;
        row += step.dy;
    }
    path.AddPoint(xstart, ystart, 1.0);
    path.Prepare();
}

bool MotionGrid::Save(MemoryWriter& writer) const
{
    bool ok = writer.WriteI32(left) && writer.WriteI32(top) && writer.WriteI32(hcells) && writer.WriteI32(vcells) &&
              writer.WriteI32(cellWidth) && writer.WriteI32(cellHeight);
    if (ok && !cells_.empty()) ok = writer.Write(cells_.data(), static_cast<int32_t>(cells_.size()));
    return ok;
}

bool MotionGrid::Load(MemoryReader& reader)
{
    FreeArrays();
    hcells = 0;
    vcells = 0;
    int32_t fields[6] = {};
    for (int32_t& field : fields)
        if (!reader.ReadI32(field)) return false;
    const int32_t columns = fields[2];
    const int32_t rows = fields[3];
    if (columns < 0 || rows < 0) return false;
    const int64_t count = static_cast<int64_t>(columns) * rows;
    if (count > kMaxCells || count > reader.Remaining()) return false;
    left = fields[0];
    top = fields[1];
    cellWidth = fields[4];
    cellHeight = fields[5];
    if (!Allocate(columns, rows)) return false;
    ComputeInverses();
    if (count > 0 && !reader.Read(cells_.data(), static_cast<int32_t>(count))) {
        FreeArrays();
        hcells = 0;
        vcells = 0;
        return false;
    }
    return true;
}

}  // namespace gml

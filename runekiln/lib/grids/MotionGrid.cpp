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
    std::vector<int32_t>().swap(marks_);
    std::vector<uint8_t>().swap(direction_);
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
    if (n == 0) return true;
    // The border is set here and never written; each search sets the cells'
    // places.
    const size_t places = static_cast<size_t>(vcells + 2) * static_cast<size_t>(Stride()) + 1;
    marks_.assign(places, kBlocked);
    direction_.assign(places, 0);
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
    return marks_[static_cast<size_t>(Place(column, row))] == kExpanded ? 1 : 0;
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

    // Where every cost of this search fits in int32 and every distance to
    // the goal is exact as a float (all but huge grids and goals far outside
    // them), the costs are plain integer sums: the same numbers the
    // saturating float arithmetic gives there, in fewer instructions.
    const int32_t columns = hcells;
    const int32_t rows = vcells;
    const int64_t farthest = std::max(
        {std::abs(static_cast<int64_t>(goalColumn_) + 1), std::abs(static_cast<int64_t>(goalColumn_) - columns),
         std::abs(static_cast<int64_t>(goalRow_) + 1), std::abs(static_cast<int64_t>(goalRow_) - rows)});
    const bool exact = farthest < (int64_t{1} << 24) && 14 * cellCount + 10 * farthest + 14 < INT32_MAX;

    // Every cell's mark for this search: forbidden cells blocked, the
    // others not open. The parent directions need no clearing: the route
    // only reads those of cells this search opened.
    const int32_t notOpen = exact ? kNotOpenExact : kNotOpen;
    const uint8_t* cells = cells_.data();
    for (int32_t r = 0; r < rows; ++r, cells += columns) {
        int32_t* const marks = marks_.data() + Place(0, r);
        for (int32_t c = 0; c < columns; ++c) marks[c] = cells[c] == 1 ? kBlocked : notOpen;
    }
    openSet_.Clear();
    const int32_t startPlace = Place(start % columns, start / columns);
    const bool found = exact ? Search<true>(startPlace) : Search<false>(startPlace);
    if (found) BuildRoute(path, start, xstart, ystart, xgoal, ygoal);
    return found;
}

// The search proper from the start cell's place, the marks set up; true
// when it expanded the goal cell. With kExact the costs are plain integer
// sums (see FindPath) and an open place is marked with its cost so far:
// between two entries for one cell the estimate is the same, so the costs
// order them as the priorities would, and a priority is worked out only for
// an entry that is made. Otherwise the distances are floats, sums stop at
// int32's top and the marks are the priorities (two costs can saturate to
// one priority).
template <bool kExact>
bool MotionGrid::Search(int32_t start)
{
    const int32_t stride = Stride();
    int32_t* const marks = marks_.data();
    uint8_t* const direction = direction_.data();
    // The goal's place; none (a place no search reaches) for a goal row
    // below the grid.
    const int32_t goal = goalRow_ < vcells ? Place(goalColumn_, goalRow_) : -1;
    int32_t offset[8];
    for (int32_t d = 0; d < 8; ++d) offset[d] = kDirections[d].dy * stride + kDirections[d].dx;

    auto add = [](int32_t a, int32_t b) {
        if constexpr (kExact) {
            return a + b;
        } else {
            return saturate(static_cast<int64_t>(a) + b);
        }
    };
    // The column and row of a cell's place.
    auto cell_of = [stride](int32_t place, int32_t& x, int32_t& y) {
        y = place / stride - 1;
        x = place - (y + 1) * stride - 1;
    };

    uint32_t sequence = 0;
    int32_t startX, startY;
    cell_of(start, startX, startY);
    const int32_t firstPriority = cost_estimate(axis_distance(goalColumn_, startX), axis_distance(goalRow_, startY));
    openSet_.Push(SearchEntry::Make(start, 0, firstPriority, sequence++));
    marks[start] = kExact ? 0 : firstPriority;

    while (!openSet_.Empty()) {
        const SearchEntry entry = openSet_.Pop();
        const int32_t here = entry.cell;
        // A stale entry (the cell expanded, or reached more cheaply since).
        if (marks[here] != (kExact ? entry.level : entry.Priority())) continue;
        marks[here] = kExpanded;
        if (here == goal) return true;
        // The neighbours whose entry takes over (not open yet, or open with
        // a higher key), gathered in direction order without a branch per
        // neighbour (whether a neighbour is free is as good as random on a
        // cluttered grid), then opened in that order. Blocked and expanded
        // marks are below every key.
        int32_t taken[8];
        int32_t takenKey[8];
        int32_t count = 0;
        int32_t x = 0, y = 0;
        // Distances to the goal along each axis from the columns x - 1 to
        // x + 1 and the rows y - 1 to y + 1 (for the priorities of the
        // saturating search).
        float acrossF[3] = {};
        float downF[3] = {};
        if constexpr (!kExact) {
            cell_of(here, x, y);
            for (int32_t i = 0; i < 3; ++i) {
                acrossF[i] = axis_distance(goalColumn_, x + i - 1);
                downF[i] = axis_distance(goalRow_, y + i - 1);
            }
        }
        for (int32_t d = 0; d < 8; ++d) {
            const Direction& step = kDirections[d];
            const int32_t level = add(entry.level, step.cost);
            int32_t key = level;
            if constexpr (!kExact) key = add(level, cost_estimate(acrossF[step.dx + 1], downF[step.dy + 1]));
            const int32_t mark = marks[here + offset[d]];
            bool takes = mark > key;
            if constexpr (!kExact) takes |= mark == kNotOpen;
            taken[count] = d;
            if constexpr (!kExact) takenKey[count] = key;
            count += takes ? 1 : 0;
        }
        if (count == 0) continue;
        if constexpr (kExact) cell_of(here, x, y);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t d = taken[i];
            const Direction& step = kDirections[d];
            const int32_t there = here + offset[d];
            const int32_t key = kExact ? entry.level + step.cost : takenKey[i];
            marks[there] = key;
            direction[there] = static_cast<uint8_t>((d + 4) & 7);
            int32_t level = key;
            int32_t priority = key;
            if constexpr (kExact) {
                const int32_t across = std::abs(goalColumn_ - (x + step.dx));
                const int32_t down = std::abs(goalRow_ - (y + step.dy));
                priority = key + (across >= down ? across : down) * 10;
            } else {
                level = add(entry.level, step.cost);
            }
            openSet_.Push(SearchEntry::Make(there, level, priority, sequence++));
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
        const Direction& step = kDirections[direction_[static_cast<size_t>(Place(column, row))] & 7];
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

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
int32_t saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool fits_int32(double value) { return value >= -2147483648.0 && value <= 2147483647.0; }

}  // namespace

void MotionGrid::Reset(int32_t newId)
{
    FreeArrays();
    id = newId;
}

void MotionGrid::FreeArrays()
{
    std::vector<uint8_t>().swap(cells_);
    std::vector<uint8_t>().swap(closed_);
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
    closed_.assign(n, 0);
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

bool MotionGrid::Create(int32_t gridLeft, int32_t gridTop, int32_t columns, int32_t rows, int32_t width,
                        int32_t height)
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
    return closed_[static_cast<size_t>(row) * hcells + column];
}

void MotionGrid::ClearCells() { std::fill(cells_.begin(), cells_.end(), 0); }

int32_t MotionGrid::Heuristic(int32_t x, int32_t y) const
{
    const float dx = std::fabs(static_cast<float>(static_cast<int64_t>(goalColumn_) - x));
    const float dy = std::fabs(static_cast<float>(static_cast<int64_t>(goalRow_) - y));
    const float larger = dx >= dy ? dx : dy;
    return saturate(static_cast<int64_t>(larger) * 10);
}

// Replaces the open entry of the node's cell by the cheaper node: entries
// above it move to the other heap, the old entry is dropped, then the
// smaller heap is poured into the larger, which becomes current and takes
// the new node.
void MotionGrid::ReplaceOpenNode(const SearchNode& node)
{
    SearchHeap& current = heaps_[current_];
    SearchHeap& other = heaps_[1 - current_];
    while (!current.Empty() && !(current.Top().x == node.x && current.Top().y == node.y)) {
        other.Push(current.Top());
        current.Pop();
    }
    current.Pop();
    if (current.Size() > other.Size()) current_ = 1 - current_;
    SearchHeap& from = heaps_[current_];
    SearchHeap& to = heaps_[1 - current_];
    while (!from.Empty()) {
        to.Push(from.Top());
        from.Pop();
    }
    current_ = 1 - current_;
    heaps_[current_].Push(node);
}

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
    const int32_t startColumn = start % hcells;
    const int32_t startRow = start / hcells;
    goalColumn_ = goal % hcells;
    goalRow_ = goal / hcells;

    std::fill(closed_.begin(), closed_.end(), 0);
    std::fill(open_.begin(), open_.end(), 0);
    std::fill(direction_.begin(), direction_.end(), 0);
    heaps_[0].Clear();
    heaps_[1].Clear();
    current_ = 0;

    SearchNode first{startColumn, startRow, 0, 0};
    first.priority = Heuristic(startColumn, startRow);
    heaps_[0].Push(first);
    open_[start] = first.priority;

    while (!heaps_[current_].Empty()) {
        const SearchNode node = heaps_[current_].Top();
        heaps_[current_].Pop();
        const size_t here = static_cast<size_t>(node.y) * hcells + node.x;
        open_[here] = 0;
        closed_[here] = 1;
        if (node.x == goalColumn_ && node.y == goalRow_) {
            BuildRoute(path, start, xstart, ystart, xgoal, ygoal);
            return true;
        }
        for (int32_t d = 0; d < 8; ++d) {
            const Direction& step = kDirections[d];
            const int32_t nx = node.x + step.dx;
            const int32_t ny = node.y + step.dy;
            if (nx < 0 || nx >= hcells || ny < 0 || ny >= vcells) continue;
            const size_t there = static_cast<size_t>(ny) * hcells + nx;
            if (cells_[there] == 1 || closed_[there]) continue;
            SearchNode next{nx, ny, saturate(static_cast<int64_t>(node.level) + step.cost), 0};
            next.priority = saturate(static_cast<int64_t>(next.level) + Heuristic(nx, ny));
            const int32_t back = (d + 4) % 8;
            if (open_[there] == 0) {
                open_[there] = next.priority;
                heaps_[current_].Push(next);
                direction_[there] = back;
            } else if (open_[there] > next.priority) {
                open_[there] = next.priority;
                direction_[there] = back;
                ReplaceOpenNode(next);
            }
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
    bool ok = writer.WriteI32(left) && writer.WriteI32(top) && writer.WriteI32(hcells) &&
              writer.WriteI32(vcells) && writer.WriteI32(cellWidth) && writer.WriteI32(cellHeight);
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

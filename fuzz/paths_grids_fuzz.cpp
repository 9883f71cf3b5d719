// Saved paths and motion grids, then what the game does with them. The first
// input byte chooses a path (even) or a grid (odd), the next bytes the
// choices below; the rest is the saved record. A record read whole is saved
// again to exactly the bytes it was read from. A path is then prepared
// (with the kind, precision and closed flag chosen) and sampled along its
// positions; a grid is searched between chosen cells and points, and every
// route found runs through the centres of free cells, one step at a time.
#include "FuzzSupport.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using fuzzsupport::Choices;

template <class Record>
void CheckSavedAgain(const Record& record, const Bytes& input, int32_t consumed)
{
    Bytes area(input.size() + 16);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    FUZZ_CHECK(record.Save(writer));
    FUZZ_CHECK(writer.Position() == consumed);
    FUZZ_CHECK(std::equal(area.begin(), area.begin() + consumed, input.begin()));
}

void CheckPath(Choices& choices)
{
    const uint8_t kind = choices.Byte();
    const uint8_t precision = choices.Byte();
    const double samples[] = {choices.F64(), choices.F64()};
    Bytes input(choices.RestData(), choices.RestData() + choices.RestSize());
    gml::MemoryBuffer buffer(input.data(), static_cast<int32_t>(input.size()));
    gml::MemoryReader reader(&buffer);
    gml::Path path;
    path.Reset(0);
    if (!path.Load(reader)) return;
    CheckSavedAgain(path, input, buffer.position);

    path.SetKind(kind & 1);
    path.SetPrecision(precision % 9);
    path.SetClosed((kind & 2) != 0);
    path.Prepare();
    volatile double sink = 0.0;
    for (double position : {0.0, 0.25, 0.5, 1.0, -0.5, 2.0, samples[0], samples[1]}) {
        const gml::PathCoordinates at = path.PositionToPoint(position);
        sink = sink + at.x + at.y;
    }
    for (int32_t n = -1; n <= path.Count(); ++n) sink = sink + path.GetPoint(n).x;
    gml::Path copy;
    copy.CopyFrom(path);
    FUZZ_CHECK(copy.Count() == path.Count());
}

// Every point of the route between its two ends is the centre of a free
// cell next to (or the same as) the previous one.
void CheckRoute(const gml::MotionGrid& grid, const gml::Path& route)
{
    FUZZ_CHECK(route.Count() >= 2);
    FUZZ_CHECK(route.Count() <= grid.CellCount() + 2);
    if (grid.cellWidth <= 0 || grid.cellHeight <= 0) return;
    const auto& points = route.Points();
    int64_t previousColumn = -1;
    int64_t previousRow = -1;
    for (auto it = std::next(points.begin()); it != std::prev(points.end()); ++it) {
        const double dx = it->x - grid.left - grid.cellWidth / 2;
        const double dy = it->y - grid.top - grid.cellHeight / 2;
        const int64_t column = static_cast<int64_t>(dx) / grid.cellWidth;
        const int64_t row = static_cast<int64_t>(dy) / grid.cellHeight;
        FUZZ_CHECK(static_cast<double>(column * grid.cellWidth) == dx);
        FUZZ_CHECK(static_cast<double>(row * grid.cellHeight) == dy);
        FUZZ_CHECK(column >= 0 && column < grid.hcells && row >= 0 && row < grid.vcells);
        FUZZ_CHECK(grid.Cell(static_cast<int32_t>(column), static_cast<int32_t>(row)) != 1);
        if (previousColumn >= 0) {
            FUZZ_CHECK(std::llabs(column - previousColumn) <= 1 && std::llabs(row - previousRow) <= 1);
        }
        previousColumn = column;
        previousRow = row;
    }
}

void CheckGrid(Choices& choices)
{
    uint32_t picks[8];
    for (uint32_t& pick : picks) pick = choices.U32();
    const double raw[] = {choices.F64(), choices.F64()};
    Bytes input(choices.RestData(), choices.RestData() + choices.RestSize());
    gml::MemoryBuffer buffer(input.data(), static_cast<int32_t>(input.size()));
    gml::MemoryReader reader(&buffer);
    gml::MotionGrid grid;
    grid.Reset(0);
    if (!grid.Load(reader)) {
        FUZZ_CHECK(grid.CellCount() == 0);
        return;
    }
    CheckSavedAgain(grid, input, buffer.position);
    FUZZ_CHECK(static_cast<int64_t>(grid.CellCount()) == static_cast<int64_t>(grid.hcells) * grid.vcells);
    if (grid.CellCount() == 0) return;

    // Centres of chosen cells, as the game asks for routes.
    auto centre = [&](uint32_t pick, double& x, double& y) {
        const int64_t column = pick % static_cast<uint32_t>(grid.hcells);
        const int64_t row = (pick / static_cast<uint32_t>(grid.hcells)) % static_cast<uint32_t>(grid.vcells);
        x = static_cast<double>(grid.left + column * grid.cellWidth + grid.cellWidth / 2);
        y = static_cast<double>(grid.top + row * grid.cellHeight + grid.cellHeight / 2);
    };
    gml::Path route;
    for (int i = 0; i < 8; i += 2) {
        double xs, ys, xg, yg;
        centre(picks[i], xs, ys);
        centre(picks[i + 1], xg, yg);
        if (grid.FindPath(route, xs, ys, xg, yg)) CheckRoute(grid, route);
        else FUZZ_CHECK(route.Count() == 0);
    }
    if (grid.FindPath(route, raw[0], raw[1], raw[1], raw[0])) CheckRoute(grid, route);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Choices choices(data, size);
    if ((choices.Byte() & 1) == 0) CheckPath(choices);
    else CheckGrid(choices);
    return 0;
}

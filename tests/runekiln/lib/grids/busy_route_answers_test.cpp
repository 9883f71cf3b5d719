// The exact routes of busy searches: large grids with many obstacles, rooms
// joined by doorways and a winding serpentine, where many routes tie for the
// least cost. Among equally cheap routes the search's own order of equal
// priorities picks one; a change that makes the search faster must still
// pick the same one, point for point, because scripts and saved games see
// the points. Each case keeps the number of points and a digest of every
// point's coordinates, with the first and the middle point spelled out so
// that a failure shows where the routes part.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"

// A namespace of its own: the folder's tests are compiled as one unit.
namespace busy_routes {
namespace {

using gml::MotionGrid;
using gml::Path;

constexpr int32_t kCell = 16;

double centre(int32_t cell) { return cell * kCell + kCell / 2; }

// A number from a cell and a seed, the same on every compiler (unlike the
// standard library's distributions).
uint32_t cell_hash(int32_t column, int32_t row, uint32_t seed)
{
    uint64_t v = (static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32 | static_cast<uint32_t>(row)) ^
                 (static_cast<uint64_t>(seed) * 0x9e3779b97f4a7c15ull);
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdull;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ull;
    v ^= v >> 33;
    return static_cast<uint32_t>(v);
}

// percent of the cells forbidden, the two corners kept free.
void scatter(MotionGrid& grid, uint32_t percent, uint32_t seed)
{
    for (int32_t r = 0; r < grid.vcells; ++r)
        for (int32_t c = 0; c < grid.hcells; ++c) grid.SetCell(c, r, cell_hash(c, r, seed) % 100 < percent ? 1 : 0);
    grid.SetCell(0, 0, 0);
    grid.SetCell(grid.hcells - 1, grid.vcells - 1, 0);
}

// 3 x 3 rooms inside an outer wall, each wall between neighbours with a
// doorway three cells wide in its middle.
void rooms(MotionGrid& grid, uint32_t, uint32_t)
{
    const int32_t w = grid.hcells, h = grid.vcells;
    const int32_t walls_x[] = {0, w / 3, 2 * w / 3, w - 1};
    const int32_t walls_y[] = {0, h / 3, 2 * h / 3, h - 1};
    for (int32_t x : walls_x)
        for (int32_t r = 0; r < h; ++r) grid.SetCell(x, r, 1);
    for (int32_t y : walls_y)
        for (int32_t c = 0; c < w; ++c) grid.SetCell(c, y, 1);
    for (int32_t i = 1; i <= 2; ++i)
        for (int32_t room = 0; room < 3; ++room)
            for (int32_t d = -1; d <= 1; ++d) {
                grid.SetCell(walls_x[i], (walls_y[room] + walls_y[room + 1]) / 2 + d, 0);
                grid.SetCell((walls_x[room] + walls_x[room + 1]) / 2 + d, walls_y[i], 0);
            }
}

// Walls every fourth column with a gap at alternating ends, and a few
// obstacles between them.
void serpentine(MotionGrid& grid, uint32_t percent, uint32_t seed)
{
    scatter(grid, percent, seed);
    for (int32_t c = 3; c < grid.hcells; c += 4)
        for (int32_t r = 0; r < grid.vcells; ++r) grid.SetCell(c, r, 1);
    for (int32_t c = 3, i = 0; c < grid.hcells; c += 4, ++i) grid.SetCell(c, i % 2 == 0 ? grid.vcells - 1 : 0, 0);
}

struct Route {
    const char* name;
    int32_t columns, rows;
    void (*fill)(MotionGrid&, uint32_t, uint32_t);
    uint32_t percent, seed;
    int32_t fromColumn, fromRow, toColumn, toRow;
    // The answer: the number of points, the digest of all of them and the
    // middle point.
    int32_t points;
    uint64_t digest;
    double middleX, middleY;
};

uint64_t digest_of(const Path& path)
{
    uint64_t h = 1469598103934665603ull;
    for (int32_t i = 0; i < path.Count(); ++i) {
        const gml::PathCoordinates p = path.GetPoint(i);
        for (double v : {p.x, p.y}) {
            h ^= static_cast<uint64_t>(static_cast<int64_t>(v * 4.0));
            h *= 1099511628211ull;
        }
    }
    return h;
}

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

class BusyRoute : public ::testing::TestWithParam<Route> {};

TEST_P(BusyRoute, TakesTheSameCellsEverySearch)
{
    const Route& route = GetParam();
    MotionGrid grid;
    grid.Create(0, 0, route.columns, route.rows, kCell, kCell);
    route.fill(grid, route.percent, route.seed);
    Path path;
    ASSERT_TRUE(grid.FindPath(path, centre(route.fromColumn), centre(route.fromRow), centre(route.toColumn),
                              centre(route.toRow)));
    const gml::PathCoordinates middle = path.GetPoint(path.Count() / 2);
    EXPECT_EQ(path.Count(), route.points);
    EXPECT_EQ(middle.x, route.middleX);
    EXPECT_EQ(middle.y, route.middleY);
    EXPECT_EQ(digest_of(path), route.digest)
        << "this search's answer: " << path.Count() << " points, digest 0x" << std::hex << digest_of(path) << std::dec
        << ", middle point (" << middle.x << ", " << middle.y << ")";
    // A second search on the same grid, after one the other way round, takes
    // the same route.
    Path back, again;
    grid.FindPath(back, centre(route.toColumn), centre(route.toRow), centre(route.fromColumn), centre(route.fromRow));
    grid.FindPath(again, centre(route.fromColumn), centre(route.fromRow), centre(route.toColumn), centre(route.toRow));
    EXPECT_EQ(digest_of(again), digest_of(path));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, BusyRoute,
    ::testing::Values(
        Route{"OpenGroundCornerToCorner", 100, 100, scatter, 0, 1, 0, 0, 99, 99, 101, 0xf4bb4f6a5dc0db1bull, 808, 808},
        Route{"ScatteredFifthCornerToCorner", 100, 100, scatter, 20, 7, 0, 0, 99, 99, 108, 0xf9b8269286791fe3ull, 792,
              824},
        Route{"ScatteredThirdCornerToCorner", 100, 100, scatter, 35, 42, 0, 0, 99, 99, 120, 0xbbac94d2db244383ull, 872,
              712},
        Route{"ScatteredThirdAcross", 100, 100, scatter, 35, 9, 99, 0, 0, 99, 116, 0x600b6896a9f7d5a3ull, 824, 792},
        Route{"ScatteredThirdWide", 160, 60, scatter, 30, 12, 0, 0, 159, 59, 163, 0x7de93796a7ca06ebull, 1288, 488},
        Route{"RoomsCornerToCorner", 100, 75, rooms, 0, 0, 1, 1, 98, 73, 105, 0xb67c40b13c5711bbull, 856, 456},
        Route{"RoomsNextDoor", 100, 75, rooms, 0, 0, 1, 1, 65, 24, 66, 0x35150e7a1602ce33ull, 536, 184},
        Route{"SerpentineWithObstacles", 100, 100, serpentine, 4, 5, 0, 0, 99, 99, 2477, 0xe65c9581ab4ea11bull, 792,
              808}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace busy_routes

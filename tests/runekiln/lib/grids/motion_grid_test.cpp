// Motion grids: cell addressing, the route search on maps drawn as text, and
// the grid's saved record.
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/handles/HandlePool.h"
#include "runekiln/lib/paths/Path.h"

namespace {

using gml::MotionGrid;
using gml::Path;

constexpr int32_t kCell = 16;
// Neither offset is zero and the two differ, so a search that forgot the origin or mixed up the
// axes would give other points than the tests expect.
constexpr int32_t kLeft = 32;  // a grid away from the room's corner
constexpr int32_t kTop = 48;

struct Cell {
    int32_t column;
    int32_t row;
    // Equality lets the random-map test compare the last cell it reached with the goal cell.
    bool operator==(const Cell&) const = default;
};

// Halving an even cell size in integers loses nothing. Column 0 has its centre at 32 + 8 = 40 and
// row 0 at 48 + 8 = 56; there is no range check, so column -1 gives 24.
double centre_x(int32_t column) { return kLeft + column * kCell + kCell / 2; }
double centre_y(int32_t row) { return kTop + row * kCell + kCell / 2; }

// A grid drawn as text, one string per row: '.' free, '#' forbidden,
// 'S' start, 'G' goal, 's' / 'g' start / goal on a forbidden cell, 'B' start
// and goal on the same free cell.
struct Map {
    MotionGrid grid;
    // Both cells stay at -1 when the drawing has no start or goal letter. Such a map serves tests
    // that call the grid with points of their own; Search needs both letters.
    Cell start{-1, -1};
    Cell goal{-1, -1};

    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter than the first.
    explicit Map(const std::vector<std::string>& rows)
    {
        const int32_t columns = static_cast<int32_t>(rows.front().size());
        grid.Create(kLeft, kTop, columns, static_cast<int32_t>(rows.size()), kCell, kCell);
        for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r) {
            for (int32_t c = 0; c < columns; ++c) {
                const char ch = rows[r][c];
                // A letter can do two jobs: 's' both forbids its cell and marks the start. Value 1
                // is the one that blocks; cells drawn with other letters keep what Create gave
                // them.
                if (ch == '#' || ch == 's' || ch == 'g') grid.SetCell(c, r, 1);
                if (ch == 'S' || ch == 's' || ch == 'B') start = {c, r};
                if (ch == 'G' || ch == 'g' || ch == 'B') goal = {c, r};
            }
        }
    }

    // Searches between the exact centres of the start and goal cells. The overloads of position
    // that matter at cell borders are tested with hand-written points instead.
    bool Search(Path& path)
    {
        return grid.FindPath(path, centre_x(start.column), centre_y(start.row), centre_x(goal.column),
                             centre_y(goal.row));
    }
};

// Keeps the coordinates alone, so that a whole route can be compared with one EXPECT_EQ and a
// mismatch prints every point. Speed has to be checked separately.
std::vector<std::pair<double, double>> points(const Path& path)
{
    std::vector<std::pair<double, double>> out;
    for (const gml::PathPoint& p : path.Points()) out.emplace_back(p.x, p.y);
    return out;
}

// When found is false the route is left empty, since the test then stops after checking that the
// path is empty.
struct RouteCase {
    const char* name;
    std::vector<std::string> rows;
    bool found;
    std::vector<Cell> route;  // cells after the start cell, up to the goal cell
};

class GridRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(GridRoute, SearchYieldsTheseCells)
{
    const RouteCase& c = GetParam();
    Map map(c.rows);
    Path path;
    // The stray point makes the check meaningful in both outcomes: a search that fails must also
    // leave the path empty, not merely add nothing to it.
    path.AddPoint(999, 999, 1);  // cleared by every search
    ASSERT_EQ(map.Search(path), c.found);
    if (!c.found) {
        EXPECT_EQ(path.Count(), 0);
        return;
    }
    std::vector<std::pair<double, double>> expected;
    // A path holds the given start point, the centre of each cell entered, then the given goal
    // point. Because the map searches from centre to centre, the goal's centre stands there twice:
    // "S...G" gives 1 + 4 + 1 = 6 points.
    expected.emplace_back(centre_x(map.start.column), centre_y(map.start.row));
    for (const Cell& cell : c.route) expected.emplace_back(centre_x(cell.column), centre_y(cell.row));
    expected.emplace_back(centre_x(map.goal.column), centre_y(map.goal.row));
    EXPECT_EQ(points(path), expected);
    for (const gml::PathPoint& p : path.Points()) EXPECT_EQ(p.speed, 1.0);
    EXPECT_GT(path.total, 0.0);
}

// The last argument turns each case name into part of the test's name, so names must be unique and
// use letters and digits without spaces. The expected cells fix the choice among ties too: a
// change in the order of neighbours or of equal priorities can fail these cases though the routes
// stay equally cheap.
INSTANTIATE_TEST_SUITE_P(
    Maps, GridRoute,
    ::testing::Values(RouteCase{"StraightCorridor", {"S...G"}, true, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
                      RouteCase{"DiagonalBetweenTwoForbiddenNeighbours", {"S#", "#G"}, true, {{1, 1}}},
                      RouteCase{"WindingThroughGaps",
                                {"S#...", ".#.#.", "...#G"},
                                true,
                                {{0, 1}, {1, 2}, {2, 1}, {3, 0}, {4, 1}, {4, 2}}},
                      // Two routes of cost 24: the straight first step has the lower
                      // priority and is expanded first, so its route wins.
                      RouteCase{"EqualRoutesTakeTheStraightFirstStep", {"S..", "..G"}, true, {{1, 0}, {2, 1}}},
                      // Two routes of cost 28 round the wall, with equal priorities at
                      // their first cells: the cell above was entered after the one
                      // below, so it comes out first and its route wins.
                      RouteCase{"EqualPrioritiesTakeTheLaterEntryFirst", {"...", "G#S", "..."}, true, {{1, 0}, {0, 1}}},
                      RouteCase{"ForbiddenStartCellStillStartsTheSearch", {"s..G"}, true, {{1, 0}, {2, 0}, {3, 0}}},
                      RouteCase{"AroundAWall", {"S.#..", "..#..", "....G"}, true, {{1, 1}, {2, 2}, {3, 2}, {4, 2}}},
                      RouteCase{"WalledOff", {"S.#..", "..#.G", "..#.."}, false, {}},
                      RouteCase{"GoalOnForbiddenCell", {"S..g"}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridSearch, StartAndGoalInOneCellGiveTwoPoints)
{
    Map map({"...", ".B.", "..."});
    Path path;
    // The points lie off the centre to show that they are returned as given. In x the start is 59,
    // and 59 - 32 - 8 = 19 falls in column 1; the goal is 60, and 60 - 32 - 8 + 1 = 21 falls there
    // too. No cell is entered, so no centre stands between them.
    ASSERT_TRUE(map.grid.FindPath(path, centre_x(1) + 3, centre_y(1) + 2, centre_x(1) + 4, centre_y(1)));
    EXPECT_EQ(points(path), (std::vector<std::pair<double, double>>{{centre_x(1) + 3, centre_y(1) + 2},
                                                                    {centre_x(1) + 4, centre_y(1)}}));
}

// Points are shifted by half a cell before their cell is taken; the goal is
// shifted one unit further and has no range check of its own.
TEST(GridSearch, StartAndGoalPointsMapToCellsAsShifted)
{
    // Worked in x from the left edge at 32: a start at 67 gives 67 - 40 = 27, column 1, although
    // it lies in column 2. A goal at 71 gives 71 - 40 + 1 = 32, just column 2. A start at 39 gives
    // -1, which would truncate to column 0, so only the start's own range check turns it away.
    struct Case {
        const char* name;
        double xs, ys, xg, yg;
        bool found;
        std::vector<std::pair<double, double>> centres;  // route centres between the two points
    } cases[] = {
        {"start in the left half of cell 2 starts in cell 1",
         kLeft + 2 * kCell + 3,
         centre_y(0),
         centre_x(3),
         centre_y(0),
         true,
         {{centre_x(2), centre_y(0)}, {centre_x(3), centre_y(0)}}},
        {"goal in the left half of cell 2 ends in cell 2",
         centre_x(0),
         centre_y(0),
         kLeft + 2 * kCell + 7,
         centre_y(0),
         true,
         {{centre_x(1), centre_y(0)}, {centre_x(2), centre_y(0)}}},
        {"start left of the first centre", kLeft + 7, centre_y(0), centre_x(3), centre_y(0), false, {}},
        {"start above the first centre", centre_x(0), kTop + 7, centre_x(3), centre_y(0), false, {}},
        {"start on the right edge", kLeft + 4 * kCell + 8, centre_y(0), centre_x(0), centre_y(0), false, {}},
        {"start on the bottom edge", centre_x(0), kTop + 2 * kCell + 8, centre_x(0), centre_y(0), false, {}},
        {"goal past the right edge", centre_x(0), centre_y(0), kLeft + 4 * kCell + 7, centre_y(0), false, {}},
        // Left of the grid in row 1: column -1 of row 1 is the last cell of
        // row 0. Three routes cost 34; the heap order picks the one that
        // runs along row 1 first.
        {"goal left of the grid wraps to the row above",
         centre_x(0),
         centre_y(1),
         kLeft - 20,
         centre_y(1),
         true,
         {{centre_x(1), centre_y(1)}, {centre_x(2), centre_y(1)}, {centre_x(3), centre_y(0)}}},
        {"goal above the grid", centre_x(0), centre_y(1), centre_x(1), kTop - 40, false, {}},
        {"start not a number", std::nan(""), centre_y(0), centre_x(1), centre_y(0), false, {}},
    };
    // Each case gets a new map of two free rows of four cells, so a refusal comes from the points
    // and not from an obstacle, and no search leaves anything behind for the next.
    for (const Case& c : cases) {
        Map map({"....", "...."});
        Path path;
        ASSERT_EQ(map.grid.FindPath(path, c.xs, c.ys, c.xg, c.yg), c.found) << c.name;
        if (!c.found) {
            EXPECT_EQ(path.Count(), 0) << c.name;
            continue;
        }
        // The two end points are expected exactly as passed in, even where they lie outside the
        // cell the search took them for.
        std::vector<std::pair<double, double>> expected{{c.xs, c.ys}};
        expected.insert(expected.end(), c.centres.begin(), c.centres.end());
        expected.emplace_back(c.xg, c.yg);
        EXPECT_EQ(points(path), expected) << c.name;
    }
}

TEST(GridCells, CellIndexTruncatesTowardZeroWithoutALowerBound)
{
    MotionGrid grid;
    grid.Create(0, 0, 4, 3, kCell, kCell);
    const double inf = std::numeric_limits<double>::infinity();
    // On this grid of 4 x 3 cells the index is row * 4 + column. For (-1, 16) the column truncates
    // to 0 and gives 4; for (-17, 16) it is -1 and gives 4 - 1 = 3, a cell of the row above.
    // Values that no integer can hold must give -1.
    struct Case {
        double x, y;
        int32_t index;
    } cases[] = {
        {0, 0, 0},   {15.9, 0, 0}, {16, 0, 1},   {63.99, 47.99, 11},    {64, 0, -1},   {0, 48, -1},
        {-1, 16, 4}, {-17, 0, -1}, {-17, 16, 3}, {std::nan(""), 0, -1}, {-inf, 0, -1}, {0, -1e300, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.CellIndex(c.x, c.y), c.index) << c.x << ", " << c.y;
}

TEST(GridCells, SizesThatCannotHoldCellsGiveAnEmptyGrid)
{
    struct Case {
        int32_t columns, rows, width, height;
    } cases[] = {{-3, 4, 16, 16}, {4, -1, 16, 16}, {65536, 65536, 16, 16}, {4, 4, 0, 16}, {4, 4, 16, -8}};
    // 65536 x 65536 is 2^32, which wraps to 0 in 32 bits.
    for (const Case& c : cases) {
        MotionGrid grid;
        grid.Create(0, 0, c.columns, c.rows, c.width, c.height);
        // The limit is 16 rather than 0 because the 4 x 4 cases with a bad cell size may keep
        // their cells; what counts is that none of these grids allocates a huge array or yields a
        // route.
        EXPECT_LE(static_cast<int64_t>(grid.CellCount()), int64_t{16});
        Path path;
        EXPECT_FALSE(grid.FindPath(path, 8, 8, 40, 40)) << c.columns << "x" << c.rows;
        EXPECT_EQ(path.Count(), 0);
    }
}

// Every route the search finds is one of least cost, over random maps;
// a reference least-cost search over the same rules checks it.
TEST(GridSearch, RoutesOnRandomMapsAreShortestAndFoundWheneverOneExists)
{
    constexpr int32_t kSize = 14;
    // The fixed seed repeats the same maps on one standard library. The distributions may differ
    // on another, so the checks below compare with a computed optimum and not with stored routes.
    std::mt19937 random(1234);
    for (int trial = 0; trial < 150; ++trial) {
        MotionGrid grid;
        grid.Create(kLeft, kTop, kSize, kSize, kCell, kCell);
        std::bernoulli_distribution blocked(0.3);
        for (int32_t r = 0; r < kSize; ++r)
            for (int32_t c = 0; c < kSize; ++c) grid.SetCell(c, r, blocked(random) ? 1 : 0);
        std::uniform_int_distribution<int32_t> pick(0, kSize - 1);
        // Either end may fall on a forbidden cell, and both may fall on the same one. The
        // reference covers these cases without special handling.
        const Cell start{pick(random), pick(random)};
        const Cell goal{pick(random), pick(random)};

        // Reference: least cost from the start to every cell.
        std::vector<int64_t> best(kSize * kSize, INT64_MAX);
        using Entry = std::pair<int64_t, int32_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        // The start gets cost 0 without a look at its value, just as the grid lets a search begin
        // on a forbidden cell. A forbidden goal is never entered and keeps INT64_MAX, unless it is
        // the start itself.
        best[start.row * kSize + start.column] = 0;
        queue.push({0, start.row * kSize + start.column});
        while (!queue.empty()) {
            auto [cost, cell] = queue.top();
            queue.pop();
            // A cell is pushed again whenever a cheaper way to it turns up, and the older entries
            // stay in the queue. Those cost more than the recorded best and are skipped here.
            if (cost > best[cell]) continue;
            for (const auto& d : MotionGrid::kDirections) {
                const int32_t nc = cell % kSize + d.dx, nr = cell / kSize + d.dy;
                // The bounds are tested on column and row before they are joined into one number;
                // column -1 would otherwise become the last cell of the row above. Diagonal steps
                // between two forbidden cells are allowed, as in the grid's own search.
                if (nc < 0 || nc >= kSize || nr < 0 || nr >= kSize || grid.Cell(nc, nr) == 1) continue;
                const int32_t next = nr * kSize + nc;
                if (cost + d.cost < best[next]) {
                    best[next] = cost + d.cost;
                    queue.push({best[next], next});
                }
            }
        }
        const int64_t optimal = best[goal.row * kSize + goal.column];

        Path path;
        const bool found =
            grid.FindPath(path, centre_x(start.column), centre_y(start.row), centre_x(goal.column), centre_y(goal.row));
        ASSERT_EQ(found, optimal != INT64_MAX) << "trial " << trial;
        if (!found) continue;
        const std::vector<std::pair<double, double>> route = points(path);
        int64_t cost = 0;
        Cell at = start;
        // The first and last points are the given ends, not steps. Writing i + 1 < size, rather
        // than subtracting from the unsigned size, avoids a wrap on an empty route.
        for (size_t i = 1; i + 1 < route.size(); ++i) {
            // A centre lies half a cell in, so the division truncates to the right cell: (40 - 32)
            // / 16 = 0.5 becomes column 0.
            const Cell next{static_cast<int32_t>((route[i].first - kLeft) / kCell),
                            static_cast<int32_t>((route[i].second - kTop) / kCell)};
            const int32_t dx = std::abs(next.column - at.column), dy = std::abs(next.row - at.row);
            ASSERT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << "trial " << trial << " step " << i;
            ASSERT_EQ(grid.Cell(next.column, next.row), 0) << "trial " << trial;
            // A step that changes both column and row costs 14, a straight one 10, so a diagonal
            // step followed by a straight one costs 24.
            cost += dx + dy == 2 ? 14 : 10;
            at = next;
        }
        EXPECT_EQ(at, goal) << "trial " << trial;
        // Only the cost is compared, because several routes may share the least cost and the
        // reference does not say which to take.
        EXPECT_EQ(cost, optimal) << "trial " << trial;
    }
}

// The record must fit in the 4096 bytes; the area is then cut to what was written, so its size is
// the record's exact length. EXPECT_TRUE is used since the ASSERT macros cannot stand in a
// function that returns a value.
std::vector<uint8_t> saved_bytes(const MotionGrid& grid)
{
    std::vector<uint8_t> area(4096);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    EXPECT_TRUE(grid.Save(writer));
    area.resize(static_cast<size_t>(writer.Position()));
    return area;
}

TEST(GridRecord, SavedRecordIsSixIntegersThenTheCells)
{
    Map map({"S#.", "..G"});
    map.grid.left = -5;
    const std::vector<uint8_t> bytes = saved_bytes(map.grid);
    // Integers are stored low byte first in the order left, top, columns, rows, cell width, cell
    // height, so -5 begins with 0xFB. One byte per cell follows, row by row, which makes 24 + 6 =
    // 30 bytes. The start and goal letters leave no trace.
    const std::vector<uint8_t> expected = {0xFB, 0xFF, 0xFF, 0xFF, 48, 0,  0, 0, 3, 0, 0, 0, 2, 0, 0,
                                           0,    16,   0,    0,    0,  16, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);

    std::vector<uint8_t> copy = bytes;
    gml::MemoryBuffer buffer(copy.data(), static_cast<int32_t>(copy.size()));
    gml::MemoryReader reader(&buffer);
    MotionGrid loaded;
    ASSERT_TRUE(loaded.Load(reader));
    EXPECT_EQ(loaded.left, -5);
    EXPECT_EQ(loaded.hcells, 3);
    EXPECT_EQ(loaded.vcells, 2);
    // The inverse width is not part of the record, so Load has to work it out again from the cell
    // width.
    EXPECT_EQ(loaded.invCellWidth, 1.0f / 16.0f);
    EXPECT_EQ(loaded.Cell(1, 0), 1);
    Path path;
    EXPECT_TRUE(loaded.FindPath(path, -5 + 8, kTop + 8, -5 + 40, kTop + 24));
}

TEST(GridRecord, DamagedRecordsLeaveAnEmptyGridAndReadNothingPastTheData)
{
    Map map({"S#.", "..G"});
    const std::vector<uint8_t> good = saved_bytes(map.grid);
    // Overwrites the column count at byte 8 and the row count at byte 12 and leaves the six cell
    // bytes alone, so the header no longer matches the data. The cast to unsigned gives -3 its
    // plain bit pattern, FD FF FF FF, before the shifts.
    auto with_counts = [&](int32_t columns, int32_t rows) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; ++i) {
            b[8 + i] = static_cast<uint8_t>(static_cast<uint32_t>(columns) >> (8 * i));
            b[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(rows) >> (8 * i));
        }
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 10)},
        {"cut in the cells", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"negative columns", with_counts(-3, 2)},
        {"more cells than data", with_counts(3, 3)},
        {"cell count past 32-bit scratch", with_counts(65536, 65536)},
        {"product overflowing 32 bits", with_counts(INT32_MAX, INT32_MAX)},
    };
    for (Case& c : cases) {
        gml::MemoryBuffer buffer(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        gml::MemoryReader reader(&buffer);
        MotionGrid loaded;
        // The grid holds four cells before loading, which shows that a failed Load also drops the
        // old contents.
        loaded.Create(0, 0, 2, 2, 16, 16);
        EXPECT_FALSE(loaded.Load(reader)) << c.name;
        EXPECT_EQ(loaded.CellCount(), 0) << c.name;
        EXPECT_EQ(loaded.hcells * loaded.vcells, 0) << c.name;
        Path path;
        EXPECT_FALSE(loaded.FindPath(path, 8, 8, 24, 24)) << c.name;
    }
}

TEST(GridRecord, GridPoolKeepsIdsAndCellsThroughASavedGame)
{
    gml::HandlePool<MotionGrid> pool;
    pool.Create()->Create(0, 0, 2, 2, 8, 8);
    MotionGrid* second = pool.Create();
    second->Create(10, 20, 3, 1, 4, 4);
    second->SetCell(2, 0, 1);
    // Freeing the first grid leaves a gap at id 0. A load that packed the grids together would
    // give the second one id 0, and scripts holding id 1 would lose it.
    pool.Free(0);

    std::vector<uint8_t> area(1024);
    gml::MemoryBuffer out(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&out);
    ASSERT_TRUE(pool.Save(writer));

    gml::HandlePool<MotionGrid> restored;
    // The reader gets only the bytes written, not the whole area, so a load that read beyond the
    // record could not quietly use the zeros behind it.
    gml::MemoryBuffer in(area.data(), writer.Position());
    gml::MemoryReader reader(&in);
    ASSERT_TRUE(restored.Load(reader));
    EXPECT_EQ(restored.Get(0), nullptr);
    ASSERT_NE(restored.Get(1), nullptr);
    EXPECT_EQ(restored.Get(1)->id, 1);
    EXPECT_EQ(restored.Get(1)->top, 20);
    EXPECT_EQ(restored.Get(1)->Cell(2, 0), 1);
    EXPECT_EQ(restored.Get(1)->Cell(1, 0), 0);
}

}  // namespace

// The grid's route search against the plain two-heap search of
// ReferenceSearch.h on many random grids. The grid's search breaks ties
// between equal priorities in an order of its own, so among equally cheap
// routes it may take another: both must give the same result and, for a
// route, as many points at the same cost, and the grid's search must expand
// exactly the cells an A* search has to, and give the same path each time
// it searches the same grid. Grids run from
// 1 x 1 to 128 x 128 cells with 0-60 % of the cells forbidden; starts and
// goals are taken on free and forbidden cells, outside the grid, in one cell
// together and walled off from each other. The seeds are fixed, so a failure
// repeats; it prints the grid.
//
// RK_ROUTE_SEARCH_CASES raises the number of grids (10000 by default).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/grids/ReferenceSearch.h"
#include "runekiln/lib/paths/Path.h"

namespace {

using gml::MotionGrid;
using gml::Path;

enum class Ends {
    Anywhere,        // start and goal in random cells, free or forbidden
    FreeCells,       // both on free cells
    StartForbidden,  // the start cell forbidden
    GoalForbidden,   // the goal cell forbidden
    SameCell,        // start and goal points in one cell
    StartOutside,    // the start point outside the grid
    GoalOutside,     // the goal point outside the grid (some wrap onto a row)
    WalledOff,       // a wall across the whole grid between start and goal
    FarCorners,      // opposite corners: the longest routes
    Count,
};

const char* ends_name(Ends ends)
{
    static const char* const names[] = {"anywhere",       "free cells", "start forbidden",
                                        "goal forbidden", "same cell",  "start outside",
                                        "goal outside",   "walled off", "far corners"};
    return names[static_cast<int>(ends)];
}

struct Scenario {
    Ends ends = Ends::Anywhere;
    double xstart = 0, ystart = 0, xgoal = 0, ygoal = 0;
};

int32_t pick(std::mt19937& random, int32_t low, int32_t high)
{
    return std::uniform_int_distribution<int32_t>(low, high)(random);
}

double fraction(std::mt19937& random) { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

// Side lengths: mostly small grids, with a tail up to 128 so that every
// size is met; the large ones dominate the running time.
int32_t side(std::mt19937& random)
{
    const int32_t size_class = pick(random, 0, 99);
    if (size_class < 55) return pick(random, 1, 12);
    if (size_class < 90) return pick(random, 13, 48);
    return pick(random, 49, 128);
}

// A point that the search maps to the given cell: the start is shifted by
// half a cell before its cell is taken, the goal one unit less. Cell centres
// now and then, otherwise anywhere in the cell's range.
double point_in(std::mt19937& random, int32_t origin, int32_t size, int32_t cell, bool goal)
{
    const double low = origin + size * 0.5 + static_cast<double>(cell) * size - (goal ? 1.0 : 0.0);
    if (pick(random, 0, 3) == 0) return origin + static_cast<double>(cell) * size + size / 2;
    return low + fraction(random) * size * 0.999;
}

// A coordinate outside the grid's range along one axis: left of (or above)
// the first cell's centre, exactly on the far edge, or beyond it.
double point_outside(std::mt19937& random, int32_t origin, int32_t size, int32_t cells)
{
    const double far_edge = origin + size * 0.5 + static_cast<double>(cells) * size;
    switch (pick(random, 0, 4)) {
    case 0:
        return origin + size * 0.5 - 1.0 - fraction(random) * 3 * size;
    case 1:
        return far_edge;
    case 2:
        return far_edge + 1.0 + fraction(random) * 3 * size;
    case 3:
        return origin - static_cast<double>(pick(random, 1, 4)) * size;
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

void fill(MotionGrid& grid, std::mt19937& random, double density)
{
    std::bernoulli_distribution blocked(density);
    const bool other_values = pick(random, 0, 9) == 0;  // values other than 1 do not block
    for (int32_t r = 0; r < grid.vcells; ++r)
        for (int32_t c = 0; c < grid.hcells; ++c) {
            uint8_t value = blocked(random) ? 1 : 0;
            if (other_values && value == 0 && pick(random, 0, 7) == 0)
                value = static_cast<uint8_t>(pick(random, 2, 255));
            grid.SetCell(c, r, value);
        }
}

Scenario make_scenario(MotionGrid& grid, std::mt19937& random, Ends ends)
{
    Scenario s;
    s.ends = ends;
    const int32_t w = grid.hcells, h = grid.vcells;
    int32_t sc = pick(random, 0, w - 1), sr = pick(random, 0, h - 1);
    int32_t gc = pick(random, 0, w - 1), gr = pick(random, 0, h - 1);
    switch (ends) {
    case Ends::FreeCells:
        grid.SetCell(sc, sr, 0);
        grid.SetCell(gc, gr, 0);
        break;
    case Ends::StartForbidden:
        grid.SetCell(sc, sr, 1);
        break;
    case Ends::GoalForbidden:
        grid.SetCell(gc, gr, 1);
        break;
    case Ends::SameCell:
        gc = sc;
        gr = sr;
        break;
    case Ends::WalledOff:
        // A full wall along a column (or a row) with start and goal on
        // either side of it, when the grid is wide enough.
        if (w >= 3 && (h < 3 || pick(random, 0, 1) == 0)) {
            const int32_t wall = pick(random, 1, w - 2);
            for (int32_t r = 0; r < h; ++r) grid.SetCell(wall, r, 1);
            sc = pick(random, 0, wall - 1);
            gc = pick(random, wall + 1, w - 1);
        } else if (h >= 3) {
            const int32_t wall = pick(random, 1, h - 2);
            for (int32_t c = 0; c < w; ++c) grid.SetCell(c, wall, 1);
            sr = pick(random, 0, wall - 1);
            gr = pick(random, wall + 1, h - 1);
        }
        break;
    case Ends::FarCorners:
        sc = 0;
        sr = 0;
        gc = w - 1;
        gr = h - 1;
        if (pick(random, 0, 1) == 0) std::swap(sc, gc);
        grid.SetCell(sc, sr, 0);
        grid.SetCell(gc, gr, 0);
        break;
    default:
        break;
    }
    s.xstart = point_in(random, grid.left, grid.cellWidth, sc, false);
    s.ystart = point_in(random, grid.top, grid.cellHeight, sr, false);
    s.xgoal = point_in(random, grid.left, grid.cellWidth, gc, true);
    s.ygoal = point_in(random, grid.top, grid.cellHeight, gr, true);
    if (ends == Ends::StartOutside) {
        if (pick(random, 0, 1) == 0) s.xstart = point_outside(random, grid.left, grid.cellWidth, w);
        else s.ystart = point_outside(random, grid.top, grid.cellHeight, h);
    }
    if (ends == Ends::GoalOutside) {
        if (pick(random, 0, 1) == 0) s.xgoal = point_outside(random, grid.left, grid.cellWidth, w) - 1.0;
        else s.ygoal = point_outside(random, grid.top, grid.cellHeight, h) - 1.0;
    }
    return s;
}

std::string cell_of(const MotionGrid& grid, double x, double y, double shift)
{
    const double hx = static_cast<float>(grid.cellWidth) * 0.5f, hy = static_cast<float>(grid.cellHeight) * 0.5f;
    const int32_t index = grid.CellIndex(x - grid.left - hx + shift, y - grid.top - hy + shift);
    if (index < 0 || grid.hcells == 0) return "none";
    return "column " + std::to_string(index % grid.hcells) + " row " + std::to_string(index / grid.hcells);
}

// The grid as text, one row a line: '#' forbidden (value 1), '.' free,
// 'o' free with another value, 'S' / 'G' the start and goal cells.
std::string drawn(const MotionGrid& grid, const Scenario& s)
{
    const float halfW = static_cast<float>(grid.cellWidth) * 0.5f, halfH = static_cast<float>(grid.cellHeight) * 0.5f;
    const int32_t start = grid.CellIndex(s.xstart - grid.left - halfW, s.ystart - grid.top - halfH);
    const int32_t goal = grid.CellIndex(s.xgoal - grid.left - halfW + 1.0, s.ygoal - grid.top - halfH + 1.0);
    std::ostringstream out;
    for (int32_t r = 0; r < grid.vcells; ++r) {
        for (int32_t c = 0; c < grid.hcells; ++c) {
            const int32_t index = r * grid.hcells + c;
            const uint8_t value = grid.Cell(c, r);
            char ch = value == 1 ? '#' : value == 0 ? '.' : 'o';
            if (index == goal) ch = 'G';
            if (index == start) ch = 'S';
            out << ch;
        }
        out << '\n';
    }
    return out.str();
}

std::string points_text(const Path& path)
{
    std::ostringstream out;
    out.precision(17);
    for (const gml::PathPoint& p : path.Points()) out << " (" << p.x << ", " << p.y << ")";
    return out.str();
}

// The cells a route's points pass through after the start point: the centres
// between the two end points, as cell numbers.
std::vector<int32_t> route_cells(const MotionGrid& grid, const Path& path)
{
    std::vector<int32_t> cells;
    const std::vector<gml::PathPoint> points(path.Points().begin(), path.Points().end());
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const int64_t column = (static_cast<int64_t>(points[i].x) - grid.left - grid.cellWidth / 2) / grid.cellWidth;
        const int64_t row = (static_cast<int64_t>(points[i].y) - grid.top - grid.cellHeight / 2) / grid.cellHeight;
        cells.push_back(static_cast<int32_t>(row * grid.hcells + column));
    }
    return cells;
}

// The cost of the steps from the start cell through the route's cells, or -1
// when a step does not join two neighbouring cells or enters a forbidden
// one.
int64_t route_cost(const MotionGrid& grid, int32_t start, const std::vector<int32_t>& cells)
{
    int64_t cost = 0;
    int32_t at = start;
    for (int32_t next : cells) {
        const int32_t dx = std::abs(next % grid.hcells - at % grid.hcells);
        const int32_t dy = std::abs(next / grid.hcells - at / grid.hcells);
        if (dx > 1 || dy > 1 || dx + dy == 0 || grid.Cell(next % grid.hcells, next / grid.hcells) == 1) return -1;
        cost += dx + dy == 2 ? 14 : 10;
        at = next;
    }
    return cost;
}

// Least cost from the start cell to every cell (-1 where none reaches),
// found without any estimate.
std::vector<int64_t> least_costs(const MotionGrid& grid, int32_t start)
{
    std::vector<int64_t> best(static_cast<size_t>(grid.CellCount()), -1);
    using Entry = std::pair<int64_t, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    best[start] = 0;
    queue.push({0, start});
    while (!queue.empty()) {
        const auto [cost, cell] = queue.top();
        queue.pop();
        if (cost > best[cell]) continue;
        for (const MotionGrid::Direction& d : MotionGrid::kDirections) {
            const int32_t column = cell % grid.hcells + d.dx, row = cell / grid.hcells + d.dy;
            if (column < 0 || column >= grid.hcells || row < 0 || row >= grid.vcells) continue;
            if (grid.Cell(column, row) == 1) continue;
            const int32_t next = row * grid.hcells + column;
            if (best[next] < 0 || cost + d.cost < best[next]) {
                best[next] = cost + d.cost;
                queue.push({best[next], next});
            }
        }
    }
    return best;
}

// The cells of the start and goal points, as the search takes them.
std::pair<int32_t, int32_t> end_cells(const MotionGrid& grid, const Scenario& s)
{
    const float halfW = static_cast<float>(grid.cellWidth) * 0.5f, halfH = static_cast<float>(grid.cellHeight) * 0.5f;
    return {grid.CellIndex(s.xstart - grid.left - halfW, s.ystart - grid.top - halfH),
            grid.CellIndex(s.xgoal - grid.left - halfW + 1.0, s.ygoal - grid.top - halfH + 1.0)};
}

bool same_points(const Path& a, const Path& b)
{
    if (a.Count() != b.Count() || a.total != b.total) return false;
    auto p = a.Points().begin();
    for (const gml::PathPoint& q : b.Points()) {
        if (p->x != q.x || p->y != q.y || p->share != q.share || p->speed != q.speed) return false;
        ++p;
    }
    return true;
}

// Empty when the grid's search agrees with the reference, otherwise what
// differs. Both must give the same result and, for a route, the same start
// and goal points and as many points at the same cost along neighbouring
// cells that are not forbidden. Equally cheap routes may take other cells,
// and the search may expand other cells of the route's priority, but it
// must expand every cell whose least cost plus estimate is below the
// route's cost and none above it (every cell it can reach when there is no
// route).
std::string difference(const MotionGrid& grid, const Scenario& s, bool found, const Path& path,
                       rk_test::ReferenceSearch& reference, bool expected, const Path& expected_path)
{
    std::ostringstream out;
    if (found != expected) out << "result " << found << ", reference " << expected << "\n";
    if (!found) {
        if (path.Count() != 0) out << "no route, yet the path holds " << path.Count() << " points\n";
    } else if (expected) {
        const auto [start, goal] = end_cells(grid, s);
        const std::vector<int32_t> cells = route_cells(grid, path);
        const int64_t cost = route_cost(grid, start, cells);
        const int64_t expected_cost = route_cost(grid, start, route_cells(grid, expected_path));
        const gml::PathPoint& first = path.Points().front();
        const gml::PathPoint& last = path.Points().back();
        const int32_t last_cell = cells.empty() ? start : cells.back();
        if (cost < 0 || cost != expected_cost || path.Count() != expected_path.Count() || first.x != s.xstart ||
            first.y != s.ystart || last.x != s.xgoal || last.y != s.ygoal || last_cell != goal)
            out << "route cost " << cost << ", reference " << expected_cost << "\npath:     " << points_text(path)
                << "\nreference:" << points_text(expected_path) << "\n";
    }
    if (reference.Searched()) {
        const auto [start, goal] = end_cells(grid, s);
        const std::vector<int64_t> best = least_costs(grid, start);
        const int64_t route = found && goal < grid.CellCount() ? best[goal] : -1;
        int32_t missing = 0, extra = 0;
        for (int32_t r = 0; r < grid.vcells; ++r)
            for (int32_t c = 0; c < grid.hcells; ++c) {
                const int64_t least = best[r * grid.hcells + c];
                const int64_t estimate =
                    10 * std::max(std::abs(goal % grid.hcells - c), std::abs(goal / grid.hcells - r));
                const bool must = least >= 0 && (route < 0 || least + estimate < route);
                const bool may = least >= 0 && (route < 0 || least + estimate <= route);
                missing += must && !grid.Expanded(c, r);
                extra += !may && grid.Expanded(c, r);
            }
        if (missing || extra)
            out << missing << " cells below the route's cost not expanded, " << extra << " cells expanded beyond it\n";
    }
    return out.str();
}

int64_t case_count()
{
    const char* value = std::getenv("RK_ROUTE_SEARCH_CASES");
    const int64_t asked = value ? std::atoll(value) : 0;
    return asked > 10000 ? asked : 10000;
}

TEST(RouteSearchDifferential, RandomGridsGiveRoutesAsCheapAndAsLongAsTheReferences)
{
    const int64_t cases = case_count();
    rk_test::ReferenceSearch reference;
    int64_t counts[static_cast<int>(Ends::Count)][2] = {};  // per kind of ends: not found, found
    int failures = 0;
    int64_t other_routes = 0;  // routes found through other cells than the reference's
    for (int64_t n = 0; n < cases && failures < 5; ++n) {
        std::mt19937 random(static_cast<uint32_t>(0x5eed0000u + n));
        static const int32_t kSizes[] = {1, 2, 3, 7, 8, 16, 20, 32};
        MotionGrid grid;
        grid.Create(pick(random, -100, 100), pick(random, -100, 100), side(random), side(random),
                    kSizes[pick(random, 0, 7)], kSizes[pick(random, 0, 7)]);
        fill(grid, random, pick(random, 0, 60) / 100.0);
        const Ends ends = static_cast<Ends>(n % static_cast<int>(Ends::Count));
        const Scenario s = make_scenario(grid, random, ends);

        Path path, expected_path;
        path.AddPoint(1, 2, 1);  // every search clears the path first
        expected_path.AddPoint(1, 2, 1);
        const bool found = grid.FindPath(path, s.xstart, s.ystart, s.xgoal, s.ygoal);
        const bool expected = reference.FindPath(grid, expected_path, s.xstart, s.ystart, s.xgoal, s.ygoal);
        ++counts[static_cast<int>(ends)][expected ? 1 : 0];
        std::string differs = difference(grid, s, found, path, reference, expected, expected_path);
        // The same search again gives the same path: on a copy of the grid
        // (with fresh scratch arrays) and on the grid itself after a search
        // the other way round.
        MotionGrid copy = grid;
        Path on_copy, again, other_way;
        copy.FindPath(on_copy, s.xstart, s.ystart, s.xgoal, s.ygoal);
        grid.FindPath(other_way, s.xgoal, s.ygoal, s.xstart, s.ystart);
        grid.FindPath(again, s.xstart, s.ystart, s.xgoal, s.ygoal);
        if (!same_points(on_copy, path) || !same_points(again, path))
            differs +=
                "another search of the same grid:" + points_text(same_points(again, path) ? on_copy : again) + "\n";
        if (found && expected && !same_points(path, expected_path)) ++other_routes;
        if (differs.empty()) continue;
        ++failures;
        std::ostringstream out;
        out.precision(17);
        out << "case " << n << " (seed " << (0x5eed0000u + n) << "), " << ends_name(ends) << ": " << grid.hcells
            << " x " << grid.vcells << " cells of " << grid.cellWidth << " x " << grid.cellHeight << " at ("
            << grid.left << ", " << grid.top << ")\nstart (" << s.xstart << ", " << s.ystart << ") in "
            << cell_of(grid, s.xstart, s.ystart, 0.0) << ", goal (" << s.xgoal << ", " << s.ygoal << ") in "
            << cell_of(grid, s.xgoal, s.ygoal, 1.0) << "\n"
            << differs << drawn(grid, s);
        ADD_FAILURE() << out.str();
    }
    // Every kind of ends was met, and those that can go either way did.
    struct Expect {
        Ends ends;
        bool found, not_found;
    } const expectations[] = {
        {Ends::Anywhere, true, true},       {Ends::FreeCells, true, true},  {Ends::StartForbidden, true, true},
        {Ends::GoalForbidden, false, true}, {Ends::SameCell, true, false},  {Ends::StartOutside, false, true},
        {Ends::GoalOutside, true, true},    {Ends::WalledOff, false, true}, {Ends::FarCorners, true, true},
    };
    // Ties do come up: some routes run through other cells than the
    // reference's.
    EXPECT_GT(other_routes, 0);
    for (const Expect& e : expectations) {
        const int64_t* seen = counts[static_cast<int>(e.ends)];
        if (e.found) {
            EXPECT_GT(seen[1], 0) << ends_name(e.ends) << " never found a route";
        }
        if (e.not_found) {
            EXPECT_GT(seen[0], 0) << ends_name(e.ends) << " always found a route";
        }
    }
}

}  // namespace

// Motion-grid built-ins: creating grids, forbidding the cells that
// instances' collision boxes meet, and route searches into paths.
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "runekiln/lib/builtins/BuiltinTestValues.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/grids/ReferenceSearch.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/paths/Path.h"

namespace {

using namespace gml;
using gml::test::Result;
using gml::test::Val;

// Edges in pixels, with right and bottom belonging to the box: on 16-pixel cells a box from 32 to
// 79 meets columns 2 to 4, and one ending at 80 reaches column 5. Right may be less than left,
// which gives a negative scale.
struct Box {
    int32_t left, top, right, bottom;
};

class GridBuiltins : public rk_test::InstanceWorld {
protected:
    // Objects 0 to 3 have collision shapes (0 <- 1 <- 2 are a family);
    // object 4 has none.
    void SetUp() override
    {
        std::vector<ObjectRecord> objects = rk_test::default_objects();
        // The shapes have to be set here, because Build takes the records over by move in the next
        // statement.
        for (int32_t i = 0; i < 4; ++i) objects[i].collision = 1;
        Build(std::move(objects));
        // Sprite 6: two by two pixels, box 0..1, so scales set its corner
        // box to whole pixels exactly.
        ResourceDatabase::Instance()->SetSprites(
            {{4, 32, 16}, {1, 8, 8}, {2, 10, 20}, {6, 3, 3}, {3, 5, 5}, {2, 64, 48}, {1, 2, 2}});
    }

    // An 8 x 4 grid of 16-pixel cells at (0, 0).
    double MakeGrid(double columns = 8, double rows = 4, double cell = 16)
    {
        Result r;
        mp_grid_create(r.out(), Val(0).get(), Val(0).get(), Val(columns).get(), Val(rows).get(), Val(cell).get(),
                       Val(cell).get());
        return r.Number();
    }

    // The id must name a live grid, since the lookup result is dereferenced without a test. The
    // reference is to the registry's own grid, so SetCell through it changes what the built-ins
    // see.
    static MotionGrid& Grid(double id)
    {
        return *HandleRegistry::Instance()->MotionGrids().Get(static_cast<int32_t>(id));
    }

    GMLInstance* Placed(int32_t object, Box box)
    {
        GMLInstance* instance = Create(object);
        // The corner box runs from (x, y) to (x + xscale, y + yscale).
        GMLInstanceCore* core = instance->core;
        core->spriteIndex = 6;
        core->maskIndex = -1;
        core->imageAngle = 0.0;
        core->x = box.left;
        core->y = box.top;
        // Sprite 6 has a box of 0..1, so a scale equals the distance between the corners: left 32
        // and right 79 give x 32 and scale 47, and 32 + 47 is 79 again.
        core->imageXScale = box.right - box.left;
        core->imageYScale = box.bottom - box.top;
        // Comes after the direct writes above, so that the collision box is worked out again from
        // the new position and scales.
        core->MarkCollisionDirty();
        return instance;
    }

    // Draws the grid with row 0 first and one character per cell. Only the value 1 becomes '#', so
    // a free cell and a cell with some other value look alike.
    static std::vector<std::string> Drawn(const MotionGrid& grid)
    {
        std::vector<std::string> rows;
        for (int32_t r = 0; r < grid.vcells; ++r) {
            std::string row;
            for (int32_t c = 0; c < grid.hcells; ++c) row += grid.Cell(c, r) == 1 ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    static void AddInstances(double grid, double what)
    {
        Result r;
        mp_grid_add_instances(r.out(), Val(grid).get(), Val(what).get(), Val(1).get());
    }
};

TEST_F(GridBuiltins, CreateTakesCountsAndCornerUpToWholeNumbers)
{
    Result r;
    // The corner and the counts are rounded up, so 3.5 gives 4, -2.5 gives -2 and 10.2 gives 11.
    // The cell size is cut instead: 16.9 gives 16.
    mp_grid_create(r.out(), Val(3.5).get(), Val(-2.5).get(), Val(10.2).get(), Val(3).get(), Val(16.9).get(),
                   Val(8).get());
    EXPECT_EQ(r.Number(), 0.0);
    const MotionGrid& grid = Grid(0);
    EXPECT_EQ(grid.left, 4);
    EXPECT_EQ(grid.top, -2);
    EXPECT_EQ(grid.hcells, 11);
    EXPECT_EQ(grid.vcells, 3);
    EXPECT_EQ(grid.cellWidth, 16);
    EXPECT_EQ(grid.cellHeight, 8);
    // Grid ids count up from 0 in a new registry, so the second grid gets 1.
    EXPECT_EQ(MakeGrid(), 1.0);
}

TEST_F(GridBuiltins, InstancesForbidTheCellsTheirBoxesMeetShortOfTheLastColumnAndRow)
{
    // The last column and row stay free even when a box covers them. The box from 80 to 127 meets
    // columns 5 to 7 but marks 5 and 6, and the box on row 3 marks nothing. Boxes that start
    // outside are cut to the grid: -40 to 17 marks cells 0 and 1. The turned box spans 39 to 40,
    // which lies in cell 2 both ways.
    struct Case {
        const char* name;
        Box box;
        std::vector<std::string> drawn;
    } cases[] = {
        {"cells 2 to 4 of row 1", {32, 16, 79, 31}, {"........", "..###...", "........", "........"}},
        {"box one pixel into cell 5", {32, 16, 80, 31}, {"........", "..####..", "........", "........"}},
        {"up to the last column", {80, 0, 127, 15}, {".....##.", "........", "........", "........"}},
        {"on the last row", {0, 48, 31, 63}, {"........", "........", "........", "........"}},
        {"left of and above the grid", {-40, -40, 17, 17}, {"##......", "##......", "........", "........"}},
        {"negative scales turn the box over", {40, 40, 39, 39}, {"........", "........", "..#.....", "........"}},
    };
    for (const Case& c : cases) {
        const double grid = MakeGrid();
        GMLInstance* instance = Placed(3, c.box);
        // An instance id marks the box of that one instance, where a small number such as 3 would
        // name an object.
        AddInstances(grid, instance->id);
        EXPECT_EQ(Drawn(Grid(grid)), c.drawn) << c.name;
        instance_destroy(instance);
        // Destroying only queues the instance; the flush finishes it before the next case places
        // its own.
        Manager().FlushDestroyQueue();
    }
}

TEST_F(GridBuiltins, ObjectArgumentMarksEveryInstanceOfTheObjectAndItsDescendants)
{
    const double grid = MakeGrid();
    Placed(0, {0, 0, 15, 15});    // column 0
    Placed(2, {32, 0, 47, 15});   // column 2, grandchild of 0
    Placed(3, {64, 0, 79, 15});   // column 4, unrelated
    Placed(4, {96, 0, 111, 15});  // no shape
    AddInstances(grid, 0);
    EXPECT_EQ(Drawn(Grid(grid))[0], "#.#.....");
    // Neither an object without a shape nor a number that names nothing may add a mark, so the row
    // must read the same after these four calls.
    AddInstances(grid, 4);
    AddInstances(grid, -4);  // noone
    AddInstances(grid, 50);  // no such object
    AddInstances(grid, 99999);
    EXPECT_EQ(Drawn(Grid(grid))[0], "#.#.....");
    // Marks add up: column 4 joins columns 0 and 2, which stay forbidden until the grid is
    // cleared.
    AddInstances(grid, 3);
    EXPECT_EQ(Drawn(Grid(grid))[0], "#.#.#...");

    Result r;
    mp_grid_clear_all(r.out(), Val(grid).get());
    EXPECT_EQ(Drawn(Grid(grid)), (std::vector<std::string>{"........", "........", "........", "........"}));
}

TEST_F(GridBuiltins, GridsWithoutCellSizeOrHandleAreLeftAlone)
{
    Placed(3, {0, 0, 40, 40});
    // A cell size of 0 can't be divided by to find the cells under a box, so marking has to leave
    // such a grid as it was.
    const double flat = MakeGrid(8, 4, 0);
    AddInstances(flat, 3);
    EXPECT_EQ(Drawn(Grid(flat))[0], "........");
    AddInstances(17, 3);  // no grid there
}

TEST_F(GridBuiltins, PathSearchWritesTheRouteIntoThePath)
{
    const double grid = MakeGrid(5, 3);
    Placed(3, {32, 0, 47, 31});  // column 2, rows 0 and 1 (marking stops short of row 2 anyway)
    AddInstances(grid, 3);
    // Stops the test if the wall is not there, because the expected route below only makes sense
    // with row 2 as the sole way through.
    ASSERT_EQ(Drawn(Grid(grid)), (std::vector<std::string>{"..#..", "..#..", "....."}));

    Result r;
    path_add(r.out());
    const double path = r.Number();
    auto search = [&](double g, double p) {
        mp_grid_path(r.out(), Val(g).get(), Val(p).get(), Val(8).get(), Val(8).get(), Val(72).get(), Val(8).get(),
                     Val(1).get());
        return r.Number();
    };
    EXPECT_EQ(search(grid, path), 1.0);
    std::vector<std::pair<double, double>> points;
    for (const PathPoint& p : HandleRegistry::Instance()->GetPath(static_cast<int32_t>(path))->Points())
        points.emplace_back(p.x, p.y);
    // The points are cell centres: (24, 24) is cell (1, 1) and (40, 40) is the gap at cell (2, 2).
    // The goal stands twice at the end, so five cells give six points.
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{8, 8}, {24, 24}, {40, 40}, {56, 24}, {72, 8}, {72, 8}}));

    EXPECT_EQ(search(grid, 33), 0.0) << "no such path";
    EXPECT_EQ(search(9, path), 0.0) << "no such grid";
    mp_grid_destroy(r.out(), Val(grid).get());
    EXPECT_EQ(search(grid, path), 0.0) << "destroyed grid";
}

// The built-in searches through the grid's own route search: round a wall
// where two routes cost the same, it takes the route of the grid's tie
// order (over the top), not the one the two-heap reference takes.
TEST_F(GridBuiltins, PathSearchGoesThroughTheGridsSearch)
{
    const double grid = MakeGrid(3, 3);
    // Blocks the middle cell, so the way from cell (2, 1) to cell (0, 1) leads through (1, 0) or
    // (1, 2) at equal cost.
    Grid(grid).SetCell(1, 1, 1);
    Result r;
    path_add(r.out());
    const double path = r.Number();
    mp_grid_path(r.out(), Val(grid).get(), Val(path).get(), Val(40).get(), Val(24).get(), Val(8).get(), Val(24).get(),
                 Val(1).get());
    ASSERT_EQ(r.Number(), 1.0);
    std::vector<std::pair<double, double>> points;
    for (const PathPoint& p : HandleRegistry::Instance()->GetPath(static_cast<int32_t>(path))->Points())
        points.emplace_back(p.x, p.y);
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{40, 24}, {24, 8}, {8, 24}, {8, 24}}));
    // Read before the reference search runs, so the mark can only come from the built-in. It also
    // shows that the search ran on the registry's grid and not on a copy.
    EXPECT_EQ(Grid(grid).Expanded(1, 0), 1) << "the built-in's search leaves its scratch in the grid";

    Path reference_route;
    rk_test::ReferenceSearch reference;
    ASSERT_TRUE(reference.FindPath(Grid(grid), reference_route, 40, 24, 8, 24));
    EXPECT_EQ(reference_route.Points().front().y, 24);
    // The front point is the start, so the second one tells the routes apart: y 40 is row 2, while
    // the built-in went through y 8, row 0.
    EXPECT_EQ(std::next(reference_route.Points().begin())->y, 40) << "the reference goes under the wall";
}

// The diagonal argument is not read: with either value the search walks
// all eight directions and gives the grid's own route, which has the
// reference search's result and as many points.
TEST_F(GridBuiltins, PathSearchGivesTheGridsRouteWithEitherDiagonalFlag)
{
    Result r;
    path_add(r.out());
    const double path = r.Number();
    // One path serves all trials, so each comparison also shows that a search replaces the points
    // of the search before it.
    Path& written = *HandleRegistry::Instance()->GetPath(static_cast<int32_t>(path));
    rk_test::ReferenceSearch reference;
    std::mt19937 random(2024);
    auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); };
    auto points = [](const Path& p) {
        std::vector<std::pair<double, double>> out;
        for (const PathPoint& point : p.Points()) out.emplace_back(point.x, point.y);
        return out;
    };
    int found = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const double grid = MakeGrid(pick(1, 40), pick(1, 40));
        MotionGrid& cells = Grid(grid);
        const double density = pick(0, 60) / 100.0;
        for (int32_t row = 0; row < cells.vcells; ++row)
            for (int32_t column = 0; column < cells.hcells; ++column)
                cells.SetCell(column, row, std::bernoulli_distribution(density)(random) ? 1 : 0);
        // Positions may lie up to 8 pixels past the grid: with 10 columns the grid ends at 160 and
        // picks go up to 168. Starts and goals outside the cells are thus tried too.
        const double xs = pick(0, cells.hcells * 16 + 8), ys = pick(0, cells.vcells * 16 + 8);
        const double xg = pick(0, cells.hcells * 16 + 8), yg = pick(0, cells.vcells * 16 + 8);
        Path expected, own;
        const bool route = reference.FindPath(cells, expected, xs, ys, xg, yg);
        // The grid's own search leaves scratch behind, so the expected route is found on a copy
        // and the built-in's grid is not touched by it.
        MotionGrid copy = cells;
        ASSERT_EQ(copy.FindPath(own, xs, ys, xg, yg), route) << "trial " << trial;
        found += route;
        for (double diagonal : {0.0, 1.0}) {
            mp_grid_path(r.out(), Val(grid).get(), Val(path).get(), Val(xs).get(), Val(ys).get(), Val(xg).get(),
                         Val(yg).get(), Val(diagonal).get());
            ASSERT_EQ(r.Number(), route ? 1.0 : 0.0) << "trial " << trial << ", diagonal " << diagonal;
            EXPECT_EQ(points(written), points(own)) << "trial " << trial << ", diagonal " << diagonal;
            // Against the reference only the number of points is compared, since the two searches
            // may settle equal costs differently and pass through other cells.
            EXPECT_EQ(written.Count(), expected.Count()) << "trial " << trial << ", diagonal " << diagonal;
        }
        mp_grid_destroy(r.out(), Val(grid).get());
    }
    // Keeps the random grids useful: of 200 trials, 21 to 179 must have a route, so both outcomes
    // are compared often.
    EXPECT_GT(found, 20);
    EXPECT_LT(found, 180);
}

}  // namespace

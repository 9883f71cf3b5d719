// The broad-phase grid: the cells a shape is entered in, moving and freeing
// shapes, shapes beyond the grid, crowded cells and room entries, and the
// cells' lists of the shapes that may count as solid.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "runekiln/lib/collision/collision_world.h"

namespace {

using namespace gml;

class CollisionGridTest : public rk_test::CollisionWorld {
protected:
    // The cells (column, row) the grid lists the shape in.
    std::set<std::pair<int32_t, int32_t>> CellsOf(const CollisionShape& shape)
    {
        std::set<std::pair<int32_t, int32_t>> found;
        const CollisionGrid& grid = Manager().Grid();
        for (const GridCell& cell : grid.cells)
            for (int16_t s : cell.shapes)
                if (s == shape.index) found.insert({cell.index % grid.columns, cell.index / grid.columns});
        return found;
    }

    static std::set<std::pair<int32_t, int32_t>> Range(int32_t c0, int32_t c1, int32_t r0, int32_t r1)
    {
        std::set<std::pair<int32_t, int32_t>> cells;
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) cells.insert({c, r});
        return cells;
    }

    // Each cell entry and the shape's own list point at each other, in the
    // lists of all shapes and of those that may count as solid.
    void ExpectLinksAgree()
    {
        CollisionGrid& grid = Manager().Grid();
        size_t entries = 0, solidEntries = 0;
        for (const GridCell& cell : grid.cells) {
            for (int32_t p = 0; p < cell.Count(); ++p) {
                const CollisionShape& shape = Manager().Shape(cell.shapes[static_cast<size_t>(p)]);
                const int32_t back = cell.backs[static_cast<size_t>(p)];
                ASSERT_LT(back, shape.cells.count);
                EXPECT_EQ(shape.cells.cells[static_cast<size_t>(back)], cell.index);
                EXPECT_EQ(shape.cells.positions[static_cast<size_t>(back)], p);
                ++entries;
            }
            for (size_t p = 0; p < cell.solidShapes.size(); ++p) {
                const CollisionShape& shape = Manager().Shape(cell.solidShapes[p]);
                const int32_t back = cell.solidBacks[p];
                ASSERT_TRUE(shape.solidListed) << shape.index;
                ASSERT_LT(back, shape.cells.count);
                EXPECT_EQ(shape.cells.cells[static_cast<size_t>(back)], cell.index);
                EXPECT_EQ(Manager().SolidPositions(shape.index)[static_cast<size_t>(back)], static_cast<int32_t>(p));
                ++solidEntries;
            }
        }
        size_t listed = 0, solidListed = 0;
        for (int32_t i = 0; i < CollisionManager::kShapeCount; ++i) {
            const CollisionShape& shape = Manager().Shape(i);
            listed += static_cast<size_t>(shape.cells.count);
            solidListed += shape.solidListed ? static_cast<size_t>(shape.cells.count) : 0;
            // Every shape that may count as solid is listed so once flushed.
            if (shape.inUse && shape.core && !shape.queued && Manager().MayCountAsSolid(*shape.core)) {
                EXPECT_TRUE(shape.solidListed) << i;
            }
        }
        EXPECT_EQ(entries, listed);
        EXPECT_EQ(solidEntries, solidListed);
    }

    static void SetSolid(CollisionShape& shape, int32_t solid)
    {
        shape.core->solid = solid;
        shape.core->SolidityWritten();
    }
};

TEST_F(CollisionGridTest, ShapesAreEnteredInTheCellsTheirBoxesReach)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        Placement shape;
        int32_t c0, c1, r0, r1;
    } cases[] = {
        {"32 x 32 at (40, 40)", {0, 40, 40}, 2, 4, 2, 4},
        {"at the origin", {0, 0, 0}, 0, 2, 0, 2},
        {"mirrored", {0, 40, 40, -1, 1}, 0, 3, 2, 4},
        {"beyond the right and bottom", {0, 5000, 9000}, 95, 95, 95, 95},
        {"left of and above the grid", {0, -500, -500}, 0, 0, 0, 0},
        {"covering more than the grid", {0, -10, -10, 100, 100}, 0, 95, 0, 95},
        {"rotated", {0, 100, 100, 1, 1, 45}, 3, 9, 3, 9},
        {"NaN position", {0, std::nan(""), 40}, 0, 0, 2, 4},
        {"infinite position", {0, inf, -inf}, 95, 95, 0, 0},
    };
    for (const Case& c : cases) {
        CollisionShape& shape = Shape(c.shape);
        Manager().FlushDirty();
        EXPECT_EQ(CellsOf(shape), Range(c.c0, c.c1, c.r0, c.r1)) << c.name;
        ExpectLinksAgree();
        Manager().DetachShape(shape.core);
        Manager().FlushDirty();
        EXPECT_TRUE(CellsOf(shape).empty()) << c.name;
    }
}

TEST_F(CollisionGridTest, MovedShapesLeaveTheirOldCellsAtTheNextFlush)
{
    std::vector<CollisionShape*> shapes;
    for (int i = 0; i < 40; ++i) shapes.push_back(&Shape({3, 20.0 + i, 20.0}));
    Manager().FlushDirty();
    // Every other shape moves far away; the rest stay in the crowded cells.
    for (size_t i = 0; i < shapes.size(); i += 2) Place(*shapes[i]->core, {3, 700.0, 300.0 + static_cast<double>(i)});
    EXPECT_EQ(CellsOf(*shapes[0]), Range(0, 1, 0, 1));  // not yet flushed
    Manager().FlushDirty();
    EXPECT_EQ(CellsOf(*shapes[0]), Range(43, 44, 18, 19));
    EXPECT_EQ(CellsOf(*shapes[1]), Range(0, 2, 0, 1));
    ExpectLinksAgree();
}

TEST_F(CollisionGridTest, ACellTakesMoreThan128Shapes)
{
    std::vector<CollisionShape*> shapes;
    for (int i = 0; i < 300; ++i) shapes.push_back(&Shape({4, 100.0, 100.0}));
    Manager().FlushDirty();
    for (CollisionShape* shape : shapes) EXPECT_FALSE(CellsOf(*shape).empty());
    ExpectLinksAgree();
}

TEST_F(CollisionGridTest, RoomEntriesListEveryShapeOnceAndEnterItAgain)
{
    std::vector<CollisionShape*> shapes;
    for (int i = 0; i < CollisionManager::kShapeCount; ++i)
        shapes.push_back(&Shape({3, static_cast<double>(i % 64) * 20.0, static_cast<double>(i / 64) * 20.0}));
    EXPECT_EQ(Manager().AddShape(&cores_.emplace_back()), nullptr);  // no free shape
    // Entered twice without a flush in between, with some shapes queued.
    Manager().SetupGrid(1536, 1536, 16, 16);
    Place(*shapes[5]->core, {3, 900, 900});
    Manager().SetupGrid(1536, 1536, 16, 16);
    EXPECT_EQ(Manager().DirtyList().size(), static_cast<size_t>(CollisionManager::kShapeCount));
    Manager().FlushDirty();
    for (CollisionShape* shape : shapes) {
        EXPECT_EQ(shape->queued, 0);
        EXPECT_FALSE(CellsOf(*shape).empty()) << shape->index;
    }
    EXPECT_EQ(CellsOf(*shapes[5]), Range(55, 56, 55, 56));
    ExpectLinksAgree();
    // A different grid is rebuilt and the shapes come back into it.
    Manager().SetupGrid(320, 160, 32, 32);
    Manager().FlushDirty();
    EXPECT_EQ(Manager().Grid().columns, 10);
    EXPECT_EQ(Manager().Grid().rows, 5);
    EXPECT_EQ(CellsOf(*shapes[5]), Range(9, 9, 4, 4));
    ExpectLinksAgree();
}

// Solid shapes are listed apart in the cells they are entered in; a shape
// made solid in place is listed at once, without being queued or moving in
// the lists of all shapes (whose order the queries answer in); one made
// passable stays listed until it is entered again (a move), then leaves.
TEST_F(CollisionGridTest, SolidShapesAreListedApartThroughMovesAndSolidityChanges)
{
    std::vector<CollisionShape*> shapes;
    for (int i = 0; i < 40; ++i) {
        shapes.push_back(&Shape({3, 20.0 + i, 20.0}));
        if (i % 3 == 0) SetSolid(*shapes.back(), 1);
    }
    Manager().FlushDirty();
    ExpectLinksAgree();
    for (size_t i = 0; i < shapes.size(); ++i) EXPECT_EQ(shapes[i]->solidListed, i % 3 == 0 ? 1 : 0) << i;

    const GridCell& crowded = Manager().Grid().cells[static_cast<size_t>(1 * Manager().Grid().columns + 1)];
    const std::vector<int16_t> order = crowded.shapes;
    SetSolid(*shapes[1], 1);  // made solid in place
    SetSolid(*shapes[3], 0);  // made passable in place: still listed
    SetSolid(*shapes[9], 1);  // already solid: nothing to do
    EXPECT_TRUE(Manager().DirtyList().empty());
    ExpectLinksAgree();
    EXPECT_EQ(shapes[1]->solidListed, 1);
    EXPECT_EQ(shapes[3]->solidListed, 1);
    EXPECT_EQ(crowded.shapes, order) << "the cell's entries keep their order";

    SetSolid(*shapes[6], 0);
    Place(*shapes[6]->core, {3, 700.0, 300.0});  // made passable and moved: leaves
    Manager().FlushDirty();
    ExpectLinksAgree();
    EXPECT_EQ(shapes[6]->solidListed, 0);

    // Freed and moved solid shapes leave the lists of their old cells.
    Manager().DetachShape(shapes[0]->core);
    Place(*shapes[12]->core, {3, 400.0, 400.0});
    Manager().FlushDirty();
    ExpectLinksAgree();
    for (const GridCell& cell : Manager().Grid().cells) {
        EXPECT_EQ(std::count(cell.solidShapes.begin(), cell.solidShapes.end(), shapes[0]->index), 0);
        if (CellsOf(*shapes[12]).count({cell.index % Manager().Grid().columns, cell.index / Manager().Grid().columns}))
            EXPECT_EQ(std::count(cell.solidShapes.begin(), cell.solidShapes.end(), shapes[12]->index), 1);
        else EXPECT_EQ(std::count(cell.solidShapes.begin(), cell.solidShapes.end(), shapes[12]->index), 0);
    }
}

}  // namespace

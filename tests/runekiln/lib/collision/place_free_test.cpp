// place_free against a grid of many cells: every answer agrees with testing
// each solid shape in turn, and the caller's shape comes back as it was (its
// record, its grid entries, not queued), whatever the trial position.
#include <cmath>
#include <string>
#include <vector>

#include "runekiln/lib/builtins/BuiltinTestValues.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/collision/collision_events_world.h"

namespace {

using namespace gml;

class PlaceFreeTrial : public rk_test::CollisionEventsWorld {
protected:
    void SetUp() override
    {
        CollisionEventsWorld::SetUp();
        Tables({});
    }

    static double Trial(GMLInstance* self, double x, double y)
    {
        gml::test::Result r;
        place_free(r.out(), self, self, gml::test::Val(x).get(), gml::test::Val(y).get());
        return r.Number();
    }

    // The answer from testing every active solid shape but the caller's
    // with the caller's record at (x, y), no grid involved.
    static double EveryShape(GMLInstance* self, double x, double y)
    {
        GMLInstanceCore& core = *self->core;
        const double x0 = core.x, y0 = core.y;
        core.x = x;
        core.y = y;
        bool hit = false;
        for (int32_t i = 0; i < CollisionManager::kShapeCount && !hit; ++i) {
            CollisionShape& other = Collision().Shape(i);
            if (&other == core.shape || !CollisionManager::IsActive(&other) || other.core->solid == 0) continue;
            hit = ShapesCollide(*core.shape, other);
        }
        core.x = x0;
        core.y = y0;
        return hit ? 0.0 : 1.0;
    }

    static void Scale(GMLInstance* instance, double xs, double ys)
    {
        SetNumber(instance, kVarImageXScale, xs);
        SetNumber(instance, kVarImageYScale, ys);
        instance->core->imageXScale = xs;
        instance->core->imageYScale = ys;
        instance->core->MarkCollisionDirty();
    }

    struct Entries {
        int32_t count, firstColumn, lastColumn, firstRow, lastRow;
        std::vector<int32_t> cells;
        bool operator==(const Entries&) const = default;
    };
    static Entries EntriesOf(const GMLInstance* instance)
    {
        const ShapeCellList& list = instance->core->shape->cells;
        return {list.count,      list.firstColumn,
                list.lastColumn, list.firstRow,
                list.lastRow,    std::vector<int32_t>(list.cells.begin(), list.cells.begin() + list.count)};
    }
};

TEST_F(PlaceFreeTrial, AgreesWithEveryShapeAcrossCellsAndLeavesTheCallerAsItWas)
{
    // Walls of several sizes across cell edges (cells are 16 pixels).
    Put(0, 16, 16, 1, 0);                      // 32 x 32, four cells
    Scale(Put(0, 60, 40, 1), 3.0, 1.0);        // 24 x 8 across two columns
    Scale(Put(0, 130, 60, 1), -2.0, 2.0);      // mirrored: reaches left of its place
    Put(0, 100, 100, 1);                       // 8 x 8 inside one cell
    Put(0, 31, 95, 1);                         // 8 x 8 across a cell corner
    Put(0, 120, 20, 0);                        // not solid
    GMLInstance* gone = Put(0, 40, 120, 1);    // destroyed, still in its cells
    GMLInstance* moved = Put(0, 140, 140, 1);  // moved below after entering
    GMLInstance* self = Put(3, 80, 80);
    GMLInstance* twin = Put(3, 150, 10);  // not solid: never counts
    (void)twin;
    Collision().FlushDirty();
    instance_destroy(gone);
    moved->SetX(20);
    moved->SetY(140);

    ASSERT_EQ(Trial(self, 80, 80), 1.0);
    const Entries before = EntriesOf(self);
    int32_t blocked = 0;
    for (double y = -6; y <= 170; y += 3) {
        for (double x = -6; x <= 170; x += 3) {
            const std::string at = std::to_string(x) + ", " + std::to_string(y);
            const double expected = EveryShape(self, x, y);
            ASSERT_EQ(Trial(self, x, y), expected) << at;
            blocked += expected == 0.0 ? 1 : 0;
            ASSERT_EQ(self->core->x, 80) << at;
            ASSERT_EQ(self->core->y, 80) << at;
            ASSERT_EQ(X(self), 80) << at;
            ASSERT_EQ(self->core->shape->queued, 0) << at;
            ASSERT_TRUE(EntriesOf(self) == before) << at << ": the caller keeps its grid entries";
        }
    }
    EXPECT_GT(blocked, 100) << "the sweep meets the walls";
    // The moved wall counts at its new place only, the destroyed one nowhere.
    EXPECT_EQ(Trial(self, 20, 140), 0.0);
    EXPECT_EQ(Trial(self, 140, 140), 1.0);
    EXPECT_EQ(Trial(self, 40, 120), 1.0);
    ExpectNoVisitedMarks();
}

TEST_F(PlaceFreeTrial, ACallerMovedBeforeTheTrialIsEnteredAtItsNewPlace)
{
    GMLInstance* self = Put(3, 80, 80);
    GMLInstance* standIn = Put(3, 200, 300);
    Put(0, 204, 300, 1);
    Collision().FlushDirty();
    self->SetX(200);
    self->SetY(300);
    EXPECT_EQ(Trial(self, 200, 300), 0.0);
    EXPECT_EQ(Trial(self, 20, 20), 1.0);
    EXPECT_EQ(self->core->shape->queued, 0);
    const Entries atNewPlace = EntriesOf(standIn);
    Entries own = EntriesOf(self);
    EXPECT_EQ(own.firstColumn, atNewPlace.firstColumn);
    EXPECT_EQ(own.lastColumn, atNewPlace.lastColumn);
    EXPECT_EQ(own.firstRow, atNewPlace.firstRow);
    EXPECT_EQ(own.lastRow, atNewPlace.lastRow);
    EXPECT_EQ(own.cells, atNewPlace.cells);
    ExpectNoVisitedMarks();
}

}  // namespace

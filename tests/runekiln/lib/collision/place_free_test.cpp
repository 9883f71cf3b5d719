// place_free, place_meeting and instance_place against a grid of many
// cells: every answer agrees with testing each shape in turn, and the
// caller's shape comes back as it was (its record, its grid entries, not
// queued), whatever the trial position.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runekiln/lib/builtins/BuiltinTestValues.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/collision/collision_events_world.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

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

    // The answer from testing every active shape that counts as solid (by
    // its own solidity, or the view while one is set) but the caller's with
    // the caller's record at (x, y), no grid involved.
    static double EveryShape(GMLInstance* self, double x, double y)
    {
        GMLInstanceCore& core = *self->core;
        const double x0 = core.x, y0 = core.y;
        core.x = x;
        core.y = y;
        bool hit = false;
        for (int32_t i = 0; i < CollisionManager::kShapeCount && !hit; ++i) {
            CollisionShape& other = Collision().Shape(i);
            if (&other == core.shape || !CollisionManager::IsActive(&other) || !Collision().CountsAsSolid(*other.core))
                continue;
            hit = ShapesCollide(*core.shape, other);
        }
        core.x = x0;
        core.y = y0;
        return hit ? 0.0 : 1.0;
    }

    // Whether the shape of `other` meets the caller's with the caller's
    // record at (x, y).
    static bool MeetsAt(GMLInstance* self, GMLInstance* other, double x, double y)
    {
        GMLInstanceCore& core = *self->core;
        const double x0 = core.x, y0 = core.y;
        core.x = x;
        core.y = y;
        const bool hit =
            CollisionManager::IsActive(other->core->shape) && ShapesCollide(*core.shape, *other->core->shape);
        core.x = x0;
        core.y = y0;
        return hit;
    }

    // Walls of several sizes across cell edges (cells are 16 pixels), one of
    // them destroyed and one moved after entering; the caller (object 3) at
    // (80, 80), and an instance of its own object at (150, 10).
    GMLInstance* Walls()
    {
        Put(0, 16, 16, 1, 0);                      // 32 x 32, four cells
        Scale(Put(0, 60, 40, 1), 3.0, 1.0);        // 24 x 8 across two columns
        Scale(Put(0, 130, 60, 1), -2.0, 2.0);      // mirrored: reaches left of its place
        Put(0, 100, 100, 1);                       // 8 x 8 inside one cell
        Put(0, 31, 95, 1);                         // 8 x 8 across a cell corner
        Put(1, 120, 20, 0);                        // not solid, of a child object
        GMLInstance* gone = Put(0, 40, 120, 1);    // destroyed, still in its cells
        GMLInstance* moved = Put(0, 140, 140, 1);  // moved below after entering
        GMLInstance* self = Put(3, 80, 80);
        Put(3, 150, 10);  // not solid: never counts for place_free
        Collision().FlushDirty();
        instance_destroy(gone);
        moved->SetX(20);
        moved->SetY(140);
        return self;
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
    GMLInstance* self = Walls();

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

// place_meeting and instance_place with an object (its descendants count),
// an array of objects, or the caller's own object (the caller itself never
// counts): instance_place names an instance of the list that meets the
// caller at the point, or none when no such instance does.
TEST_F(PlaceFreeTrial, PlaceMeetingAndInstancePlaceAgreeWithEveryShapeAndLeaveTheCallerAsItWas)
{
    GMLInstance* self = Walls();
    std::vector<GMLInstance*> all = all_instances_list().Items();
    const struct {
        const char* name;
        std::vector<int32_t> objects;
        bool array;
    } lists[] = {
        {"object 0 and its child", {0}, false},
        {"the child object alone", {1}, false},
        {"the caller's object", {3}, false},
        {"an array of 1 and 3", {1, 3}, true},
    };
    ASSERT_EQ(Trial(self, 80, 80), 1.0);
    const Entries before = EntriesOf(self);
    for (const auto& list : lists) {
        // An array holds its count in element 0, then the objects.
        gml::test::Val named(static_cast<double>(list.objects[0]));
        if (list.array) {
            value_set_real(value_element(named.get(), 0), static_cast<double>(list.objects.size()));
            for (size_t i = 0; i < list.objects.size(); ++i)
                value_set_real(value_element(named.get(), static_cast<uint32_t>(i + 1)), list.objects[i]);
        }
        int32_t met = 0;
        for (double y = -6; y <= 170; y += 3) {
            for (double x = -6; x <= 170; x += 3) {
                const std::string at = std::string(list.name) + " at " + std::to_string(x) + ", " + std::to_string(y);
                bool expected = false;
                for (GMLInstance* other : all)
                    if (other != self && other->core &&
                        std::find_if(list.objects.begin(), list.objects.end(), [&](int32_t o) {
                            return other->core->objectIndex == o || (o == 0 && other->core->objectIndex == 1);
                        }) != list.objects.end())
                        expected = expected || MeetsAt(self, other, x, y);
                gml::test::Result meeting, placed;
                place_meeting(meeting.out(), self, self, gml::test::Val(x).get(), gml::test::Val(y).get(), named.get());
                instance_place(placed.out(), self, self, gml::test::Val(x).get(), gml::test::Val(y).get(), named.get());
                ASSERT_EQ(meeting.Number(), expected ? 1.0 : 0.0) << at;
                if (!expected) {
                    ASSERT_EQ(placed.Number(), -1.0) << at;
                } else {
                    GMLInstance* found = nullptr;
                    for (GMLInstance* other : all)
                        if (other->id == static_cast<int32_t>(placed.Number())) found = other;
                    ASSERT_NE(found, nullptr) << at;
                    ASSERT_NE(found, self) << at;
                    ASSERT_TRUE(MeetsAt(self, found, x, y)) << at;
                    ++met;
                }
                ASSERT_EQ(self->core->x, 80) << at;
                ASSERT_EQ(self->core->y, 80) << at;
                ASSERT_EQ(self->core->shape->queued, 0) << at;
                ASSERT_TRUE(EntriesOf(self) == before) << at << ": the caller keeps its grid entries";
            }
        }
        EXPECT_GT(met, 0) << list.name << ": the sweep meets the list";
    }
    ExpectNoVisitedMarks();
}

// A trial reads only the shapes the grid lists as those that may count as
// solid. Whichever way an instance becomes solid or passable between two
// trials, the answers agree with testing every shape: its own write, the
// solid variable, the bulk switch, created solid, made passable (still
// listed), moved while passable and made solid again, a view that makes its
// object solid or passable, and a view changed in place and set again.
TEST_F(PlaceFreeTrial, AgreesWithEveryShapeWhicheverWayAnInstanceBecomesSolidOrPassable)
{
    GMLInstance* self = Walls();
    std::vector<int8_t> view(static_cast<size_t>(ResourceDatabase::Get().ObjectCount()), -1);
    auto viewed = [&view](int32_t object, int8_t solid) {
        view[static_cast<size_t>(object)] = solid;
        Collision().SetSolidityView(view.data(), static_cast<int32_t>(view.size()));
    };
    auto solidVariable = [](GMLInstance* target, double solid) {
        VariableRef ref;
        ref_solid(&ref, target);
        set_solid_via_ref(&ref, gml::test::Val(solid).get());
    };
    const struct Case {
        const char* name;
        int32_t object;  // of the target, placed passable
        std::function<void(GMLInstance* target, double& x, double& y)> change;
        double expected;  // place_free for the caller at the target
    } cases[] = {
        {"its own write", 0, [](GMLInstance* t, double&, double&) { t->SetSolid(1); }, 0.0},
        {"the solid variable", 0, [&](GMLInstance* t, double&, double&) { solidVariable(t, 1); }, 0.0},
        {"the bulk switch of its object", 2, [](GMLInstance*, double&, double&) { script::set_solid_all(2, 1); }, 0.0},
        {"created solid", 0,
         [this](GMLInstance*, double& x, double& y) {
             Put(0, x, y + 20, 1);
             y += 20;
         },
         0.0},
        {"solid, then passable", 0,
         [](GMLInstance* t, double& x, double& y) {
             t->SetSolid(1);
             ASSERT_EQ(Trial(t, x + 40, y), 1.0);
             t->SetSolid(0);
         },
         1.0},
        {"passable, moved, then solid again", 0,
         [&](GMLInstance* t, double& x, double& y) {
             t->SetSolid(1);
             ASSERT_EQ(Trial(t, x + 40, y), 1.0);
             solidVariable(t, 0);
             y += 30;
             t->SetY(y);
             ASSERT_EQ(Trial(t, x + 40, y), 1.0);
             t->SetSolid(1);
         },
         0.0},
        // Views last: an object a view has made solid is listed from then on.
        {"a view that makes its object solid", 0, [&](GMLInstance*, double&, double&) { viewed(0, 1); }, 0.0},
        {"a view that makes its solid object passable", 1,
         [&](GMLInstance* t, double&, double&) {
             t->SetSolid(1);
             viewed(1, 0);
         },
         1.0},
        {"a view changed in place and set again", 2,
         [&](GMLInstance* t, double& x, double& y) {
             viewed(2, -1);
             ASSERT_EQ(Trial(t, x + 40, y), 1.0);
             viewed(2, 1);
         },
         0.0},
    };
    double x = 200;
    for (const Case& c : cases) {
        double y = 200;
        GMLInstance* target = Put(c.object, x, y);
        ASSERT_EQ(Trial(self, x, y), 1.0) << c.name << ": entered passable";
        c.change(target, x, y);
        ASSERT_FALSE(HasFatalFailure()) << c.name;
        EXPECT_EQ(Trial(self, x, y), c.expected) << c.name;
        for (double ty = y - 12; ty <= y + 12; ty += 3)
            for (double tx = x - 12; tx <= x + 12; tx += 3)
                ASSERT_EQ(Trial(self, tx, ty), EveryShape(self, tx, ty)) << c.name << " at " << tx << ", " << ty;
        Collision().SetSolidityView(nullptr, 0);
        std::fill(view.begin(), view.end(), int8_t{-1});
        x += 60;
    }
    ExpectNoVisitedMarks();
}

}  // namespace

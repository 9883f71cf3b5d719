// Path built-ins over the path pool, and path motion of instances started
// with path_start and stopped by path_end or by the path's end.
#include <vector>

#include "runekiln/lib/builtins/BuiltinTestValues.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/paths/PathSmoothing.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml;
using gml::test::Result;
using gml::test::Val;

class PathBuiltins : public rk_test::InstanceWorld {
protected:
    void TearDown() override
    {
        // Leaves the option flag at 1 whatever the test did with it, so that no test hands a
        // changed value to the next.
        set_application_option_flag(1);
        InstanceWorld::TearDown();
    }

    // A new path through the points, in the order given to path_add_point,
    // each with speed factor 1 (a segment weighs its length).
    double MakePath(const std::vector<std::pair<double, double>>& added)
    {
        // Travel starts at the point added last: {{100, 0}, {0, 0}} runs from (0, 0) to (100, 0).
        // The point built-ins number the points the other way, with 0 as the first one added.
        Result r;
        path_add(r.out());
        const double id = r.Number();
        for (const auto& [x, y] : added)
            path_add_point(r.out(), Val(id).get(), Val(x).get(), Val(y).get(), Val(1).get());
        return id;
    }

    static double Number(GMLInstance* self, int32_t variable) { return value_number(self->Slot(variable)); }
};

TEST_F(PathBuiltins, PathIdsPointsAndNeutralAnswersForBadHandles)
{
    Result r;
    const double id = MakePath({{1, 2}, {3, 4}});
    EXPECT_EQ(id, 1.0) << "path 0 exists from the start";

    struct Case {
        double path, n;
        double x, y;
    } cases[] = {
        {id, 0, 1, 2},
        {id, 1, 3, 4},
        {id, 2, 0, 0} /* n equal to the count */,
        {id, 1.9, 3, 4} /* truncated */,
        {42, 0, 0, 0} /* no such path */,
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Val path(c.path), n(c.n);
        EXPECT_EQ(value_number(path_get_point_x(r.out(), path.get(), n.get())), c.x) << c.path << "/" << c.n;
        EXPECT_EQ(value_number(path_get_point_y(r.out(), path.get(), n.get())), c.y) << c.path << "/" << c.n;
    }

    path_change_point(r.out(), Val(id).get(), Val(0).get(), Val(9).get(), Val(8).get(), Val(50).get());
    // The valid indices are 0 and 1 here, so 2 must neither change a point nor append one.
    path_change_point(r.out(), Val(id).get(), Val(2).get(), Val(-1).get(), Val(-1).get(), Val(50).get());
    EXPECT_EQ(value_number(path_get_point_x(r.out(), Val(id).get(), Val(0).get())), 9);
    EXPECT_EQ(value_number(path_get_point_x(r.out(), Val(id).get(), Val(1).get())), 3) << "n = count is ignored";

    // Kind and precision are cut to whole numbers, 1.7 to 1 and 3.9 to 3. The closed flag is not
    // cut, or 0.5 would read as false.
    path_set_kind(r.out(), Val(id).get(), Val(1.7).get());
    path_set_precision(r.out(), Val(id).get(), Val(3.9).get());
    path_set_closed(r.out(), Val(id).get(), Val(0.5).get());
    const Path* path = HandleRegistry::Instance()->GetPath(1);
    EXPECT_EQ(path->kind, 1);
    EXPECT_EQ(path->precision, 3);
    EXPECT_TRUE(path->closed);
    path_set_closed(r.out(), Val(id).get(), Val(0).get());
    EXPECT_FALSE(path->closed);
}

TEST_F(PathBuiltins, DuplicateDeleteAndExists)
{
    Result r;
    const double id = MakePath({{1, 2}, {3, 4}});
    const double copy = value_number(path_duplicate(r.out(), Val(id).get()));
    EXPECT_EQ(copy, 2.0);
    EXPECT_EQ(value_number(path_get_point_x(r.out(), Val(copy).get(), Val(1).get())), 3);
    EXPECT_EQ(value_number(path_duplicate(r.out(), Val(77).get())), -1.0);

    // The rows build on each other. Deleting the source in the second row must not take the copy
    // along, which the third row still finds after a delete of an unknown id; the last row removes
    // it.
    struct Case {
        double deleted;
        double probe;
        double exists;
    } cases[] = {{0, 0, 1} /* path 0 is never deleted */, {id, id, 0}, {99, copy, 1}, {copy, copy, 0}};
    for (const Case& c : cases) {
        path_delete(r.out(), Val(c.deleted).get());
        EXPECT_EQ(value_number(path_exists(r.out(), Val(c.probe).get())), c.exists) << c.deleted;
    }
    // Both 1 and 2 are free now, and 2 was freed last.
    EXPECT_EQ(value_number(path_add(r.out())), copy) << "the id freed last is handed out first";
}

// Front to back (0, 0) -> (100, 0): each step moves path_speed / 100 of
// the way; a step that would pass the end stops without moving.
TEST_F(PathBuiltins, StartedInstanceFollowsThePathAndStopsAtItsEnd)
{
    // At speed 25 the fourth step lands exactly on the end without stopping there; only the fifth,
    // which would pass it, ends the motion. At speed 40 the third step would reach 1.2 of the way,
    // so x stays at 80 although the position then reads 1. At speed 0 the instance never gets on
    // and never leaves the path.
    struct Case {
        double speed;
        std::vector<double> xs;  // x after each step
        double positionAtEnd;
    } cases[] = {
        {25, {25, 50, 75, 100, 100}, 1.0},
        {40, {40, 80, 80, 80}, 1.0},
        {0, {0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        const double id = MakePath({{100, 0}, {0, 0}});
        // Created away from the path on purpose: with the arguments used here the first step must
        // put x at 25, a path coordinate, and not at 525.
        GMLInstance* self = Create(3, 500, 7);
        Result r;
        path_start(r.out(), self, Val(id).get(), Val(c.speed).get(), Val(1).get(), Val(0).get());
        EXPECT_EQ(Number(self, kVarPathIndex), id);
        EXPECT_EQ(Number(self, kVarPathSpeed), c.speed);
        EXPECT_EQ(Number(self, kVarPathPosition), 0.0);
        for (size_t step = 0; step < c.xs.size(); ++step) {
            self->core->Step();
            EXPECT_DOUBLE_EQ(self->core->x, c.xs[step]) << "speed " << c.speed << " step " << step;
        }
        if (c.speed > 0) {
            EXPECT_EQ(Number(self, kVarPathIndex), -1.0) << c.speed;
            EXPECT_EQ(Number(self, kVarPathPosition), c.positionAtEnd) << c.speed;
        } else {
            EXPECT_EQ(Number(self, kVarPathIndex), id);
        }
        instance_destroy(self);
        Manager().FlushDestroyQueue();
    }
}

TEST_F(PathBuiltins, StartPreparesTheSmoothPathAndIgnoresBadHandles)
{
    set_application_option_flag(1);
    const double id = MakePath({{0, 0}, {8, 0}, {8, 8}});
    Result r;
    // The kind has to be set before path_start, since the preparation happens in that call.
    path_set_kind(r.out(), Val(id).get(), Val(1).get());
    GMLInstance* self = Create(3);
    path_start(r.out(), self, Val(id).get(), Val(5).get(), Val(0).get(), Val(0).get());
    // path_start worked on the path itself: three points were added, and Count() reads 1
    // afterwards.
    EXPECT_EQ(HandleRegistry::Instance()->GetPath(static_cast<int32_t>(id))->Count(), 1);

    GMLInstance* other = Create(3);
    path_start(r.out(), other, Val(55).get(), Val(5).get(), Val(0).get(), Val(0).get());
    // A bad handle leaves the instance as created, so even the speed of 5 that was passed is not
    // stored.
    EXPECT_EQ(Number(other, kVarPathIndex), -1.0);
    EXPECT_EQ(Number(other, kVarPathSpeed), 0.0);
}

TEST_F(PathBuiltins, EndStopsOnlyAnInstanceOnALivePath)
{
    const double id = MakePath({{100, 0}, {0, 0}});
    Result r;

    GMLInstance* idle = Create(3);
    // path_end also clears the plain speed of an instance that it stops, as the mover below shows,
    // so a speed that stays 3 proves the call did nothing.
    idle->SetSpeed(3.0);
    path_end(r.out(), idle);
    EXPECT_EQ(Number(idle, kVarSpeed), 3.0) << "no path: nothing changes";
    EXPECT_EQ(Number(idle, kVarPathIndex), -1.0);

    GMLInstance* mover = Create(3);
    path_start(r.out(), mover, Val(id).get(), Val(10).get(), Val(0).get(), Val(0).get());
    // Moves the instance off position 0 first, so that the 0 read below shows a reset and not the
    // starting value.
    mover->core->Step();
    path_end(r.out(), mover);
    EXPECT_EQ(Number(mover, kVarPathIndex), -1.0);
    EXPECT_EQ(Number(mover, kVarPathSpeed), 0.0);
    EXPECT_EQ(Number(mover, kVarPathPosition), 0.0);
    EXPECT_EQ(Number(mover, kVarSpeed), 0.0);

    // A path_index naming a deleted path is no live path.
    GMLInstance* stale = Create(3);
    path_start(r.out(), stale, Val(id).get(), Val(10).get(), Val(0).get(), Val(0).get());
    // The path goes while the instance is still on it. path_end then finds no path behind the
    // index and leaves both the old id and the speed of 10 in place.
    path_delete(r.out(), Val(id).get());
    path_end(r.out(), stale);
    EXPECT_EQ(Number(stale, kVarPathIndex), id);
    EXPECT_EQ(Number(stale, kVarPathSpeed), 10.0);
}

}  // namespace

// The collision queries and movement built-ins: trial positions, points,
// object lists and arrays, moves to contact and out of contact, bounces.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runekiln/lib/builtins/BuiltinTestValues.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/collision/collision_events_world.h"

namespace {

using namespace gml;
using gml::test::Result;
using gml::test::Val;

// Lets table-driven cases share one world. Instances go in through Make and out through Clear, so
// a wall from one case can't be met in the next. The static helpers wrap a built-in call and
// return its result as a plain number.
class CollisionBuiltins : public rk_test::CollisionEventsWorld {
protected:
    void SetUp() override
    {
        CollisionEventsWorld::SetUp();
        Tables({});
    }

    void Clear()
    {
        // Destroying is followed by a flush of the destroy queue, so the instances are gone before
        // the next case places its own on the same spot. The list is emptied as well, or a later
        // Clear would destroy stale pointers again.
        for (GMLInstance* instance : made_) instance_destroy(instance);
        made_.clear();
        Manager().FlushDestroyQueue();
    }

    // The returned pointer is good until Clear. Instances are non-solid unless the caller asks
    // otherwise.
    GMLInstance* Make(int32_t object, double x, double y, int32_t solid = 0)
    {
        GMLInstance* instance = Put(object, x, y, solid);
        made_.push_back(instance);
        return instance;
    }

    static double PlaceFree(GMLInstance* self, double x, double y)
    {
        Result r;
        // The same instance is passed for both instance arguments. The temporary values live until
        // the end of the full expression, so the pointers from get() stay valid during the call.
        place_free(r.out(), self, self, Val(x).get(), Val(y).get());
        return r.Number();
    }

    // Takes the object as a raw value, not a number, so that cases can also pass arrays, strings
    // and undefined.
    static double InstancePlace(GMLInstance* self, double x, double y, const GMLValue* object)
    {
        Result r;
        instance_place(r.out(), self, self, Val(x).get(), Val(y).get(), object);
        return r.Number();
    }

    static double PlaceMeeting(GMLInstance* self, double x, double y, const GMLValue* object)
    {
        Result r;
        place_meeting(r.out(), self, self, Val(x).get(), Val(y).get(), object);
        return r.Number();
    }

    std::vector<GMLInstance*> made_;
};

TEST_F(CollisionBuiltins, PlaceFreeTestsSolidInstancesAtTheTrialPositionOnly)
{
    // Shapes are 8 pixels wide, so the caller at x 100 covers 100 to 107. A wall at 107 shares one
    // pixel column with it and blocks; a wall at 108 shares none.
    struct Case {
        const char* name;
        double wallX;
        int32_t wallSolid;
        double x, y;
        double expected;
    } cases[] = {
        {"overlapping a solid at its own place", 104, 1, 100, 100, 0},
        {"free beside it", 104, 1, 90, 100, 1},
        {"touching its edge pixel", 107, 1, 100, 100, 0},
        {"one pixel short of it", 108, 1, 100, 100, 1},
        {"non-solid does not count", 104, 0, 100, 100, 1},
        {"far off the grid", 5000, 1, 4996, 100, 0},
        {"NaN place meets nothing", 104, 1, std::nan(""), 100, 1},
    };
    for (const Case& c : cases) {
        Make(0, c.wallX, 100, c.wallSolid);
        GMLInstance* self = Make(3, 100, 100);
        EXPECT_EQ(PlaceFree(self, c.x, c.y), c.expected) << c.name;
        EXPECT_EQ(X(self), 100) << c.name << ": the variables never change";
        // The query tries the position on the collision record, so the record is checked apart
        // from the variables: a trial position left there would shift the later queries.
        EXPECT_EQ(self->core->x, 100) << c.name << ": the record is put back";
        ExpectNoVisitedMarks();
        Clear();
    }
    // A caller without a shape is always free.
    GMLInstance* shapeless = Make(4, 100, 100);
    // A solid wall exactly on the caller's place, so that the missing shape is the sole reason for
    // the answer 1.
    Make(0, 100, 100, 1);
    EXPECT_EQ(PlaceFree(shapeless, 100, 100), 1);
    Clear();
}

TEST_F(CollisionBuiltins, InstancePlaceFindsObjectsWithTheirDescendantsIdsAndArrayLists)
{
    GMLInstance* self = Make(3, 100, 100);
    GMLInstance* child = Make(1, 200, 100);
    GMLInstance* loner = Make(3, 300, 100);
    // Builds the list form of the object argument: element 0 is the count, and the object indexes
    // follow. In {2, 3, 0} the count is 2 and the objects are 3, which is not met, and then 0,
    // which finds the child.
    auto array = [](std::vector<double> elements) {
        auto v = std::make_unique<Val>();
        for (size_t i = 0; i < elements.size(); ++i)
            value_set_real(value_element(v->get(), static_cast<uint32_t>(i)), elements[i]);
        return v;
    };
    // The child covers x 200 to 207 and the loner 300 to 307, so the trial x decides who can be
    // met. The caller is itself of object 3, yet the list {2, 3, 2} gives -1 at x 200: the caller
    // doesn't find itself.
    struct Case {
        const char* name;
        double x;
        std::unique_ptr<Val> object;
        double expected;
    } cases[] = {
        {"the object itself", 200, std::make_unique<Val>(1), static_cast<double>(child->id)},
        {"an ancestor of its object", 200, std::make_unique<Val>(0), static_cast<double>(child->id)},
        {"a descendant of its object does not name it", 200, std::make_unique<Val>(2), -1},
        {"nobody there", 250, std::make_unique<Val>(0), -1},
        {"an object outside the table", 200, std::make_unique<Val>(99), -1},
        {"a negative object", 200, std::make_unique<Val>(-1), -1},
        {"an instance id, whatever its object", 300, std::make_unique<Val>(loner->id), static_cast<double>(loner->id)},
        {"an instance id elsewhere", 200, std::make_unique<Val>(loner->id), -1},
        {"an id naming nothing", 200, std::make_unique<Val>(150000), -1},
        {"array of two objects", 200, array({2, 3, 0}), static_cast<double>(child->id)},
        {"array whose count is 0", 200, array({0, 0}), -1},
        {"array whose count runs past its end", 200, array({1000, 0}), static_cast<double>(child->id)},
        {"array with a NaN count", 200, array({std::nan(""), 0}), -1},
        {"array of objects not met", 200, array({2, 3, 2}), -1},
        {"a string names nothing", 200, std::make_unique<Val>("0"), -1},
        {"undefined names nothing", 200, std::make_unique<Val>(), -1},
    };
    for (Case& c : cases) {
        EXPECT_EQ(InstancePlace(self, c.x, 100, c.object->get()), c.expected) << c.name;
        // Both queries must agree: place_meeting is 1 exactly where instance_place names an
        // instance.
        EXPECT_EQ(PlaceMeeting(self, c.x, 100, c.object->get()), c.expected != -1 ? 1 : 0) << c.name;
        EXPECT_EQ(self->core->x, 100) << c.name;
        ExpectNoVisitedMarks();
    }
    // A caller without a shape finds nothing.
    GMLInstance* shapeless = Make(4, 200, 100);
    EXPECT_EQ(InstancePlace(shapeless, 200, 100, Val(1).get()), -1);
    EXPECT_EQ(PlaceMeeting(shapeless, 200, 100, Val(1).get()), 0);
    Clear();
}

TEST_F(CollisionBuiltins, InstancePositionTestsTheRoundedPixelInListOrder)
{
    // Creation order matters: both instances cover x 10 to 17 and y 11 to 18, and the case for all
    // instances expects the one made first.
    GMLInstance* first = Make(1, 10, 11);
    GMLInstance* second = Make(3, 10, 11);
    Make(4, 10, 11);  // no shape: never found
    struct Case {
        // The object is a double so that one column can hold an object index, an instance id or
        // kAllInstances.
        const char* name;
        double x, y, object;
        double expected;
    } cases[] = {
        {"(10.4, 10.6) is the pixel (10, 11)", 10.4, 10.6, 0, static_cast<double>(first->id)},
        {"(10.4, 10.4) is the pixel (10, 10)", 10.4, 10.4, 0, -1},
        {"(9.6, 11) is the pixel (10, 11)", 9.6, 11, 1, static_cast<double>(first->id)},
        {"the far corner pixel", 17, 18, 3, static_cast<double>(second->id)},
        {"past the far corner", 18, 18, 3, -1},
        {"every instance: the first of the list", 12, 12, kAllInstances, static_cast<double>(first->id)},
        {"by id", 12, 12, static_cast<double>(second->id), static_cast<double>(second->id)},
        {"an object without instances", 12, 12, 2, -1},
        {"an id naming nothing", 12, 12, 150000, -1},
    };
    for (const Case& c : cases) {
        Result r;
        instance_position(r.out(), Val(c.x).get(), Val(c.y).get(), Val(c.object).get());
        EXPECT_EQ(r.Number(), c.expected) << c.name;
        position_meeting(r.out(), Val(c.x).get(), Val(c.y).get(), Val(c.object).get());
        EXPECT_EQ(r.Number(), c.expected != -1 ? 1 : 0) << c.name;
    }
    Clear();
}

TEST_F(CollisionBuiltins, ContactMovesStepUntilTheNextStepWouldMeet)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The mover (8 x 8) starts at (100, 100); a wall of 8 x 8 at (120, 100)
    // is met once the mover's box reaches x 120, at x 113.
    struct Case {
        // Moving right in steps of 1, the mover at x 112 covers 112 to 119 and is still free; at
        // 113 it would reach 120. With a maximum of 5 it stops at 105, well before the wall.
        // Without a solid in the way, all 50 steps are made and it ends at 150.
        const char* name;
        bool solidOnly;
        int32_t wallSolid;
        double wallX, direction, maximum;
        double x, y;
    } cases[] = {
        {"stops beside a solid", true, 1, 120, 0, 50, 112, 100},
        {"short of the maximum", true, 1, 120, 0, 5, 105, 100},
        {"negative maximum: the room's area", true, 1, 120, 0, -1, 112, 100},
        {"infinite maximum: the room's area", true, 1, 120, 0, inf, 112, 100},
        {"NaN maximum does nothing", true, 1, 120, 0, std::nan(""), 100, 100},
        {"zero does nothing", true, 1, 120, 0, 0, 100, 100},
        {"through what is not solid", true, 0, 120, 0, 50, 150, 100},
        {"against anything", false, 0, 120, 0, 50, 112, 100},
        {"already touching a solid: nothing", true, 1, 107, 0, 50, 100, 100},
        {"the first step collides: stays", true, 1, 108, 0, 50, 100, 100},
        {"upwards", true, 1, 100, 90, 200, 100, 100},
    };
    for (const Case& c : cases) {
        // The upward case needs its wall above the mover, which the table has no column for, so it
        // is picked by name. The wall at y 60 covers 60 to 67, which makes 68 the last free y; the
        // table's y is not used for that row.
        Make(0, c.wallX, std::string(c.name) == "upwards" ? 60 : 100, c.wallSolid);
        GMLInstance* self = Make(3, 100, 100);
        Result r;
        if (c.solidOnly) move_contact_solid(r.out(), self, self, Val(c.direction).get(), Val(c.maximum).get());
        else move_contact_all(r.out(), self, self, Val(c.direction).get(), Val(c.maximum).get());
        const double expectedY = std::string(c.name) == "upwards" ? 68 : c.y;
        // Steps along a direction go through sine and cosine, which are not exact at 90 degrees,
        // hence the tolerance.
        EXPECT_NEAR(X(self), c.x, 1e-9) << c.name;
        EXPECT_NEAR(Y(self), expectedY, 1e-9) << c.name;
        // Compared exactly: the collision record has to follow the variables, or later queries
        // would test the place the mover has left.
        EXPECT_EQ(self->core->x, X(self)) << c.name;
        Clear();
    }
}

TEST_F(CollisionBuiltins, OutsideMovesStepUntilNothingIsMet)
{
    // The mover (8 x 8) at (100, 100) overlaps a wall at (104, 100); moving
    // left it is clear at x 96.
    struct Case {
        // At x 96 the mover covers 96 to 103 and is just clear of the wall at 104. With a maximum
        // of 2 it ends at 98, still overlapping, because running out of steps does not undo the
        // move.
        const char* name;
        bool solidOnly;
        int32_t wallSolid;
        double wallX, maximum;
        double x;
    } cases[] = {
        {"out of a solid", true, 1, 104, 50, 96},
        {"the maximum ends it inside", true, 1, 104, 2, 98},
        {"negative maximum: up to 1000", true, 1, 104, -1, 96},
        {"not overlapping: nothing", true, 1, 200, 50, 100},
        {"non-solid is ignored", true, 0, 104, 50, 100},
        {"out of anything", false, 0, 104, 50, 96},
    };
    for (const Case& c : cases) {
        Make(0, c.wallX, 100, c.wallSolid);
        GMLInstance* self = Make(3, 100, 100);
        Result r;
        // Direction 180 is to the left, away from the wall, in all rows; y should therefore stay
        // at 100 apart from rounding.
        if (c.solidOnly) move_outside_solid(r.out(), self, self, Val(180).get(), Val(c.maximum).get());
        else move_outside_all(r.out(), self, self, Val(180).get(), Val(c.maximum).get());
        EXPECT_NEAR(X(self), c.x, 1e-9) << c.name;
        EXPECT_NEAR(Y(self), 100, 1e-9) << c.name;
        Clear();
    }
}

TEST_F(CollisionBuiltins, BouncesReflectTheDirectionOffTheContactSurface)
{
    // The mover (8 x 8) at (100, 100) arrived from (px, py) and overlaps a
    // wall by one pixel.
    struct Case {
        // The bounce follows the path from the previous position, not the direction set below.
        // Coming from (96, 96) to (100, 100) is 315 degrees, which a floor turns into 45;
        // reflecting the set direction 0 off a floor would leave 0.
        const char* name;
        bool solidOnly;
        int32_t wallSolid;
        double wallX, wallY, px, py;
        double direction;  // after the bounce
    } cases[] = {
        {"head on from the left", true, 1, 106, 100, 96, 100, 180},
        {"falling onto a floor", true, 1, 100, 106, 100, 96, 90},
        {"slanting onto a floor", true, 1, 96, 106, 96, 96, 45},
        {"not moved since the previous step: unchanged", true, 1, 106, 100, 100, 100, 0},
        {"not solid: unchanged", true, 0, 106, 100, 96, 100, 0},
        {"against anything", false, 0, 106, 100, 96, 100, 180},
        {"nothing met: unchanged", true, 1, 200, 100, 96, 100, 0},
    };
    for (const Case& c : cases) {
        Make(0, c.wallX, c.wallY, c.wallSolid);
        GMLInstance* self = Make(3, 100, 100);
        self->SetSpeed(4);
        // Starting from 0 makes the unchanged rows readable: any other direction there means a
        // bounce took place.
        self->SetDirection(0);
        // The previous position is set by hand because no step has run. Where it equals the
        // current one there is no path to reflect, and the direction stays 0.
        self->core->SetXPrevious(c.px);
        self->core->SetYPrevious(c.py);
        Result r;
        // The last argument differs between the branches: rows against solids pass 0, rows against
        // anything pass 1.
        if (c.solidOnly) move_bounce_solid(r.out(), self, self, Val(0).get());
        else move_bounce_all(r.out(), self, self, Val(1).get());
        EXPECT_NEAR(Number(self, kVarDirection), c.direction, 1e-6) << c.name;
        EXPECT_EQ(X(self), 100) << c.name << ": the position stays";
        Clear();
    }
}

}  // namespace

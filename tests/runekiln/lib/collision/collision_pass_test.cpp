// The collision pass: free motion, the sweep of instances with collision
// events against their candidates, solid and non-solid contacts, events in
// pairs with the mover first, destruction inside an event, queries run by
// the events, and sweeps that must end.
#include <cmath>
#include <limits>
#include <vector>

#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/collision/collision_events_world.h"
#include "runekiln/lib/core/RequestGlobals.h"

namespace {

using namespace gml;
using rk_events_test::Call;
using rk_events_test::handler;

// Tests run over one scheme: handler<N> logs a Call of self's id, the tag N and the other's id,
// and On(N, ...) supplies what the event does while it runs. A test places instances, runs the
// pass through Update or StepPass, then compares the log and the positions. Calls logged and
// instances placed by one case last into the next, so the looping tests clear the log and destroy
// their instances themselves.
class CollisionPass : public rk_test::CollisionEventsWorld {
protected:
    // Object 3 has collision events with object 0 (and its descendants),
    // object 0 with object 3: tags 30 and 3.
    void Events()
    {
        // The tables name both directions because one contact sends two events: tag 30 to the
        // instance of object 3 and tag 3 to the instance of object 0.
        Tables({{3, kEventCollision, 0, handler<30>}, {0, kEventCollision, 3, handler<3>}});
        Collision().SetEventList(3, {0});
    }
};

TEST_F(CollisionPass, FreeMotionAppliesGravityThenTheStepThenFriction)
{
    // With empty tables no collision event can run, so the expected values come from motion alone.
    // For example, friction 1 at speed 0.5 still gives the full step to x 100.5, and then the
    // speed stops at 0 instead of reaching -0.5.
    Tables({});
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        bool withShape;
        double h, v, gravity, gravityDirection, friction;
        double x, y, speed;  // expected after one pass
    } cases[] = {
        {"plain step", true, 3, -2, 0, 270, 0, 103, 98, std::sqrt(13.0)},
        {"record without a shape", false, 3, -2, 0, 270, 0, 103, 98, std::sqrt(13.0)},
        {"gravity downwards first", true, 0, 0, 1, 270, 0, 100, 101, 1},
        {"friction after the step", true, 4, 0, 0, 270, 1, 104, 100, 3},
        {"friction never turns the motion round", true, 0.5, 0, 0, 270, 1, 100.5, 100, 0},
        {"standing still stays", true, 0, 0, 0, 270, 1, 100, 100, 0},
        {"infinite speed ends", true, inf, 0, 0, 270, 0, inf, 100, inf},
    };
    for (const Case& c : cases) {
        GMLInstance* mover = Put(c.withShape ? 3 : 4, 100, 100);
        // SetNumber writes straight into the variable's slot, which does not reach the instance's
        // core record, so the same three values are written there by hand below. Keep both sets
        // equal when adding a case.
        SetNumber(mover, kVarGravity, c.gravity);
        SetNumber(mover, kVarGravityDirection, c.gravityDirection);
        SetNumber(mover, kVarFriction, c.friction);
        mover->core->gravity = c.gravity;
        mover->core->gravityDirection = c.gravityDirection;
        mover->core->friction = c.friction;
        mover->SetMotion(c.h, c.v);
        Collision().Update();
        // Speeds are kept in single precision by the motion setters.
        auto expectNear = [&](double actual, double expected, const char* what) {
            // Infinity needs an exact comparison: the difference of two equal infinities is NaN,
            // which EXPECT_NEAR would reject.
            if (std::isinf(expected)) EXPECT_EQ(actual, expected) << c.name << ": " << what;
            else EXPECT_NEAR(actual, expected, 1e-6) << c.name << ": " << what;
        };
        expectNear(X(mover), c.x, "x");
        expectNear(Y(mover), c.y, "y");
        expectNear(Number(mover, kVarSpeed), c.speed, "speed");
        EXPECT_EQ(mover->core->x, X(mover)) << c.name << ": the record follows the variable";
        instance_destroy(mover);
        Manager().FlushDestroyQueue();
    }
}

// The boxes are 8 wide, so a mover at x 100 covers 100 to 107 and misses a wall covering 115 to
// 122. One sweep step of 16 puts it at 116 to 123, where they overlap. At speed 4 the sweep goes
// no further than the distance itself, hence contact at 104.
TEST_F(CollisionPass, ContactsSendBothEventsMoverFirstAndPlaceTheMoverByItsSolidity)
{
    // The mover (8 x 8 at x 100) moves right towards a wall; the sweep's
    // step is 16 (8 + 8), so at speed 20 and a wall at x 115 the contact
    // point is x 116.
    struct Case {
        const char* name;
        int32_t moverSolid;
        double speed;
        double wallX;
        double seenX;  // the mover's x while its event runs
        double x;      // after the pass
    } cases[] = {
        {"non-solid: events at the contact point, then the step's motion", 0, 20, 115, 116, 120},
        {"solid, apart at the start: events at the start, then the motion", 1, 20, 115, 100, 120},
        {"solid, overlapping at the start: no motion", 1, 4, 104, 100, 100},
        {"non-solid, overlapping at the start: the motion", 0, 4, 104, 104, 104},
        {"out of reach: no events, the motion", 0, 20, 200, -1, 120},
        {"a descendant of the listed object counts", 0, 20, 115, 116, 120},
    };
    Events();
    for (const Case& c : cases) {
        Calls().clear();
        // The case's name selects the wall's object, so rewording it can change the test. Object 2
        // descends from 0 through 1, while the event list names just 0.
        const int32_t wallObject = std::string(c.name).find("descendant") != std::string::npos ? 2 : 0;
        GMLInstance* wall = Put(wallObject, c.wallX, 100);
        GMLInstance* mover = Put(3, 100, 100, c.moverSolid);
        mover->SetMotion(c.speed, 0);
        double seen = -1;
        // The position must be read inside the event, since the pass may move the mover again
        // afterwards. The callback refers to this iteration's local and is replaced in the next
        // one.
        On(30, [&](GMLInstance* self, GMLInstance*) { seen = X(self); });
        Collision().Update();
        if (c.seenX < 0) {
            EXPECT_TRUE(Calls().empty()) << c.name;
        } else {
            const std::vector<Call> pair{{mover->id, 30, wall->id}, {wall->id, 3, mover->id}};
            EXPECT_EQ(Calls(), pair) << c.name;
            EXPECT_EQ(seen, c.seenX) << c.name;
        }
        EXPECT_EQ(X(mover), c.x) << c.name;
        EXPECT_EQ(Y(mover), 100) << c.name;
        EXPECT_EQ(mover->core->x, X(mover)) << c.name;
        ExpectNoVisitedMarks();
        instance_destroy(mover);
        instance_destroy(wall);
        Manager().FlushDestroyQueue();
    }
}

// The step's motion is added to wherever the event left the mover. Continuing from the start would
// give 120, and from the contact point 136.
TEST_F(CollisionPass, AnEventThatMovesTheMoverKeepsItsPlaceBeforeTheMotion)
{
    Events();
    Put(0, 115, 100);
    GMLInstance* mover = Put(3, 100, 100);
    mover->SetMotion(20, 0);
    On(30, [](GMLInstance* self, GMLInstance*) { self->SetX(50); });
    Collision().Update();
    EXPECT_EQ(X(mover), 70);  // 50, then the step's motion of 20
}

// Both walls overlap the mover at the contact point 116, so a missing second pair shows that the
// sweep stopped. A mover that destroys itself still has its wall's event sent, giving tags 30 and
// 3; a destroyed wall gets none, giving 30 alone.
TEST_F(CollisionPass, DestructionInsideAnEventEndsTheMoversStep)
{
    struct Case {
        const char* name;
        int32_t moverSolid;
        bool destroyMover;  // else the mover's event destroys the first wall
        std::vector<int32_t> expectedTags;
        double x;  // mover after the pass
    } cases[] = {
        {"mover destroys itself, non-solid: left at the contact point", 0, true, {30, 3}, 116},
        {"mover destroys itself, solid", 1, true, {30, 3}, 100},
        {"solid mover destroys the wall: no further candidates", 1, false, {30}, 120},
    };
    Events();
    for (const Case& c : cases) {
        Calls().clear();
        GMLInstance* first = Put(0, 115, 100);
        GMLInstance* second = Put(0, 117, 100);
        GMLInstance* mover = Put(3, 100, 100, c.moverSolid);
        mover->SetMotion(20, 0);
        const bool destroyMover = c.destroyMover;
        On(30,
           [destroyMover](GMLInstance* self, GMLInstance* other) { instance_destroy(destroyMover ? self : other); });
        const int32_t moverId = mover->id;
        Collision().Update();
        std::vector<int32_t> tags;
        for (const Call& call : Calls()) tags.push_back(call.tag);
        EXPECT_EQ(tags, c.expectedTags) << c.name;
        EXPECT_EQ(Calls().front().id, moverId) << c.name;
        // Destroyed instances stay readable until the destroy queue is flushed, so the record can
        // be checked here even when the mover is gone.
        EXPECT_EQ(mover->core->x, c.x) << c.name << ": no motion after the event";
        On(30, nullptr);
        // In each case one of these was already destroyed by its event, so instance_destroy is
        // called on it a second time before the flush.
        instance_destroy(mover);
        instance_destroy(first);
        instance_destroy(second);
        Manager().FlushDestroyQueue();
    }
}

TEST_F(CollisionPass, TheStepsPassFreesWhatItsEventsDestroyed)
{
    Events();
    GMLInstance* wall = Put(0, 115, 100);
    GMLInstance* mover = Put(3, 100, 100);
    mover->SetMotion(20, 0);
    // The id is kept because StepPass, unlike a bare Update in these tests, also empties the
    // destroy queue; the mover's pointer must not be used after it.
    const int32_t moverId = mover->id;
    On(30, [](GMLInstance* self, GMLInstance*) { instance_destroy(self); });
    Collision().StepPass();
    EXPECT_TRUE(Manager().DestroyQueue().empty());
    EXPECT_EQ(Manager().FindById(moverId), nullptr);
    EXPECT_EQ(Collision().ShapeCount(), 1);
    EXPECT_NE(Manager().FindById(wall->id), nullptr);
}

// Both walls are met at x 116, so the second pair is still due when the first event runs its
// queries. If those queries overwrote the pass's candidates, the second pair would be lost or
// wrong.
TEST_F(CollisionPass, QueriesInsideEventsLeaveTheCandidatesAndNoMarks)
{
    Events();
    GMLInstance* first = Put(0, 115, 100);
    GMLInstance* second = Put(1, 117, 100);
    Put(3, 300, 300);
    GMLInstance* mover = Put(3, 100, 100);
    mover->SetMotion(20, 0);
    On(30, [](GMLInstance* self, GMLInstance*) {
        // Queries over other cells and objects, which refill the queries'
        // own list.
        GMLValue result, x, y, object;
        value_init_real(&x, 300);
        value_init_real(&y, 300);
        value_init_real(&object, 3);
        place_meeting(&result, self, self, &x, &y, &object);
        place_free(&result, self, self, &x, &y);
    });
    Collision().Update();
    const std::vector<Call> expected{
        {mover->id, 30, first->id}, {first->id, 3, mover->id}, {mover->id, 30, second->id}, {second->id, 3, mover->id}};
    EXPECT_EQ(Calls(), expected);
    ExpectNoVisitedMarks();
}

TEST_F(CollisionPass, SweepsEndWhateverTheSpeedAndTheBox)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int32_t sprite;  // the mover's
        double speed;
        // This counts logged calls, so 2 means one contact with its pair of events.
        size_t events;
    } cases[] = {
        {"infinite speed tests once at the start", 1, inf, 0},
        {"NaN speed tests once at the start", 1, std::nan(""), 0},
        {"speed 0 tests at the start", 1, 0, 2},
        {"negative speed tests at the distance reached", 1, -10, 2},
        {"a box the wrong way round steps a pixel at a time", 2, 30, 0},
    };
    Events();
    for (const Case& c : cases) {
        Calls().clear();
        GMLInstance* wall = Put(0, 92, 100);
        GMLInstance* mover = Put(3, 100, 100, 0, c.sprite);
        // Right into the wall for the negative speed, which moves it back.
        if (std::isfinite(c.speed) && c.speed < 0) {
            // The negative speed is written directly to the record. With direction 0 pointing
            // right, -10 carries the mover from 100 to 90, where its box 90 to 97 overlaps the
            // wall's 92 to 99.
            mover->SetMotion(0, 0);
            mover->core->speed = c.speed;
            mover->core->direction = 0;
        } else {
            mover->SetSpeed(c.speed);
        }
        // At x 92 the wall ends at 99, just short of the mover's left edge at 100. A mover
        // standing still would never touch it, so the wall is moved to overlap.
        if (c.speed == 0) wall->SetX(104);
        Collision().Update();
        EXPECT_EQ(Calls().size(), c.events) << c.name;
        instance_destroy(mover);
        instance_destroy(wall);
        Manager().FlushDestroyQueue();
    }
}

TEST_F(CollisionPass, NothingMovesWhileARoomChangeIsPending)
{
    Events();
    Put(0, 115, 100);
    GMLInstance* mover = Put(3, 100, 100);
    mover->SetMotion(20, 0);
    // The request is made before the pass starts, so neither the motion nor the contact at x 116
    // may happen.
    value_set_real(&restart_request_global(), 1.0);
    Collision().Update();
    EXPECT_EQ(X(mover), 100);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CollisionPass, AnEventThatRequestsARoomChangeStopsThePass)
{
    Events();
    Put(0, 115, 100);
    GMLInstance* mover = Put(3, 100, 100);
    // Placed after the mover and far from the wall, so that it has no contact of its own and the
    // request made in the mover's event is what keeps it at 400.
    GMLInstance* later = Put(3, 400, 400);
    mover->SetMotion(20, 0);
    later->SetMotion(5, 0);
    On(30, [](GMLInstance*, GMLInstance*) { value_set_real(&restart_request_global(), 1.0); });
    Collision().Update();
    EXPECT_EQ(X(later), 400) << "instances after the request do not move";
}

// The grid covers 1536 pixels each way, so both instances are entered in the corner cell, column
// 95 and row 95. Sharing that cell makes them candidates, but their real boxes still decide: 5016
// to 5023 overlaps 5015 to 5022.
TEST_F(CollisionPass, InstancesBeyondTheGridMeetInItsBorderCells)
{
    Events();
    GMLInstance* wall = Put(0, 5015, 9000);
    GMLInstance* mover = Put(3, 5000, 9000);
    mover->SetMotion(20, 0);
    Collision().Update();
    const std::vector<Call> pair{{mover->id, 30, wall->id}, {wall->id, 3, mover->id}};
    EXPECT_EQ(Calls(), pair);
}

}  // namespace

// The decor's walking figures through the update phases: the puffing
// companion idle without object 324, held while the player is not active,
// then walking after it and braking within 40 pixels; the follower by its
// state (0 idle, 1 following, 2 switched on but still), walking off below
// y 320 and waiting out path_timer while its way is blocked; the path
// walker resting facing up at its path's end.
#include <gtest/gtest.h>

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// The definition is linked in from the story cars' subsystem, so this signature has to match it
// exactly. SetUp hands its tables to the runtime.
SubsystemTables story_cars_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

// The scene walkers' creates stand with the story cars' subsystem.
class DecorFigures : public ::testing::Test, public PropsRuntime {
protected:
    // The story cars' tables go in beside the doors, props and walls ones, because the runtime can
    // run a create only if its table was passed to Start. ASSERT_TRUE keeps a test body from
    // running after a failed start.
    void SetUp() override { ASSERT_TRUE(Start(with_doors_props_walls({qwv2::story_cars_registrations()}))); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    // Places object 324 and sets its active flag by hand. The companion tests pass 0 for a player
    // that holds the companion and 1 for one it walks after.
    static GMLInstance* Player(double x, double y, double active)
    {
        GMLInstance* player = Put(ObjectId::objPlayableKind324, x, y);
        script::set(player, VariableId::active, active);
        return player;
    }
    // Steps left on alarm n. An alarm that is not running reads -1, which the walking sprite check
    // below relies on.
    static int32_t Alarm(GMLInstance* i, int32_t n) { return gml::instance_alarm_steps(i->alarms, n); }
};

const double kIdleSprite = ToIndex(SpriteId::sprite_1201);
const double kWalkingSprite = ToIndex(SpriteId::sprite_2242);

TEST_F(DecorFigures, CompanionIdlesWithoutObject324AndPausesAtItsAnimationEnd)
{
    GMLInstance* companion = Put(ObjectId::objPuffingCompanion, 100, 100);
    script::set(companion, Builtin::sprite_index, kIdleSprite);
    EXPECT_EQ(Get(companion, Builtin::image_speed), 0.125);
    EXPECT_EQ(Get(companion, VariableId::path_timer), 10);
    Step(5);
    EXPECT_EQ(Get(companion, Builtin::sprite_index), kIdleSprite);
    EXPECT_EQ(Get(companion, Builtin::image_speed), 0.125);

    // The event is sent directly, so the test does not have to wait for the sprite to run out of
    // frames.
    gml::send_event(companion->core, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(Get(companion, Builtin::image_speed), 0);
    EXPECT_EQ(Alarm(companion, 0), 60);
    // Alarm 1 gets a random wait, so only its range of 200 up to but not including 240 can be
    // checked, unlike the fixed 60 of alarm 0.
    EXPECT_GE(Alarm(companion, 1), 200);
    EXPECT_LT(Alarm(companion, 1), 240);
    // Writing -4 (noone) first makes the creation visible. After 59 steps alarm 0 has one step
    // left and nothing is written; the 60th step fires it and stores the puff's id, which is
    // 100000 or more for an instance made at run time.
    script::set(companion, VariableId::created_id, -4);
    Step(59);
    EXPECT_EQ(Get(companion, VariableId::created_id), -4);
    Step();
    EXPECT_GE(Get(companion, VariableId::created_id), 100000) << "the puff 60 steps after the end";

    script::set(companion, Builtin::sprite_index, kWalkingSprite);
    // Alarm 0 is switched off first, so a restart by the second animation end would show as 60
    // instead of -1.
    qwv2::props::set_alarm(companion, 0, -1);
    gml::send_event(companion->core, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(Alarm(companion, 0), -1) << "the walking sprite's animation end changes nothing";
}

TEST_F(DecorFigures, CompanionHoldsWhileThePlayerIsNotActive)
{
    GMLInstance* companion = Put(ObjectId::objPuffingCompanion, 100, 100);
    script::set(companion, Builtin::sprite_index, kIdleSprite);
    script::set(companion, Builtin::image_index, 2);
    Player(300, 100, 0);
    // The companion is given a motion to the right first, so the speed of 0 after the step has to
    // come from the hold and not from its starting state.
    script::set(companion, Builtin::direction, 0);
    script::set(companion, Builtin::speed, 1);
    Step();
    EXPECT_EQ(Get(companion, Builtin::speed), 0);
    EXPECT_EQ(Get(companion, Builtin::image_speed), 0);
    // The frame is read after the step that stops the animation and compared five steps later, so
    // the check does not depend on how far the first step moved it.
    const double frame = Get(companion, Builtin::image_index);
    Step(5);
    EXPECT_EQ(Get(companion, Builtin::image_index), frame) << "it stands on its frame";
    EXPECT_EQ(Get(companion, Builtin::sprite_index), kIdleSprite);
}

TEST_F(DecorFigures, CompanionWalksAfterTheActivePlayerAndBrakesWithin40Pixels)
{
    GMLInstance* companion = Put(ObjectId::objPuffingCompanion, 100, 100);
    script::set(companion, Builtin::sprite_index, kIdleSprite);
    // Solid is set by hand so that its clearing at the start of the walk can be seen.
    script::set(companion, Builtin::solid, 1);
    GMLInstance* player = Player(250, 100, 1);
    Step();
    EXPECT_EQ(Get(companion, Builtin::sprite_index), kWalkingSprite);
    EXPECT_EQ(Get(companion, Builtin::solid), 0);
    EXPECT_NEAR(Get(companion, Builtin::speed), 0.5, 1e-9) << "0.5 a step toward the player";
    EXPECT_NEAR(Get(companion, Builtin::direction), 0, 1e-9);
    // The first step gave 0.5, so ten more would reach 5.5 without the cap of 3. The walk so far
    // covers at most 25.5 pixels of the 150, which leaves the companion well outside the braking
    // distance and its friction at 0.
    Step(10);
    EXPECT_NEAR(Get(companion, Builtin::speed), 3, 1e-9) << "capped at 3";
    EXPECT_EQ(qwv2::props::slot_number(companion, gml::kVarFriction), 0);

    // The player is moved to 30 pixels from wherever the companion has got to, so the braking
    // check does not depend on the distance walked.
    script::set(player, Builtin::x, Get(companion, Builtin::x) + 30);
    Step();
    EXPECT_EQ(qwv2::props::slot_number(companion, gml::kVarFriction), 0.5) << "braking within 40 pixels";
    script::set(companion, Builtin::sprite_index, kWalkingSprite);
    Step();
    EXPECT_EQ(Get(companion, Builtin::sprite_index), kWalkingSprite) << "a walker is not reset";
}

TEST_F(DecorFigures, FollowerActsByItsState)
{
    // Speed and direction are those after a single step. The two rows at y 330 differ only in
    // state and expect the same result, which shows that the walk-off below y 320 takes precedence
    // over both idling and following. Direction 270 is down the screen.
    struct Case {
        double state, y;
        double speed, direction;
        const char* what;
    } cases[] = {
        {0, 100, 0, 0, "idle"},
        {1, 100, 0.5, 0, "following a player 150 pixels to the right"},
        {2, 100, 0, 0, "switched on but still"},
        {1, 330, 2, 270, "below the line it walks off"},
        {0, 330, 2, 270, "walking off whatever its state"},
    };
    // One player serves the whole table. It stands level with the rows at y 100, so following
    // means direction 0.
    Put(ObjectId::objPlayerParent, 250, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* follower = Put(ObjectId::objFollowerCharacter, 100, c.y);
        EXPECT_EQ(Get(follower, VariableId::state), 0);
        script::set(follower, VariableId::state, c.state);
        Step();
        EXPECT_NEAR(Get(follower, Builtin::speed), c.speed, 1e-9);
        EXPECT_NEAR(Get(follower, Builtin::direction), c.direction, 1e-9);
        EXPECT_EQ(Get(follower, VariableId::state), c.state);
        // The follower is destroyed and a step run before the next row, so two followers do not
        // stand in the level together.
        gml::instance_destroy(follower);
        Step();
    }
}

TEST_F(DecorFigures, FollowerWaitsOutItsPathTimerWhileTheWayIsBlocked)
{
    // More than 260 pixels away the sight line counts as blocked.
    Put(ObjectId::objPlayerParent, 400, 100);
    // The player is 300 pixels away, over the 260 limit. With path_timer at 3 the three steps
    // leave 2, 1 and 0, and the step that reaches 0 still does not steer.
    GMLInstance* follower = Put(ObjectId::objFollowerCharacter, 100, 100);
    script::set(follower, VariableId::state, 1);
    script::set(follower, VariableId::path_timer, 3);
    for (double left : {2.0, 1.0, 0.0}) {
        Step();
        EXPECT_EQ(Get(follower, VariableId::path_timer), left);
        EXPECT_EQ(Get(follower, Builtin::speed), 0) << "no steering while it waits";
    }
}

TEST_F(DecorFigures, FollowerWithoutAPlayerDoesNothing)
{
    GMLInstance* follower = Put(ObjectId::objFollowerCharacter, 100, 100);
    // State 1 asks for following, so the stillness checked here comes from there being no player
    // and not from the idle state.
    script::set(follower, VariableId::state, 1);
    Step(3);
    EXPECT_EQ(Get(follower, Builtin::speed), 0);
    EXPECT_EQ(Get(follower, Builtin::x), 100);
}

TEST_F(DecorFigures, WithThePoolFullNothingIsWrittenToAnotherInstance)
{
    GMLInstance* companion = Put(ObjectId::objPuffingCompanion, 100, 100);
    // The companion is placed before the pool is filled because it needs a record of its own. One
    // record is left free for the base prop.
    const std::vector<GMLInstance*> fillers = FillPool(1);
    // The last record goes to the base prop, so its overlay has none.
    GMLInstance* base = script::instance_of(script::create(40, 40, ObjectId::objOffsetFramePropBase));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Get(base, VariableId::created_id), -4) << "noone: no overlay";
    // One step left on alarm 0 makes the puff due in the next step, when the pool has no record
    // for it.
    qwv2::props::set_alarm(companion, 0, 1);
    Step();
    EXPECT_EQ(Get(companion, VariableId::created_id), -4) << "noone: no puff";
    // A write meant for the puff or the overlay that landed on another record would show up as a
    // speed or angle on one of these fillers.
    for (GMLInstance* filler : fillers) {
        EXPECT_EQ(Get(filler, Builtin::speed), 0);
        EXPECT_EQ(Get(filler, Builtin::image_angle), 0);
    }
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
    Step();
}

TEST_F(DecorFigures, FigureCreatesStandStill)
{
    GMLInstance* figure = Put(ObjectId::objLeggedFigure, 10, 10);
    EXPECT_EQ(Get(figure, Builtin::image_speed), 0);
    EXPECT_EQ(Get(figure, VariableId::leg_index), 0);
    GMLInstance* scene = Put(ObjectId::objLeggedSceneFigure, 10, 10);
    EXPECT_EQ(Get(scene, Builtin::image_speed), 0.125);
    GMLInstance* walker = Put(ObjectId::objPathWalker, 10, 10);
    EXPECT_EQ(Get(walker, Builtin::image_speed), 0);
    // Path ids start at 0, so a negative value would mean the create had made no path.
    EXPECT_GE(Get(walker, VariableId::path_id), 0) << "a path of its own";
}

}  // namespace

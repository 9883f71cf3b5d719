// The pieces others throw out in numbers: how long each one lives, when it
// brakes or goes, the streak's look in the drive room, the falling prop's
// loop by the room's width, and the tossed pieces' turn.
#include <gtest/gtest.h>

#include "Software/Code/world/level_props/FlungPieces.h"
#include "Software/Code/world/level_overlays/SpeedStreak.h"
#include "Software/Code/world/level_props/TitleDrip.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// These functions are defined elsewhere and only declared here. SetUp calls each one and hands its
// tables to the runtime, so a declaration has to match its definition's name and return type or
// the test program won't link.
SubsystemTables level_props_pieces_registrations();
SubsystemTables level_overlays_registrations();
SubsystemTables emitters_registrations();
SubsystemTables backdrops_registrations();
SubsystemTables scene_effects_registrations();
SubsystemTables weapons_registrations();
SubsystemTables level_overlays_shared_users_registrations();
SubsystemTables level_props_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;
using qwv2::catalogue::RoomId;

// Every test gets a runtime of its own, started in SetUp and stopped in TearDown, so the instances
// and globals one test changes are not meant to reach the next.
class FlungPieces : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        // A failed start is fatal here, which keeps the test body from running against a runtime
        // that never came up.
        ASSERT_TRUE(Start(with_doors_props_walls(
            {qwv2::level_overlays_shared_users_registrations(), qwv2::level_props_shared_users_registrations(),
             qwv2::level_props_pieces_registrations(), qwv2::level_overlays_registrations(),
             qwv2::emitters_registrations(), qwv2::backdrops_registrations(), qwv2::scene_effects_registrations(),
             qwv2::weapons_registrations()})));
    }
    void TearDown() override
    {
        // The drive room test enters room 87, so each teardown goes back to room 0 before the
        // runtime stops.
        worldsupport::enter_room(0);
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }
};

// A shard drifts (gravity rolled anew) for as many steps as its life is
// above 0, then brakes with friction 0.25 and no gravity.
TEST_F(FlungPieces, AShardDriftsForItsLifeThenBrakes)
{
    // Life goes down by one a step and is tested against 0: 0.5 still allows one drifting step, 50
    // allows fifty, and 0 brakes at the first call.
    struct Case {
        double life;
        int driftingSteps;
    } const cases[] = {{0.5, 1}, {50, 50}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        GMLInstance* shard = Put(ObjectId::objDriftingShard, 300, 200);
        EXPECT_EQ(Slot(shard, gml::kVarFriction), 0.1);
        EXPECT_GE(Get(shard, Builtin::image_index), 3);
        EXPECT_LT(Get(shard, Builtin::image_index), 29);
        script::set(shard, VariableId::life, c.life);
        // The shard needs some speed left at the braking step, because the check below expects it
        // to be alive while it still moves.
        script::set(shard, Builtin::speed, 0.5);
        for (int step = 0; step < c.driftingSteps; ++step) {
            // The handler is called directly, so one call is one count of life and the rest of the
            // runtime's step does not run in between.
            objTitleDrip_Step(shard, shard);
            EXPECT_EQ(Slot(shard, gml::kVarFriction), 0.1) << "still drifting at step " << step;
        }
        objTitleDrip_Step(shard, shard);
        EXPECT_EQ(Slot(shard, gml::kVarFriction), 0.25);
        EXPECT_EQ(Slot(shard, gml::kVarGravity), 0);
        EXPECT_TRUE(Alive(shard, ObjectId::objDriftingShard)) << "still moving";
        gml::instance_destroy(shard);
    }
}

TEST_F(FlungPieces, AFlickerSparkLivesOneStepPastItsLastFullStep)
{
    GMLInstance* spark = Put(ObjectId::objFlickerSpark, 100, 100);
    const double life = Get(spark, VariableId::life);
    EXPECT_GE(life, 0);
    EXPECT_LT(life, 30);
    // With 0.5 left, the first step takes life to -0.5 and the spark stays; the second step finds
    // it below 0 and removes it.
    script::set(spark, VariableId::life, 0.5);
    Step();
    ASSERT_TRUE(Alive(spark, ObjectId::objFlickerSpark));
    EXPECT_EQ(Get(spark, VariableId::life), -0.5);
    const double frame = Get(spark, Builtin::image_index);
    EXPECT_TRUE(frame >= 0 && frame < 32) << frame;
    Step();
    EXPECT_EQ(Count(ObjectId::objFlickerSpark), 0u);
}

TEST_F(FlungPieces, ABurstPuffPlaysFromFrameOneOnceAndSlows)
{
    GMLInstance* puff = Put(ObjectId::objBurstPuff, 100, 100);
    EXPECT_EQ(Get(puff, Builtin::image_index), 1);
    const double rate = Get(puff, Builtin::image_speed);
    EXPECT_GE(rate, 0.3);
    EXPECT_LT(rate, 0.4);
    EXPECT_EQ(Slot(puff, gml::kVarFriction), 0.1);
    // A sprite of known length fixes when the animation ends, whichever sprite the puff was
    // created with.
    script::set(puff, Builtin::sprite_index, ToIndex(SpriteId::sprite_3636));  // eight frames
    // Sized for the slowest rate: 7 / 0.3 is cut to 23, plus 2 makes 25 steps, and 25 * 0.3 moves
    // the puff 7.5 frames on from frame 1, past the eighth frame.
    Step(static_cast<int>(7 / 0.3) + 2);
    EXPECT_EQ(Count(ObjectId::objBurstPuff), 0u) << "gone at the end of its animation";
}

TEST_F(FlungPieces, ASlidingShardSpinsByItsSpeedAndSenseUntilItRests)
{
    GMLInstance* shard = Put(ObjectId::objSlidingShard, 100, 100);
    EXPECT_EQ(Slot(shard, gml::kVarFriction), 0.125);
    const double sense = Get(shard, VariableId::spin_dir);
    EXPECT_TRUE(sense == -1 || sense == 1) << sense;
    script::set(shard, Builtin::image_angle, 100);
    script::set(shard, Builtin::speed, 1);
    Step();
    // At speed 1 the turn is 6 degrees, to 106 or 94 by the sense. Had friction come first, the
    // speed would be 0.875 and the turn only 5.25.
    EXPECT_NEAR(Get(shard, Builtin::image_angle), 100 + sense * 6, 1e-9) << "the step runs before the friction";
    // At 0.125 a step, speed 1 is used up after 8 steps, so 20 more are ample; the angle read next
    // is the resting one.
    Step(20);
    const double rested = Get(shard, Builtin::image_angle);
    Step();
    EXPECT_EQ(Get(shard, Builtin::image_angle), rested);
}

// The prop's rooms are laid out so that it loops by the room's width: in a
// room 640 wide and 480 tall it falls below the room and goes back up only
// once past 640.
TEST_F(FlungPieces, TheFallingPropLoopsOnlyOncePastTheRoomsWidth)
{
    GMLInstance* prop = Put(ObjectId::objFallingLoopProp, 100, 600);
    EXPECT_EQ(Slot(prop, gml::kVarVSpeed), 1);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0.15);
    // The handler is called without the runtime's movement. In a full step the vertical speed of 1
    // would carry 639.5 to 640.5 and blur the edge being tested.
    script::set(prop, Builtin::y, 639.5);
    falling_loop_prop_step(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::y), 639.5);
    script::set(prop, Builtin::y, 640);
    falling_loop_prop_step(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::y), 640) << "640 itself is not past";
    script::set(prop, Builtin::y, 640.5);
    falling_loop_prop_step(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::y), -64);
}

// In the drive room the streak runs at 1.5 to 1.7 times the road and shows
// only as far as the road is faster than 7 a step.
TEST_F(FlungPieces, AStreakInTheDriveRoomShowsOnlyAboveSevenASpeed)
{
    worldsupport::enter_room(ToIndex(RoomId::room_87));
    // The limit uses the fastest streak, 1.7 times the road. Roads of 2 and 4 give 3.4 and 6.8,
    // both under 7, so only the base 0.01 remains; 20 gives 34, which is 27 over, so 0.01 + 0.0405
    // = 0.0505.
    struct Case {
        double road;
        double alphaAtMost;
    } const cases[] = {{-2, 0.01}, {-4, 0.01}, {-20, 0.01 + (20 * 1.7 - 7) * 0.0015}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // The road speed has to be set before the streak is put down, since the streak's own speed
        // is checked straight after its creation.
        gml::room_array_set(gml::kBackgroundHSpeed, 0, c.road);
        // The streak's speed is random within its range, so forty of them are tried for each road.
        for (int i = 0; i < 40; ++i) {
            GMLInstance* streak = Put(ObjectId::objSpeedStreak, 320, 100);
            const double hspeed = Slot(streak, gml::kVarHSpeed);
            // Speeds are negative because the road runs left, so the bounds look swapped: for a
            // road of -20 the streak lies between -34 and -30.
            EXPECT_LE(hspeed, c.road * 1.5);
            EXPECT_GE(hspeed, c.road * 1.7);
            EXPECT_LE(Get(streak, Builtin::image_alpha), c.alphaAtMost);
            speed_streak_step(streak, streak);
            EXPECT_LE(Get(streak, Builtin::image_alpha), c.alphaAtMost);
            gml::instance_destroy(streak);
        }
    }
}

TEST_F(FlungPieces, AStreakElsewhereRunsLeftByItsThickness)
{
    for (int i = 0; i < 30; ++i) {
        GMLInstance* streak = script::instance_of(script::create(320, 100, ObjectId::objSpeedStreak));
        const double thickness = Get(streak, Builtin::image_yscale);
        EXPECT_TRUE(thickness == 1 || thickness == 2 || thickness == 3) << thickness;
        // Length and speed both follow from the rolled thickness: 2 gives an xscale of 5 and a
        // speed of -4.
        EXPECT_EQ(Get(streak, Builtin::image_xscale), thickness + 3);
        EXPECT_EQ(Slot(streak, gml::kVarHSpeed), -2 * thickness);
        EXPECT_EQ(Get(streak, Builtin::image_index), 6);
        gml::instance_destroy(streak);
    }
}

// The tossed guns and the big pipe turn by their speed the way they move
// up or down the screen, and not at rest.
TEST_F(FlungPieces, TheTossedGunsAndTheBigPipeTurnOnlyWhileTheyMove)
{
    for (ObjectId object : {ObjectId::objTumblingPieceA, ObjectId::objTumblingPieceB, ObjectId::objTumblingWeapon}) {
        SCOPED_TRACE(ToIndex(object));
        GMLInstance* piece = Put(object, 300, 200);
        script::set(piece, Builtin::image_angle, 10);
        // Direction 270 is straight down the screen, so speed 2 is a vertical speed of 2 and turns
        // the piece 6 degrees, from 10 to 16.
        script::set(piece, Builtin::direction, 270);
        script::set(piece, Builtin::speed, 2);
        Step();
        EXPECT_NEAR(Get(piece, Builtin::image_angle), 16, 1e-9);
        script::set(piece, Builtin::speed, 0);
        Step();
        EXPECT_NEAR(Get(piece, Builtin::image_angle), 16, 1e-9);
        gml::instance_destroy(piece);
    }
    // A fresh gun is needed for the starting values, since the loop above overwrote the angle,
    // direction and speed of its pieces.
    GMLInstance* gun = Put(ObjectId::objTumblingPieceB, 300, 200);
    EXPECT_EQ(Slot(gun, gml::kVarFriction), 0.1);
    EXPECT_EQ(Get(gun, Builtin::image_speed), 0);
    EXPECT_EQ(Get(gun, VariableId::base_angle), 0);
    EXPECT_EQ(Get(gun, VariableId::ammo), 0);
}

}  // namespace

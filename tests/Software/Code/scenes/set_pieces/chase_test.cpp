// The chase: a barrier's slices pushed 1.6, 1.5 and 1 by their place in the
// column, recorded while they move and rewound to where they were; a
// barrier at exactly half the room's width; the first wall choice at step
// 300 on the left, alternating after; a half without barriers choosing
// nothing and arming the next choice; and the chase run to the fade.
#include <gtest/gtest.h>

#include <set>

#include "Software/Code/scenes/set_pieces/ChaseController.h"
#include "Software/Code/scenes/set_pieces/RewindingBarrier.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/value/GMLValue.h"
#include "tests/support/worlds/SetPieceWorld.h"

namespace setpieces_test {
namespace {

// Each test starts and stops its own runtime. The helpers read the chase from outside: Slice
// follows a barrier's list to one piece, and Rewinding shows which barriers the controller has
// chosen.
class Chase : public ::testing::Test, public SetPieceRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    // The direction is set after creation and before any break, which reads it to throw the
    // slices: 0 is to the right, 180 to the left.
    static GMLInstance* Barrier(double x, double y, double hitDir)
    {
        GMLInstance* barrier = Put(ObjectId::objRewindingBarrier, x, y);
        Set(barrier, VariableId::hit_dir, hitDir);
        return barrier;
    }
    // The barrier keeps its slices as instance references in an array, so i is the place in that
    // array; it is valid only once the barrier is broken.
    static GMLInstance* Slice(GMLInstance* barrier, uint32_t i)
    {
        return script::instance_of(gml::value_number(gml::value_element(script::slot(barrier, VariableId::pieces), i)));
    }
    static std::vector<GMLInstance*> Rewinding()
    {
        std::vector<GMLInstance*> chosen;
        for (GMLInstance* b : All(ObjectId::objRewindingBarrier))
            if (Get(b, VariableId::rewinding) == 1) chosen.push_back(b);
        return chosen;
    }
};

TEST_F(Chase, TheSlicesArePushedByTheirPlaceAndRewoundToWhereTheyLay)
{
    GMLInstance* barrier = Barrier(100, 200, 0);
    objRewindingBarrier_Break(barrier, barrier);
    ASSERT_EQ(Get(barrier, VariableId::piece_count), 32);
    EXPECT_EQ(Get(barrier, Builtin::image_index), 2);
    struct Case {
        uint32_t slice;
        double push;
    };
    // The first slice gets 1.6 and the last, index 31, gets 1.5; the three between them stand for
    // the ordinary push of 1.
    for (const Case& c : {Case{0, 1.6}, Case{31, 1.5}, Case{6, 1}, Case{16, 1}, Case{26, 1}}) {
        SCOPED_TRACE(c.slice);
        EXPECT_NEAR(Get(Slice(barrier, c.slice), VariableId::push), c.push, 1e-6);
        EXPECT_GT(Get(Slice(barrier, c.slice), Builtin::hspeed), 0) << "toward the break direction";
    }
    const double startX = Get(Slice(barrier, 0), Builtin::x);
    const double startY = Get(Slice(barrier, 0), Builtin::y);
    // The first step is forced, so the loop does not depend on the moving flag being set before
    // the slices have moved; the limit of 200 keeps slices that do not settle from hanging the
    // test.
    for (int step = 0; step < 200 && (step == 0 || Get(barrier, VariableId::pieces_moving) == 1); ++step) Step();
    const double recorded = Get(barrier, VariableId::recorded_frames);
    EXPECT_GT(recorded, 3);
    EXPECT_GT(Get(Slice(barrier, 0), Builtin::x), startX + 2) << "the slices flew off";
    Step(5);
    EXPECT_EQ(Get(barrier, VariableId::recorded_frames), recorded) << "nothing is recorded at rest";
    Set(barrier, VariableId::rewinding, 1);
    // A rewind plays back one recorded frame a step, so as many steps as were recorded bring the
    // count to 0 with the slices where they started. Becoming whole and sending the target takes
    // one step more.
    Step(static_cast<int32_t>(recorded));
    EXPECT_EQ(Get(barrier, VariableId::recorded_frames), 0);
    EXPECT_NEAR(Get(Slice(barrier, 0), Builtin::x), startX, 1e-9) << "back at the first recorded place";
    EXPECT_NEAR(Get(Slice(barrier, 0), Builtin::y), startY, 1e-9);
    Step();
    EXPECT_EQ(Get(barrier, Builtin::image_index), 0) << "whole again";
    EXPECT_EQ(Get(barrier, VariableId::rewinding), 0);
    EXPECT_EQ(Count(ObjectId::objBarrierSlice), 0u);
    ASSERT_EQ(Count(ObjectId::objSetPieceTarget), 1u) << "a target sent through it";
    GMLInstance* target = All(ObjectId::objSetPieceTarget)[0];
    // The barrier is in the left half, so the target starts to its left, at x = 15, and charges
    // right, 32 px below the barrier's y.
    EXPECT_EQ(Get(barrier, VariableId::point_x), 100 - 85) << "85 px outside it";
    EXPECT_EQ(Get(target, Builtin::y), 200 + 32);
    EXPECT_EQ(Get(target, Builtin::direction), 0);
}

TEST_F(Chase, ABarrierAtHalfTheRoomSendsItsTargetFromTheRight)
{
    GMLInstance* barrier = Barrier(kRoomWidth / 2, 200, 0);
    // Nothing has been recorded, so the rewind is over in its first step and the target comes at
    // once.
    Set(barrier, VariableId::rewinding, 1);
    Step();
    ASSERT_EQ(Count(ObjectId::objSetPieceTarget), 1u);
    GMLInstance* target = All(ObjectId::objSetPieceTarget)[0];
    // Exactly half the width counts as the right half: the point lies 85 px to the right and the
    // target charges left.
    EXPECT_EQ(Get(barrier, VariableId::point_x), kRoomWidth / 2 + 85);
    EXPECT_EQ(Get(target, Builtin::direction), 180);
    EXPECT_EQ(Get(target, Builtin::image_yscale), -1);
}

TEST_F(Chase, TheFirstChoiceIsOnTheLeftAtStep300AndTheChoicesAlternate)
{
    Put(ObjectId::objPlayerParent, 320, 240);
    for (double x : {60.0, 100.0, 140.0}) Barrier(x, 100, 180);
    for (double x : {500.0, 540.0, 580.0}) Barrier(x, 100, 0);
    // On neither side of the middle, it must stay out of the choice in both halves.
    Barrier(kRoomWidth / 2, 300, 0);
    GMLInstance* chase = Put(ObjectId::objChaseController, 320, 20);
    // Stopping one step short shows that the choice falls on step 300 itself and not earlier.
    Step(299);
    EXPECT_TRUE(Rewinding().empty());
    Step();
    std::vector<GMLInstance*> chosen = Rewinding();
    ASSERT_EQ(chosen.size(), 1u) << "step 300";
    EXPECT_LT(Get(chosen[0], Builtin::x), kRoomWidth / 2);
    for (int sideCheck = 0; sideCheck < 4; ++sideCheck) {
        // The earlier choice is cleared, so the one barrier found afterwards is the new one.
        for (GMLInstance* b : All(ObjectId::objRewindingBarrier)) Set(b, VariableId::rewinding, 0);
        objChaseController_Alarm0(chase, chase);
        chosen = Rewinding();
        ASSERT_EQ(chosen.size(), 1u);
        // The choice at step 300 was on the left, so the alarms fired by hand begin on the right:
        // right, left, right, left.
        const bool right = sideCheck % 2 == 0;
        EXPECT_EQ(Get(chosen[0], Builtin::x) > kRoomWidth / 2, right) << sideCheck;
        EXPECT_NE(Get(chosen[0], Builtin::x), kRoomWidth / 2) << "the middle barrier is never chosen";
    }
}

TEST_F(Chase, AHalfWithoutBarriersChoosesNothingAndArmsTheNextChoice)
{
    Put(ObjectId::objPlayerParent, 320, 240);
    Barrier(500, 100, 0);
    GMLInstance* chase = Put(ObjectId::objChaseController, 320, 20);
    objChaseController_Alarm0(chase, chase);  // the left half, empty
    EXPECT_TRUE(Rewinding().empty());
    // The alarm is armed again although nothing was chosen; otherwise one empty half would end the
    // choices for good.
    EXPECT_EQ(gml::instance_alarm_steps(chase->alarms, 0), 140);
    // The side changes after an empty choice as well, so the barrier at 500 is found now.
    objChaseController_Alarm0(chase, chase);  // the right half
    EXPECT_EQ(Rewinding().size(), 1u);
}

TEST_F(Chase, TheChaseRunsFromTheBurstToTheFade)
{
    GMLInstance* player = Put(ObjectId::objPlayerParent, 320, 232);
    Set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3192));
    Set(player, VariableId::ammo, 6);
    GMLInstance* level = Put(ObjectId::objGameController, 0, 0);
    for (double x : {60.0, 100.0, 140.0}) Barrier(x, 200, 180);
    for (double x : {500.0, 540.0, 580.0}) Barrier(x, 200, 0);
    Put(ObjectId::objSideCurtain, 100, 0);
    Put(ObjectId::objChaseController, 320, 20);
    // By this step the burst has broken all six barriers, each into 32 slices, 192 in all.
    Step(151);
    for (GMLInstance* b : All(ObjectId::objRewindingBarrier)) EXPECT_EQ(Get(b, Builtin::image_index), 2);
    EXPECT_EQ(Count(ObjectId::objBarrierSlice), 6u * 32u);
    int step = 151;
    // The count goes on from 151, so 900 limits the whole chase; the wait covers the first choice
    // at step 300 and the rewind that must end before a target is sent.
    for (; step < 900 && Count(ObjectId::objSetPieceTarget) == 0; ++step) Step();
    ASSERT_EQ(Count(ObjectId::objSetPieceTarget), 1u) << "a target charges";
    GMLInstance* target = All(ObjectId::objSetPieceTarget)[0];
    // The bullet is put on the target and the collision event fired by hand, so the hit does not
    // depend on the sprites' overlap.
    GMLInstance* bullet = Put(ObjectId::objPlayerBullet, Get(target, Builtin::x), Get(target, Builtin::y));
    Fire(target, gml::kEventCollision, ToIndex(ObjectId::objPlayerBullet), bullet);
    Step();
    EXPECT_EQ(Get(All(ObjectId::objChaseController)[0], VariableId::state), 0);
    EXPECT_EQ(Count(ObjectId::objSideCurtain), 0u) << "the curtains open";
    EXPECT_GE(Count(ObjectId::objWreckPiece), 17u);
    // With the step after the shot this makes 90, at which the fade must not have begun; two more
    // steps bring it, with the flash and the player's other sprite.
    Step(89);
    EXPECT_EQ(Get(level, VariableId::transition), 0) << "90 steps of delay";
    Step(2);
    EXPECT_EQ(Get(level, VariableId::transition), 1);
    EXPECT_EQ(Get(level, VariableId::screen_flash), 1);
    EXPECT_EQ(Get(player, Builtin::sprite_index), ToIndex(SpriteId::sprite_2059));
}

}  // namespace
}  // namespace setpieces_test

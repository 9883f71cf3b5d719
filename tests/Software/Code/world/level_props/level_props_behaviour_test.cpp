// The level props that act: the pose-linked prop of room 63 driving the
// character's pose and handing control back once; the puffing talker
// holding the player only strictly inside 72 px and releasing it when its
// parts are done; the interval prop's alarms, truncated, and its turn in
// room 9 only.
#include <gtest/gtest.h>

#include "Software/Code/world/level_props/IntervalAnimProps.h"
#include "Software/Code/world/level_props/PoseLinkProp.h"
#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables level_props_registrations();
SubsystemTables level_props_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace level_props_behaviour_test {

using namespace props_test;

// Most tests here call a prop's handler directly, so one call stands for one step of that object
// alone and the counts of steps are exact.
class LevelPropsBehaviour : public PropsRoomTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start(with_doors_props_walls({qwv2::level_props_shared_users_registrations(),
                                                  qwv2::static_props_shared_users_registrations(),
                                                  qwv2::level_props_registrations()})));
    }
    // Steps left on alarm 0, the one these tests read for both the talker and the interval prop.
    static int32_t Alarm(GMLInstance* self) { return self->alarms->GetAlarm(0)->GetSteps(); }
};

TEST_F(LevelPropsBehaviour, ThePoseLinkCopiesItsFrameThenPlaysTheFollowOnAndHandsBackOnce)
{
    // The pose link takes its cue from this controller's transition_timer, so the controller is
    // put down before any step of the prop.
    GMLInstance* controller = Put(ObjectId::objGameController, 0, 0);
    GMLInstance* character = Put(ObjectId::objPlayerTurner, 100, 100);
    script::set(character, Builtin::sprite_index, ToIndex(SpriteId::sprite_1383));
    script::set(character, VariableId::active, 0);
    GMLInstance* prop = Put(ObjectId::objPoseLinkProp, 50, 60);
    pose_link_create(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::y), 58) << "the create ran twice, 1 px up each time";
    // Put had already run the create once, taking 60 to 59; this undoes the second lift made by
    // the direct call.
    script::set(prop, Builtin::y, 59);
    script::set(controller, VariableId::transition_timer, 0);
    for (int i = 0; i < 30; ++i) {
        script::set(character, Builtin::image_index, 7);  // overwritten every step
        pose_link_step(prop, prop);
        EXPECT_DOUBLE_EQ(Get(character, Builtin::image_index), Get(prop, Builtin::image_index));
    }
    EXPECT_GE(Get(prop, Builtin::image_index), 3.4);
    EXPECT_LT(Get(prop, Builtin::image_index), 3.6);
    // With the timer at 0 the character followed the prop's frame; at 180 the very next call
    // switches it to the follow-on sprite.
    script::set(controller, VariableId::transition_timer, 180);
    pose_link_step(prop, prop);
    EXPECT_EQ(Get(character, Builtin::sprite_index), ToIndex(SpriteId::sprite_1384));
    // Counting starts at 1 because the call that made the switch is the first step. The cap of 200
    // ends the loop if control is never handed back, and the exact count below then fails.
    int steps = 1;
    while (Get(character, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1384) && steps < 200) {
        pose_link_step(prop, prop);
        ++steps;
    }
    EXPECT_EQ(steps, 112) << "0.2 a step from frame 0 reaches 22 after 111 steps, the hand-back one later";
    EXPECT_EQ(Get(character, Builtin::sprite_index), ToIndex(SpriteId::sprPreviewInspector));
    EXPECT_EQ(script::get(character, VariableId::active), 1);
    EXPECT_EQ(Get(character, Builtin::y), 103);
    // One more call after the hand-back shows that it is not repeated: a second drop would move y
    // on from 103.
    pose_link_step(prop, prop);
    EXPECT_EQ(Get(character, Builtin::y), 103) << "the drop happens once";
    EXPECT_LE(Get(prop, Builtin::image_index), 8.2);
}

TEST_F(LevelPropsBehaviour, ACharacterInAnotherSpriteAtTheSwitchKeepsItAndItsControl)
{
    GMLInstance* controller = Put(ObjectId::objGameController, 0, 0);
    GMLInstance* character = Put(ObjectId::objPlayerTurner, 100, 100);
    // Any sprite other than the linked pose will do. With active at 0, a hand-back made by mistake
    // would show as 1.
    script::set(character, Builtin::sprite_index, kPuffSprite);
    script::set(character, VariableId::active, 0);
    GMLInstance* prop = Put(ObjectId::objPoseLinkProp, 50, 60);
    // The timer is already past the switch at the first call, so the prop never goes through the
    // copying stage.
    script::set(controller, VariableId::transition_timer, 200);
    for (int i = 0; i < 60; ++i) pose_link_step(prop, prop);
    EXPECT_EQ(Get(character, Builtin::sprite_index), kPuffSprite);
    EXPECT_EQ(script::get(character, VariableId::active), 0);
    EXPECT_NEAR(Get(prop, Builtin::image_index), 8, 0.2) << "the prop still plays on to frame 8";
}

TEST_F(LevelPropsBehaviour, ThePuffingTalkerHoldsThePlayerOnlyInsideItsReachAndLetsGoWhenDone)
{
    GMLInstance* talker = Put(ObjectId::objPuffingTalker, 200, 200);
    // 272 - 200 is exactly 72, and the reach is strict, so the player keeps control; at 271.5 the
    // distance is 71.5 and it is caught.
    GMLInstance* player = Put(ObjectId::objPlayerParent, 272, 200);  // exactly 72 px away
    script::set(player, VariableId::active, 1);
    puffing_talker_step(talker, talker);
    EXPECT_EQ(script::get(player, VariableId::active), 1) << "72 px is out of reach";
    script::set(player, Builtin::x, 271.5);
    script::set(talker, VariableId::talk_index, 6);  // every part done
    script::set(player, VariableId::aim_follow, 1);
    puffing_talker_step(talker, talker);
    // The flag reads 1 before and after, so it can't show the hold by itself; the turn to 180
    // degrees, toward the talker on the left, shows that the step did act on the player.
    EXPECT_EQ(script::get(player, VariableId::active), 1) << "held and let go in the same step";
    EXPECT_EQ(script::get(player, VariableId::aim_follow), 1);
    EXPECT_EQ(script::get(player, VariableId::legs_index), 0);
    EXPECT_NEAR(script::get(player, VariableId::dir), 180, 1e-9) << "turned to face the talker";
    EXPECT_EQ(script::get(talker, VariableId::talk_stage), 1);
    // Cleared by hand so that a second release would be seen: talk_stage is 1 by now, and the step
    // must leave the player as it is.
    script::set(player, VariableId::active, 0);
    puffing_talker_step(talker, talker);
    EXPECT_EQ(script::get(player, VariableId::active), 0) << "an ended conversation holds no more";
}

TEST_F(LevelPropsBehaviour, ThePuffComesOutAheadOfTheTalkerAfterEachPlay)
{
    GMLInstance* talker = Put(ObjectId::objPuffingTalker, 200, 200);
    EXPECT_GE(Alarm(talker), 2);
    EXPECT_LE(Alarm(talker), 101);
    // Angle 90 points up the screen, where y gets smaller, so a puff 4 px ahead appears at x 200
    // and y 200 - 4 = 196.
    script::set(talker, Builtin::image_angle, 90);
    puffing_talker_animation_end(talker, talker);
    EXPECT_GE(Alarm(talker), 120);
    EXPECT_LE(Alarm(talker), 219);
    const std::vector<GMLInstance*> puffs = All(ObjectId::objDriftingPuff);
    // Fatal on purpose, as the lines below read the first entry of the list.
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_NEAR(Get(puffs[0], Builtin::x), 200, 1e-9);
    EXPECT_NEAR(Get(puffs[0], Builtin::y), 196, 1e-9);
    EXPECT_NEAR(Get(puffs[0], Builtin::speed), 0.25, 1e-9);
    EXPECT_EQ(script::get(talker, VariableId::new_inst), Get(puffs[0], Builtin::id));
}

TEST_F(LevelPropsBehaviour, TheIntervalPropTurnsTowardObject161OnlyInRoom9)
{
    for (int32_t room : {9, 12}) {
        EnterRoom(room);
        // The target must exist before the prop, whose angle is checked right after creation. It
        // stands straight above, at y 0 against 100, which gives 90 degrees in room 9.
        Put(ObjectId::object_161, 100, 0);
        GMLInstance* prop = Put(ObjectId::objIntervalAnimProp, 100, 100);
        EXPECT_EQ(Get(prop, Builtin::image_angle), room == 9 ? 90 : 0) << room;
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0.125);
        // Alarms count whole steps, so a random wait is cut down to an integer: the first lies in
        // 100 to 199, and each later one in 200 to 399, with the upper limit itself never reached.
        EXPECT_GE(Alarm(prop), 100);
        EXPECT_LE(Alarm(prop), 199);
        interval_anim_prop_alarm(prop, prop);
        EXPECT_GE(Alarm(prop), 200);
        EXPECT_LE(Alarm(prop), 399);
    }
}

}  // namespace level_props_behaviour_test

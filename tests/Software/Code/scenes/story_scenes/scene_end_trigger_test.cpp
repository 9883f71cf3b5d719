// The scene-end trigger through the real update phases: nothing at all
// while the scene's flag is 0, the trigger is halted or the player is not
// below y 360; once active, the player's sprite swapped once (a player in
// another sprite keeps it and its control), the frames running up to 17.3
// and round 14 to 17, the characters turned toward the first trigger, the
// camera pulled to it, the level room following the view mode, the next
// scene's texts, and the controller's leave entering room 5 on the 30th
// step from a countdown of 0.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace scene_end_trigger_test {

using namespace sceneworld;

constexpr double kTriggerX = 420, kTriggerY = 420;

constexpr qwv2::SubsystemTablesFunction kSceneEndTriggerSubsystems[] = {&qwv2::story_scenes_registrations,
                                                                        &qwv2::title_cards_registrations};

class SceneEndTrigger : public SceneWorld {
protected:
    SceneEndTrigger() : SceneWorld(kSceneEndTriggerSubsystems) {}
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneWorld::Options()); }

    static gml::GMLInstance* Trigger() { return Put(ObjectId::objSceneEndTrigger, kTriggerX, kTriggerY); }
    static gml::GMLInstance* Player(double y, double sprite = ToIndex(SpriteId::sprPreviewEnforcer))
    {
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 200, y, sprite);
        SetVar(player, VariableId::facing, 0.0);
        return player;
    }
};

TEST_F(SceneEndTrigger, AStepDoesNothingUntilTheFlagTheTriggerAndThePlayerAllowIt)
{
    struct Case {
        const char* what;
        double flag;
        double halted;
        double playerY;
    } cases[] = {
        {"the scene's flag is 0", 0, 0, 400},
        {"the trigger is halted", 1, 1, 400},
        {"the player at y 360 exactly", 1, 0, 360},
        {"the player above the line", 1, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(GlobalSlot::scene_event_flag, c.flag);
        gml::GMLInstance* trigger = Trigger();
        SetVar(trigger, VariableId::halted, c.halted);
        gml::GMLInstance* player = Player(c.playerY);
        PutView(0, 0);
        SetVar(controller_, VariableId::leave_pending, 0.0);
        UpdateStep();
        EXPECT_EQ(SpriteOf(player), ToIndex(SpriteId::sprPreviewEnforcer));
        EXPECT_EQ(Var(player, VariableId::facing), 0.0) << "no turning";
        EXPECT_EQ(ViewX(), 0.0) << "no camera pull";
        EXPECT_EQ(Var(controller_, VariableId::leave_pending), 0.0);
        for (ObjectId kind : {ObjectId::objSceneEndTrigger, ObjectId::objPlayerWithUseKey}) DestroyAll(kind);
        Flush();
    }
}

TEST_F(SceneEndTrigger, TheTakeOverSwapsTheSpriteOnceAndRunsTheFramesRound)
{
    Set(GlobalSlot::scene_event_flag, 1.0);
    Trigger();
    gml::GMLInstance* player = Player(400);
    UpdateStep();
    EXPECT_EQ(SpriteOf(player), ToIndex(SpriteId::sprite_1945));
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
    EXPECT_EQ(Var(player, VariableId::aim_enabled), 0.0);
    EXPECT_DOUBLE_EQ(Frame(player), 0.1);
    SetVar(player, VariableId::control_enabled, 1.0);
    // From 0 by 0.1 to 17.3 (173 steps), then 14 again.
    EXPECT_EQ(StepUntil([&] { return Frame(player) > 17.25; }, 400), 172);
    UpdateStep();
    EXPECT_EQ(Frame(player), 14.0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0) << "the swap is made once";

    // A player in another sprite keeps it and its control; its frames run.
    DestroyAll(ObjectId::objPlayerWithUseKey);
    Flush();
    gml::GMLInstance* other = Player(400, 12);
    UpdateStep();
    EXPECT_EQ(SpriteOf(other), 12.0);
    EXPECT_EQ(Var(other, VariableId::control_enabled), 1.0);
    EXPECT_DOUBLE_EQ(Frame(other), 0.1);
}

TEST_F(SceneEndTrigger, TheCharactersTurnTowardTheFirstTriggerAndTheCameraFollowsIt)
{
    Set(GlobalSlot::scene_event_flag, 1.0);
    Trigger();
    // A second trigger far to the left: the turn aims at the first.
    gml::GMLInstance* second = Put(ObjectId::objSceneEndTrigger, 0, 0);
    SetVar(second, VariableId::halted, 1.0);
    gml::GMLInstance* player = Player(400);
    gml::GMLInstance* body = Put(ObjectId::objDeadBody, 200, 200);
    SetVar(body, VariableId::facing, 0.0);
    PutView(0, 0);
    UpdateStep();
    // The trigger lies down and to the right of both: they turn by 5 the
    // short way, below 0 (the turn does not wrap its result).
    EXPECT_EQ(Var(player, VariableId::facing), -5.0);
    EXPECT_EQ(Var(body, VariableId::facing), -5.0);
    EXPECT_GT(ViewX(), 0.0);
    EXPECT_GT(ViewY(), 0.0);
}

TEST_F(SceneEndTrigger, TheLeaveRunsTowardRoom5WithTheNextScenesTexts)
{
    Set(GlobalSlot::scene_event_flag, 1.0);
    Trigger();
    Player(400);
    SetVar(controller_, VariableId::leave_countdown, 0.0);
    for (double mode : {1.0, 0.0}) {
        Set(GlobalSlot::view_turn_mode, mode);
        UpdateStep();
        EXPECT_EQ(Number(GlobalSlot::current_level_room),
                  ToIndex(mode == 0 ? RoomId::rmCharacterChoiceA : RoomId::rmCharacterChoiceB));
    }
    EXPECT_EQ(Var(controller_, VariableId::leave_pending), 1.0);
    EXPECT_EQ(Var(controller_, VariableId::skip_temp_save), 1.0);
    EXPECT_EQ(Var(controller_, VariableId::leave_change_music), 1.0);
    EXPECT_EQ(Var(controller_, VariableId::leave_target_room), ToIndex(RoomId::room_5));
    EXPECT_NE(Track().find("\\Velvetizer.mp3"), std::string::npos) << Track();
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_title)), "EXECUTION");
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_number_text)), "EIGHTH SCENE");
    // From a countdown of 0 the room changes on the 30th active step.
    SetVar(controller_, VariableId::leave_countdown, 0.0);
    EXPECT_EQ(StepsUntilRoom(ToIndex(RoomId::room_5), 100), 30);
}

}  // namespace scene_end_trigger_test

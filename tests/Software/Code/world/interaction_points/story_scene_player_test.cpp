// The story-scene player through the real update phases: the 60-step wait,
// dialogue 0, the throw exactly once as frame 2 is passed; presses that
// count only after the 100-step wait, outside a dialogue and with the pose
// at rest; markers over every press spot while a press is awaited; dialogue
// 1 after the second pose; the build-up of the fourth with the view held
// and the shake overwritten each step, never rising past 8; the finale's
// props and the hand-over to the next playable character.
#include <gtest/gtest.h>

#include "Software/Code/base/DrawRecording.h"
#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
// Follows one scene player from its opening wait to the hand-over, mostly by whole room updates,
// and by its step handler alone where another object would disturb the value being read. Its stage
// can be told from sprite_index, timer, image_speed and press_count together, and each test checks
// when these change. Open() brings a new player to the first awaited press, where most tests
// begin. The step counts are exact, so moving work to another phase or reordering a handler can
// shift them by one.
SubsystemTables interaction_points_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace story_scene_player_test {

using namespace sceneworld;

constexpr qwv2::SubsystemTablesFunction kScenePlayerSubsystems[] = {&qwv2::interaction_points_registrations,
                                                                    &qwv2::story_scenes_registrations};
constexpr double kX = 300, kY = 200;
// The three sprites mark the three stages: the opening, the awaited presses and the finale. They
// are doubles because they are compared with sprite values read back from instances.
constexpr double kOpening = ToIndex(SpriteId::sprite_3245);
constexpr double kPress = ToIndex(SpriteId::sprite_3207);
constexpr double kFinale = ToIndex(SpriteId::sprite_3206);
// 53 steps at 0.15 reach 7.95 and the 54th reaches 8.1, past the last of the 8 frames. The tests
// that expect 54 depend on this count.
constexpr int32_t kPressFrames = 8;  // the pose plays once in 54 steps at 0.15

class StoryScenePlayer : public SceneWorld {
protected:
    StoryScenePlayer() : SceneWorld(kScenePlayerSubsystems) {}
    // Adds one change to the base class's tables. The lambda keeps its own copy of the base
    // function, because options.tables is replaced by the lambda itself and the local variable is
    // gone when it is called. The base tables run first so that the sprite's record exists and the
    // new frame count is not overwritten.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = SceneWorld::Options();
        auto tables = options.tables;
        options.tables = [tables](gml::ResourceDatabase& data) {
            tables(data);
            data.GetSpriteRecord(ToIndex(SpriteId::sprite_3207))->frameCount = kPressFrames;
        };
        return options;
    }
    void SetUp() override
    {
        SceneWorld::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so without this check
        // the sounds would be loaded into a half-made world.
        if (HasFatalFailure()) return;
        sounds_.Unload();
        // 129, 130 and 132 are the sounds the finale test listens for, so they have to be loaded
        // before it runs.
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({11, 129, 130, 132}));
    }
    // The sprite is set by hand after creation because the opening stage is recognised by it.
    gml::GMLInstance* PutScenePlayer()
    {
        gml::GMLInstance* player = Put(ObjectId::objStoryScenePlayer, kX, kY);
        gml::script::set(player, Builtin::sprite_index, kOpening);
        return player;
    }
    static void Press(gml::GMLInstance* self) { Fire(self, gml::kEventMouse, gml::kMousePressedAnywhere); }
    // Runs only the player's normal step: no animation advances and no other object acts.
    static void StepSelf(gml::GMLInstance* p) { Fire(p, gml::kEventStep, gml::kStepNormal); }
    static double Presses(gml::GMLInstance* p) { return Var(p, VariableId::press_count); }
    // Steps through the opening to the first awaited press.
    static void Open(gml::GMLInstance* player)
    {
        UpdateSteps(61);
        EndDialogue();
        Flush();
        while (SpriteOf(player) == kOpening) UpdateStep();
        UpdateSteps(100);
    }
};

TEST_F(StoryScenePlayer, WaitsTalksThenThrowsOnceAsFrameTwoIsPassed)
{
    gml::GMLInstance* player = PutScenePlayer();
    EXPECT_EQ(Var(player, VariableId::timer), 60.0);
    UpdateSteps(60);
    EXPECT_FALSE(Talking());
    UpdateStep();
    EXPECT_TRUE(Talking()) << "dialogue 0 after the 60-step wait";
    UpdateSteps(10);
    EXPECT_EQ(Frame(player), 0.0) << "no throw while it is shown";
    EndDialogue();
    Flush();
    // Keeps the first step on which the item exists. The loop goes on until the opening ends, so a
    // second throw in the later frames would show in the count below.
    int thrownAt = -1;
    for (int step = 1; step <= 40 && SpriteOf(player) == kOpening; ++step) {
        UpdateStep();
        if (thrownAt < 0 && !Instances(ObjectId::objDroppedSceneItem).empty()) thrownAt = step;
    }
    // At 0.15 a step, 13 steps give 1.95 and the 14th gives 2.1.
    EXPECT_EQ(thrownAt, 14) << "the step on which the frame passes 2";
    ASSERT_EQ(Instances(ObjectId::objDroppedSceneItem).size(), 1u) << "thrown once";
    gml::GMLInstance* item = Instances(ObjectId::objDroppedSceneItem)[0];
    EXPECT_EQ(X(item), kX - 8);
    EXPECT_EQ(Y(item), kY - 16);
    // The direction varies within 2 degrees of straight up, with 92 itself left out.
    EXPECT_GE(Var(item, Builtin::direction), 88.0);
    EXPECT_LT(Var(item, Builtin::direction), 92.0);
    EXPECT_EQ(SpriteOf(player), kPress);
    EXPECT_EQ(Var(player, VariableId::timer), 100.0);
}

TEST_F(StoryScenePlayer, APressCountsOnlyAfterTheWaitOutsideADialogueWithThePoseAtRest)
{
    gml::GMLInstance* player = PutScenePlayer();
    Open(player);
    ASSERT_EQ(Var(player, VariableId::timer), 0.0);
    // The wait is over and the pose at rest here, so this controller alone holds the press back.
    Put(ObjectId::objDialogueController, 0, 0);
    Press(player);
    EXPECT_EQ(Presses(player), 0.0) << "during a dialogue";
    EndDialogue();
    Flush();
    Press(player);
    EXPECT_EQ(Presses(player), 1.0);
    EXPECT_EQ(Var(player, Builtin::image_speed), 0.15);
    Press(player);
    EXPECT_EQ(Presses(player), 1.0) << "during the wait and the pose";
    // The pose ends before the wait: the wait still holds the next press.
    const int ended = StepUntil([player] { return Var(player, Builtin::image_speed) == 0.0; }, 100);
    EXPECT_EQ(ended, 54);
    Press(player);
    EXPECT_EQ(Presses(player), 1.0) << "the 100-step wait runs on";
}

TEST_F(StoryScenePlayer, MarkersBobOverEveryPressSpotWhileAPressIsAwaited)
{
    gml::GMLInstance* player = PutScenePlayer();
    gml::GMLInstance* a = Put(ObjectId::objPressSpot, 100, 100);
    gml::GMLInstance* b = Put(ObjectId::objPressSpot, 200, 120);
    Open(player);
    // Made after Open(), so that it holds the draws of the one call below.
    qwv2::props::DrawRecording recording;
    Draw(player);
    ASSERT_EQ(recording.Draws().size(), 4u) << "shadow, body and two markers";
    EXPECT_EQ(recording.Draws()[2].sprite.frame, 3.0);
    EXPECT_EQ(recording.Draws()[2].sprite.y, 104.0) << "4 pixels down at phase 0";
    // Each spot keeps its own phase, so both must have moved by the same single draw.
    EXPECT_EQ(Var(a, VariableId::dir), 4.0);
    EXPECT_EQ(Var(b, VariableId::dir), 4.0);
    Press(player);
    recording.Clear();
    Draw(player);
    EXPECT_EQ(recording.Draws().size(), 2u) << "none while the pose plays";
}

TEST_F(StoryScenePlayer, FourPressesBuildUpToTheFinaleAndTheHandOver)
{
    gml::GMLInstance* player = PutScenePlayer();
    gml::GMLInstance* spotA = Put(ObjectId::objPressSpot, 100, 100);
    gml::GMLInstance* spotB = Put(ObjectId::objPressSpot, 200, 100);
    gml::GMLInstance* prop = Put(ObjectId::objFinaleProp, 150, 100);
    gml::GMLInstance* seat = Put(ObjectId::objFlashSeat, 150, 300);
    Put(ObjectId::objDoorPusher, 500, 300);
    // Cleared so that the 1 read after the hand-over is known to come from it.
    SetVar(seat, VariableId::state, 0.0);
    gml::GMLInstance* controller = Instances(ObjectId::objGameController).at(0);
    Open(player);
    for (double press = 1; press <= 3; ++press) {
        Press(player);
        ASSERT_EQ(Presses(player), press);
        // 100 updates outlast both the 54-step pose and the wait, so the next press counts. The
        // dialogue after the second press has to be ended as well, or the third would be refused.
        UpdateSteps(100);
        EXPECT_EQ(Talking(), press == 2) << "dialogue 1 after the second pose";
        if (Talking()) {
            EndDialogue();
            Flush();
        }
    }
    const double heldX = Var(player, VariableId::point_x);
    // The view is moved so that a fresh recording differs from the old one. The value taken here
    // is the one that must stay after the fourth press.
    PutView(ViewX() + 40, ViewY());
    UpdateStep();
    const double recordedX = Var(player, VariableId::point_x);
    EXPECT_NE(recordedX, heldX) << "recorded on every step before the fourth press";
    Press(player);
    EXPECT_EQ(Presses(player), 4.0);
    // The scene player's own steps (the game controller lowers the shake in
    // its step).
    StepSelf(player);
    EXPECT_TRUE(Heard(130));
    EXPECT_DOUBLE_EQ(Var(player, VariableId::shake_level), 0.025);
    EXPECT_DOUBLE_EQ(Get(GlobalSlot::screen_shake), 0.025);
    // An absurd value from outside: the next step writes its own level, 0.025 + 0.025, instead of
    // adding to what it finds.
    Set(GlobalSlot::screen_shake, 99.0);
    StepSelf(player);
    EXPECT_DOUBLE_EQ(Get(GlobalSlot::screen_shake), 0.05) << "overwritten every step";
    EXPECT_FALSE(Heard(130)) << "started once";
    EXPECT_EQ(Var(player, VariableId::point_x), recordedX) << "the view held";
    // The pose ends after 54 steps: the finale's props.
    SetVar(controller, VariableId::flash, 0.0);
    // The two steps fired by hand above ran no animation, so the pose still needs all of its 54
    // updates.
    const int ended = StepUntil([player] { return SpriteOf(player) == kFinale; }, 100);
    EXPECT_EQ(ended, 54) << "the pose played once at 0.15";
    EXPECT_TRUE(Heard(129));
    EXPECT_EQ(Var(controller, VariableId::flash), 1.0);
    EXPECT_EQ(Frame(spotA), 1.0);
    EXPECT_EQ(Frame(spotB), 0.0) << "only the first spot";
    EXPECT_EQ(Frame(prop), 1.0);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objDoorPusher).empty());
    EXPECT_EQ(Instances(ObjectId::objRestartController).size(), 1u);
    // 100 steps (the first in the step of the change, whose animation end
    // comes before its step), then frames 0 to 6 at 0.15 (40 steps), then
    // the hand-over.
    const int gone = StepUntil([player] { return !Alive(player, ObjectId::objStoryScenePlayer); }, 300);
    EXPECT_EQ(gone, 140);
    EXPECT_TRUE(Heard(132));
    EXPECT_EQ(Get(GlobalSlot::character_variant), 5.0);
    EXPECT_EQ(Var(seat, VariableId::state), 1.0);
    const std::vector<gml::GMLInstance*> next = Instances(ObjectId::objPlayableCharacter1347);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(X(next[0]), 352.0);
    EXPECT_EQ(Y(next[0]), 372.0);
}

TEST_F(StoryScenePlayer, TheShakeStopsRisingAtEight)
{
    gml::GMLInstance* player = PutScenePlayer();
    gml::script::set(player, Builtin::sprite_index, kPress);
    SetVar(player, VariableId::press_count, 4.0);
    SetVar(player, VariableId::timer, 1000.0);
    SetVar(player, VariableId::shake_level, 7.99);
    StepSelf(player);
    EXPECT_DOUBLE_EQ(Var(player, VariableId::shake_level), 8.015);
    StepSelf(player);
    EXPECT_DOUBLE_EQ(Var(player, VariableId::shake_level), 8.015);
    EXPECT_DOUBLE_EQ(Get(GlobalSlot::screen_shake), 8.015);
}

}  // namespace story_scene_player_test

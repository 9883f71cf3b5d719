// The character swap scene through the real update phases: the zone's
// strict borders, the door pushers turning in the step the scene starts,
// the actors' walk-up (an actor within 32 pixels animates at once, inside
// 48 pixels it backs away), the dialogue run with its track and camera,
// sound 108 one step after it and every 300 steps, the flash reaching the
// level controller, both hand-overs and the level cleared; with its actors
// or its player missing, no fault and nothing written elsewhere; and the
// room's trigger moving the waiting scene on.
#include <gtest/gtest.h>

#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "tests/support/worlds/SceneWorld.h"
#include "runekiln/lib/builtins/MathBuiltins.h"

namespace qwv2 {
SubsystemTables scene_effects_registrations();
SubsystemTables story_scenes_registrations();
SubsystemTables scene_effects_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace character_swap_scene_test {

using namespace sceneworld;

constexpr double kPlainSprite = 12;

constexpr qwv2::SubsystemTablesFunction kCharacterSwapSceneSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::static_props_shared_users_registrations,
    &qwv2::scene_effects_shared_users_registrations};

class CharacterSwapScene : public SceneWorld {
protected:
    CharacterSwapScene() : SceneWorld(kCharacterSwapSceneSubsystems) {}
    gml::GMLInstance* PutScene() { return Put(ObjectId::objCharacterSwapScene, 40, 40); }
    static gml::GMLInstance* PutActor(ObjectId actor, double x, double y)
    {
        gml::GMLInstance* instance = Put(actor, x, y);
        gml::script::set(instance, Builtin::sprite_index, kPlainSprite);
        return instance;
    }
    static double Frame(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
};

TEST_F(CharacterSwapScene, StartsOnlyWithThePickupTakenAndThePlayerStrictlyInTheZone)
{
    struct Case {
        const char* what;
        double x, y;
        bool starts;
    } cases[] = {
        {"on the left border", 352, 150, false}, {"on the right border", 400, 150, false},
        {"on the top border", 370, 128, false},  {"on the bottom border", 370, 176, false},
        {"just inside", 352.5, 175.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* pickup = Put(ObjectId::objSpritePickup, 10, 10);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, c.x, c.y, kPlainSprite);
        gml::GMLInstance* pusher = Put(ObjectId::objDoorPusher, 370, 300);
        gml::GMLInstance* scene = PutScene();
        UpdateStep();
        EXPECT_EQ(State(scene), 0.0) << "the pickup is still there";
        DestroyAll(ObjectId::objSpritePickup);
        UpdateStep();
        EXPECT_EQ(State(scene), c.starts ? 2.0 : 1.0);
        EXPECT_EQ(Talking(), c.starts);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.starts ? 0.0 : 1.0);
        if (c.starts) {
            EXPECT_EQ(Var(player, VariableId::aim_direction), 45.0);
            // The pusher turns toward the point 8 pixels ahead of the player,
            // 10 degrees at most, in the same step.
            EXPECT_EQ(gml::script::get(pusher, Builtin::image_angle), 10.0);
        }
        (void)pickup;
        for (ObjectId kind : {ObjectId::objCharacterSwapScene, ObjectId::objPlayerWithUseKey, ObjectId::objDoorPusher,
                              ObjectId::objDialogueController})
            DestroyAll(kind);
    }
}

TEST_F(CharacterSwapScene, PlaysTheWholeSceneThroughBothHandOvers)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objAkimboPlayer, 370, 150, kPlainSprite);
    gml::GMLInstance* a = PutActor(ObjectId::objSwapSceneActorA, 370, 60);
    gml::GMLInstance* b = PutActor(ObjectId::objSwapSceneActorB, 390, 160);
    gml::GMLInstance* c = PutActor(ObjectId::objSwapSceneActorC, 300, 150);
    gml::GMLInstance* d = PutActor(ObjectId::objSwapSceneActorD, 500, 150);
    Put(ObjectId::objSceneTriggerProp, 250, 100);
    Put(ObjectId::objSightBlocker, 500, 150);
    gml::GMLInstance* scene = PutScene();
    UpdateStep();
    ASSERT_EQ(State(scene), 2.0);
    EndDialogue();

    // Actor A is 90 pixels away: it walks to 32 pixels, then animates to
    // frame 5 (25 steps), which moves the player's frame to 1.
    const int walkA = StepUntil([a] { return Frame(a) > 0.0; }, 200);
    EXPECT_GT(walkA, 50);
    EXPECT_LE(gml::point_distance(X(a), Y(a), X(player), Y(player)), 32.0);
    EXPECT_GT(gml::point_distance(X(a), Y(a), X(player), Y(player)), 31.0);
    EXPECT_NEAR(Frame(a), 0.2, 1e-9);
    EXPECT_EQ(StepUntil([player] { return Frame(player) == 1.0; }, 100), 25);
    EXPECT_GE(Frame(a), 5.0);
    // Then it backs away inside 48 pixels, without turning, and hands over
    // once its animation has run out 48 pixels away.
    const double facing = gml::script::get(a, Builtin::image_angle);
    UpdateStep();
    EXPECT_EQ(gml::script::get(a, Builtin::image_angle), facing);
    EXPECT_GT(StepUntil([scene] { return State(scene) == 3.0; }, 300), 0);
    // Actor B stands within 32 pixels: it animates at once, without a walk
    // (its first frame step came in the step of the hand-over).
    const double bx = X(b);
    UpdateStep();
    EXPECT_EQ(X(b), bx);
    EXPECT_NEAR(Frame(b), 0.4, 1e-9);
    EXPECT_GT(StepUntil([scene] { return State(scene) == 4.0; }, 300), 0);
    EXPECT_EQ(Frame(player), 2.0);
    EXPECT_GT(StepUntil([scene] { return State(scene) == 5.0; }, 400), 0);
    EXPECT_EQ(Frame(player), 3.0);

    // The dialogue run: 9 to 16 back to back (9 from the step of the hand-
    // over), the track with dialogue 10.
    EXPECT_EQ(Var(scene, VariableId::next_dialogue), 10.0);
    EXPECT_TRUE(Talking());
    EXPECT_FALSE(Heard(7));
    EndDialogue();
    UpdateStep();
    EXPECT_TRUE(Heard(7));
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Screenglow.mp3");
    // Dialogue 12 runs with next 13: the camera follows actor A.
    EndDialogue();
    UpdateStep();
    EndDialogue();
    UpdateStep();
    ASSERT_EQ(Var(scene, VariableId::next_dialogue), 13.0);
    PutView(X(a) - 320, Y(a) - 180 - 100);
    UpdateStep();
    EXPECT_NEAR(ViewY(), Y(a) - 180 - 95, 0.01);
    EXPECT_GT(TalkThrough(scene, 6, 100), 0);

    // Sound 108 one step after the run, then every 300 steps.
    std::vector<int> rings;
    Set(VariableId::screen_flash, 0.0);
    for (int step = 1; step <= 121 && State(scene) == 6.0; ++step) {
        UpdateStep();
        if (Heard(108)) rings.push_back(step);
    }
    EXPECT_EQ(rings, std::vector<int>{1});
    EXPECT_EQ(State(scene), 7.0) << "the flash after the 120-step pause";
    EXPECT_EQ(Get(VariableId::screen_flash), 1.0) << "the flash reaches the level controller";
    Flush();
    EXPECT_EQ(Sprite(b), 293.0);
    EXPECT_EQ(Sprite(a), 326.0);
    EXPECT_TRUE(Instances(ObjectId::objAkimboPlayer).empty());
    ASSERT_EQ(Instances(ObjectId::objSwapSceneFigure).size(), 1u);
    EXPECT_TRUE(Instances(ObjectId::objSwapSceneActorC).empty());
    ASSERT_EQ(Instances(ObjectId::objPlayerWalker).size(), 1u);
    gml::GMLInstance* walker = Instances(ObjectId::objPlayerWalker)[0];
    EXPECT_EQ(Sprite(walker), 2759.0);
    EXPECT_EQ(Var(walker, VariableId::control_enabled), 0.0);
    EXPECT_EQ(qwv2::story::scene_player(), walker) << "the new player is the player";
    (void)c;

    EXPECT_GT(StepUntil([scene] { return State(scene) == 8.0; }, 100), 0);
    EXPECT_EQ(Sprite(walker), 2758.0);
    EndDialogue();
    UpdateStep();
    EXPECT_EQ(State(scene), 9.0);
    EXPECT_EQ(Var(walker, VariableId::control_enabled), 1.0);
    // The room's trigger moves the scene on (its own step does so in a
    // level; here the test does).
    int ringsSince = 0;
    for (int step = 0; step < 300; ++step) {
        UpdateStep();
        if (Heard(108)) ++ringsSince;
    }
    EXPECT_EQ(ringsSince, 1) << "every 300 steps";
    SetVar(scene, VariableId::state, 10);
    EXPECT_GT(StepUntil([scene] { return State(scene) == 12.0; }, 400), 0);
    EXPECT_GE(Frame(d), 44.0);
    EXPECT_GT(TalkThrough(scene, 15, 50), 0);
    EndDialogue();
    EXPECT_GT(StepUntil([scene] { return State(scene) == 16.0; }, 100), 0);
    EXPECT_EQ(Var(scene, VariableId::sound_repeat), 0.0);
    EndDialogue();
    Set(GlobalSlot::level_cleared, 0.0);
    EXPECT_GT(StepUntil([scene] { return State(scene) == 18.0; }, 100), 0);
    EXPECT_TRUE(Talking()) << "dialogue 8 runs on";
    EXPECT_EQ(Get(GlobalSlot::level_cleared), 1.0);
    Flush();
    ASSERT_EQ(Instances(ObjectId::objPlayerWalker).size(), 1u);
    gml::GMLInstance* last = Instances(ObjectId::objPlayerWalker)[0];
    EXPECT_EQ(Sprite(last), 468.0);
    EXPECT_EQ(Var(last, VariableId::aim_direction), 270.0);
    EXPECT_EQ(Y(last), 166.0) << "moved off the sight blocker 2 pixels at a time";
    ASSERT_EQ(Instances(ObjectId::objSwapSceneActorC).size(), 1u);
    EXPECT_EQ(Sprite(Instances(ObjectId::objSwapSceneActorC)[0]), 2758.0);
    UpdateStep();
    EXPECT_EQ(State(scene), 18.0) << "idle";
}

TEST_F(CharacterSwapScene, TheRoomStartOfDialogueOneLoopsTheRingAndTheRoomEndStopsIt)
{
    gml::GMLInstance* scene = PutScene();
    SetVar(scene, VariableId::state, 8);
    Fire(scene, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(shared_test::HeardSounds::Playing(108), 1.0);
    Fire(scene, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(shared_test::HeardSounds::Playing(108), 0.0);
}

// With the player, the actors and the trigger missing, every state runs
// without a fault and writes nothing to another instance.
TEST_F(CharacterSwapScene, MissingActorsAndPlayerAreNoFault)
{
    gml::GMLInstance* bystander = Put(ObjectId::object_1606, 100, 100);
    gml::GMLInstance* scene = PutScene();
    Set(VariableId::screen_flash, 0.0);
    for (double state = 0; state <= 18; ++state) {
        SCOPED_TRACE(state);
        SetVar(scene, VariableId::state, state);
        SetVar(scene, VariableId::wait_steps, 0.0);
        SetVar(scene, VariableId::next_dialogue, state == 5 ? 17 : 9);
        UpdateSteps(3);
        EndDialogue();
    }
    EXPECT_EQ(X(bystander), 100.0);
    EXPECT_EQ(gml::script::get(bystander, Builtin::image_index), 0.0);
}

// The room's trigger (object 263) with its own step: it moves the scene on
// from state 9 alone, when the player touches its outline moved 8 pixels up
// at x 216 or more.
constexpr qwv2::SubsystemTablesFunction kSwapTriggerSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::scene_effects_registrations,
    &qwv2::scene_effects_shared_users_registrations, &qwv2::static_props_shared_users_registrations};

class CharacterSwapTrigger : public SceneWorld {
protected:
    CharacterSwapTrigger() : SceneWorld(kSwapTriggerSubsystems) {}
};

TEST_F(CharacterSwapTrigger, MovesTheWaitingSceneOnWhenThePlayerTouchesIt)
{
    constexpr double kTriggerX = 250, kTriggerY = 300;
    struct Case {
        const char* what;
        double state, playerX, playerY;
        bool moves;
    } cases[] = {
        {"touching, the scene waiting", 9, kTriggerX, kTriggerY - 20, true},
        {"touching only below the raised outline", 9, kTriggerX, kTriggerY + 12, false},
        {"left of x 216", 9, 214, kTriggerY - 8, false},
        {"the scene in another state", 11, kTriggerX, kTriggerY - 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* trigger = Put(ObjectId::objSceneTriggerProp, c.playerX < 216 ? 220 : kTriggerX, kTriggerY);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, c.playerX, c.playerY, kPlainSprite);
        gml::GMLInstance* scene = Put(ObjectId::objCharacterSwapScene, 40, 40);
        SetVar(scene, VariableId::state, c.state);
        SetVar(scene, VariableId::next_dialogue, 17);
        gml::script::set(player, VariableId::control_enabled, 1.0);
        UpdateStep();
        EXPECT_EQ(State(scene), c.moves ? 10.0 : c.state);
        EXPECT_EQ(Talking(), c.moves) << "dialogue 2";
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.moves ? 0.0 : 1.0);
        (void)trigger;
        for (ObjectId kind : {ObjectId::objCharacterSwapScene, ObjectId::objPlayerWalker, ObjectId::objSceneTriggerProp,
                              ObjectId::objDialogueController})
            DestroyAll(kind);
    }
}

}  // namespace character_swap_scene_test

namespace character_swap_scene_test {

TEST_F(CharacterSwapTrigger, ARunningDialogueStillMovesTheSceneOnAndFreezesThePlayer)
{
    Put(ObjectId::objSceneTriggerProp, 250, 300);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 250, 290, kPlainSprite);
    gml::GMLInstance* scene = Put(ObjectId::objCharacterSwapScene, 40, 40);
    SetVar(scene, VariableId::state, 9);
    SetVar(scene, VariableId::next_dialogue, 17);
    gml::GMLInstance* running = Put(ObjectId::objDialogueController, 0, 0);
    UpdateStep();
    EXPECT_EQ(State(scene), 10.0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
    EXPECT_EQ(Var(player, VariableId::aim_enabled), 0.0);
    ASSERT_EQ(Instances(ObjectId::objDialogueController).size(), 1u) << "no second dialogue";
    EXPECT_EQ(Instances(ObjectId::objDialogueController)[0], running);
}

TEST_F(CharacterSwapTrigger, WithoutTheSceneOrThePlayerItIsOnlyDecor)
{
    gml::GMLInstance* trigger = Put(ObjectId::objSceneTriggerProp, 250, 300);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 250, 290, kPlainSprite);
    UpdateStep();
    EXPECT_FALSE(Talking());
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0);
    DestroyAll(ObjectId::objPlayerWalker);
    gml::GMLInstance* scene = Put(ObjectId::objCharacterSwapScene, 40, 40);
    SetVar(scene, VariableId::state, 9);
    UpdateStep();
    EXPECT_EQ(State(scene), 9.0);
    EXPECT_FALSE(Talking());
    (void)trigger;
}

}  // namespace character_swap_scene_test

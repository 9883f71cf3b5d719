// The prop use, overlay talk, talk, boarding and walk-in scenes run through
// the real update phases from their creation to their exit request (or
// their last state), with their edges: the prop's use spot (strict bounds,
// either button), the second use refused until the prop's frame is 7, the
// ending at line 4; the overlay talk scene's walk-in and reveal; the talk
// scene's track left to the transition; the boarding scene's 96 pixels
// (exactly 96 does not start), its sprite as the contact mask and an
// invisible player leaving at once; the walk-in scene's band and its
// speaker of the group at frame 1.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace conversation_scenes_test {

using namespace sceneworld;

constexpr int32_t kGlobalLeftHeld = gml::kMouseHeldAnywhere + gml::script::kMbLeft;
constexpr int32_t kGlobalRightHeld = gml::kMouseHeldAnywhere + gml::script::kMbRight;
constexpr double kPlainSprite = 12;

constexpr qwv2::SubsystemTablesFunction kConversationScenesSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::static_props_shared_users_registrations};

class ConversationScenes : public SceneWorld {
protected:
    ConversationScenes() : SceneWorld(kConversationScenesSubsystems) {}
    static std::string GlobalText(GlobalSlot slot) { return Text(gml::script::global(slot)); }
    static double Frame(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
};

// --- the prop use scene -----------------------------------------------------

class PropUseScene : public ConversationScenes {
protected:
    static constexpr double kX = 300, kY = 200;
    void SetUp() override
    {
        ConversationScenes::SetUp();
        if (HasFatalFailure()) return;
        player_ = PutPlayer(ObjectId::objPlayerWithUseKey, kX - 18, kY - 10, kPlainSprite);
        scene_ = Put(ObjectId::objPropUseScene, kX, kY);
        // 48 x 48 from its centre: the use spot's test meets the player
        // over the whole strip it allows.
        gml::script::set(scene_, Builtin::sprite_index, 3739);
    }
    void Use(int32_t button = kGlobalLeftHeld) { Fire(scene_, gml::kEventMouse, button); }
    // The player's intro as its character plays it: it ends on sprite 533.
    void IntroDone() { gml::script::set(player_, Builtin::sprite_index, ToIndex(SpriteId::sprWeaponChooser)); }
    // Alarm 1 has put the player on its intro (46 steps), which then ends.
    void PlayIntro()
    {
        UpdateSteps(46);
        IntroDone();
    }
    gml::GMLInstance* player_ = nullptr;
    gml::GMLInstance* scene_ = nullptr;
};

TEST_F(PropUseScene, FreezesThePlayerThenHandsItTheIntro)
{
    EXPECT_EQ(Var(player_, VariableId::control_enabled), 1.0) << "alarm 0 fires a step after the create";
    UpdateStep();
    EXPECT_EQ(Var(player_, VariableId::control_enabled), 0.0);
    EXPECT_EQ(Var(player_, VariableId::aim_enabled), 0.0);
    EXPECT_EQ(Var(player_, VariableId::aim_direction), 180.0);
    Set(VariableId::talk_index, 7);
    // Alarm 1, set to 45 by alarm 0, is counted once in the same step.
    UpdateSteps(43);
    EXPECT_NE(Sprite(player_), ToIndex(SpriteId::sprite_1277));
    UpdateStep();
    EXPECT_EQ(Sprite(player_), ToIndex(SpriteId::sprite_1277));
    EXPECT_EQ(Var(player_, VariableId::talk_count), 3.0);
    EXPECT_EQ(Get(VariableId::talk_index), 0.0);
}

TEST_F(PropUseScene, UsesAreTakenOnlyAtTheSpotInTheirStates)
{
    Use();
    EXPECT_EQ(State(scene_), 0.0) << "state 0 takes no use";
    PlayIntro();
    EXPECT_EQ(StepUntil([this] { return State(scene_) == 1.0; }, 100), 15) << "60 steps of delay first";
    struct Case {
        const char* what;
        double playerY;
        bool taken;
    } cases[] = {
        {"18 above the prop: outside", kY - 18, false},
        {"2 above the prop: outside", kY - 2, false},
        {"inside, but too far left to touch the prop's side", kY - 10, false},
        {"just inside", kY - 17.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(player_, c.taken || c.playerY != kY - 10 ? kX - 18 : kX - 60, c.playerY);
        Use(kGlobalRightHeld);
        EXPECT_EQ(State(scene_), c.taken ? 2.0 : 1.0);
    }
    EXPECT_TRUE(Talking()) << "dialogue 3";
    EXPECT_EQ(Var(player_, VariableId::aim_direction), 0.0);
    // The second use is refused while dialogue 3 runs, during the delay and
    // below frame 7.
    Use();
    EXPECT_EQ(State(scene_), 2.0);
    EndDialogue();
    UpdateSteps(60);
    EXPECT_EQ(Var(player_, VariableId::control_enabled), 1.0) << "control back while no dialogue runs";
    EXPECT_EQ(Frame(scene_), 0.0);
    Use();
    EXPECT_EQ(State(scene_), 2.0);
    EXPECT_EQ(StepUntil([this] { return Frame(scene_) >= 7.0; }, 100), 47);
    MoveTo(player_, kX - 18, kY - 10);
    Use();
    EXPECT_EQ(State(scene_), 3.0);
    EXPECT_TRUE(Talking()) << "dialogue 4";
    EXPECT_EQ(X(player_), kX - 35);
    EXPECT_EQ(Y(player_), kY - 10);
    Use();
    EXPECT_EQ(State(scene_), 3.0) << "no use after the second";
}

TEST_F(PropUseScene, EndsWithTheSecondDialoguesFourthLineAndFadesOutToRoom67)
{
    PlayIntro();
    UpdateSteps(15);
    Use();
    EndDialogue();
    UpdateSteps(60 + 47);
    MoveTo(player_, kX - 18, kY - 10);
    Use();
    ASSERT_EQ(State(scene_), 3.0);
    gml::GMLInstance* dialogue = Dialogue();
    SetVar(dialogue, VariableId::talk_index, 3);
    UpdateSteps(5);
    EXPECT_EQ(State(scene_), 3.0) << "line 3 still shows";
    const double music = Var(scene_, VariableId::music_level);
    EXPECT_LT(music, 1.0) << "the fade-out runs while the prop's frame is above 7";
    SetVar(dialogue, VariableId::talk_index, 4);
    UpdateStep();
    EXPECT_EQ(Sprite(player_), ToIndex(SpriteId::sprite_3086));
    EXPECT_EQ(State(scene_), 4.0);
    EndDialogue();
    const int ending = StepUntil([this] { return State(scene_) == 5.0; }, 200);
    EXPECT_GT(ending, 0);
    EXPECT_GE(Frame(scene_), 15.0);
    EXPECT_GE(Frame(player_), 6.0);
    EXPECT_EQ(Get(VariableId::fade_mode), 1.0);
    EXPECT_EQ(Get(VariableId::room_change_direct), 1.0);
    EXPECT_EQ(Get(VariableId::music_fade_on_exit), 0.0);
    EXPECT_EQ(Get(VariableId::room_change_target), 67.0);
    EXPECT_EQ(Get(GlobalSlot::scene_room), 203.0);
    EXPECT_EQ(GlobalText(GlobalSlot::music_track), "\\Ashfall.mp3");
    const double top = gml::script::global_number(GlobalSlot::camera_top);
    // 14.5 a step against the controller's 15, which goes once the scene's
    // addition leaves 0 or less: 0.5 a step from 180 down to -14.5.
    EXPECT_EQ(StepsUntilRoom(67, 400), 389);
    EXPECT_LT(gml::script::global_number(GlobalSlot::camera_top), top) << "the camera panned up";
    EXPECT_GE(Var(scene_, VariableId::scroll_speed), 3.0);
    EXPECT_LT(Var(scene_, VariableId::scroll_speed), 3.01);
    EXPECT_LE(Var(scene_, VariableId::music_level), 1.0);
}

TEST_F(PropUseScene, TheMarkerSwingsOnlyWhileTheSceneWaitsForAUse)
{
    PlayIntro();
    UpdateSteps(15);
    Draw(scene_);
    EXPECT_EQ(Var(scene_, VariableId::aim_direction), 4.0);
    Use();
    Draw(scene_);
    EXPECT_EQ(Var(scene_, VariableId::aim_direction), 4.0) << "not while dialogue 3 runs";
    EndDialogue();
    gml::script::set(player_, Builtin::sprite_index, kPlainSprite);
    Draw(scene_);
    EXPECT_EQ(Var(scene_, VariableId::aim_direction), 4.0) << "not while the player is on another sprite";
    IntroDone();
    Draw(scene_);
    EXPECT_EQ(Var(scene_, VariableId::aim_direction), 8.0);
}

// --- the overlay talk scene ---------------------------------------------------

TEST_F(ConversationScenes, TheOverlayTalkSceneWalksInRevealsAndLeavesForRoom67)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 200, 180, kPlainSprite);
    gml::GMLInstance* actor = Put(ObjectId::objSceneAnimatedProp1565, 400, 180);
    gml::GMLInstance* overlay = Put(ObjectId::objSceneShadeGradient, 0, 0);
    gml::GMLInstance* scene = Put(ObjectId::objOverlayTalkScene, 320, 160);
    EXPECT_EQ(StepUntil([player] { return X(player) == 224.0; }, 100), 24);
    EXPECT_FALSE(Talking()) << "no dialogue during the walk-in";
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
    UpdateStep();
    EXPECT_TRUE(Talking());
    EXPECT_EQ(State(scene), 1.0);
    EXPECT_EQ(X(player), 224.0);
    // The overlay eases from white (its first mix) toward grey.
    EXPECT_EQ(Var(overlay, VariableId::flash_level), 16777215.0);
    UpdateSteps(25);
    EXPECT_EQ(Var(overlay, VariableId::flash_level), 8421504.0) << "grey once the mix is whole";
    // Its own portrait animates it; any other resets its frame.
    gml::script::set(Dialogue(), Builtin::sprite_index, 2808);
    UpdateSteps(3);
    EXPECT_NEAR(Frame(scene), 0.3, 1e-9);
    gml::script::set(Dialogue(), Builtin::sprite_index, 525);
    UpdateStep();
    EXPECT_EQ(Frame(scene), 0.0);
    EXPECT_GT(TalkThrough(scene, 6, 100), 0);
    EndDialogue();
    // The reveal waits for the actor's frame 17, at 0.2 a step: 85 additions
    // in double precision fall a hair short, so the 86th is made too.
    EXPECT_EQ(StepUntil([scene] { return State(scene) != 6.0; }, 200), 87);
    EXPECT_EQ(State(scene), 8.0) << "dialogue 6 starts in the step of the reveal";
    EXPECT_GE(Frame(actor), 17.0);
    EXPECT_TRUE(gml::script::exists(ObjectId::objDarknessOverlay));
    EXPECT_FALSE(gml::script::exists(ObjectId::objSceneShadeGradient));
    EXPECT_TRUE(Heard(28));
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Feathers.mp3");
    EXPECT_GT(TalkThrough(scene, 10, 100), 0);
    EndDialogue();
    UpdateStep();
    EXPECT_EQ(Get(VariableId::room_change_target), 67.0);
    EXPECT_EQ(Get(VariableId::music_fade_on_exit), 1.0);
    EXPECT_EQ(Get(GlobalSlot::scene_room), 233.0);
    EXPECT_EQ(Track(), "\\Ashfall.mp3");
    // 12.5 a step against 15: 2.5 a step from 180 (the first already taken)
    // down to -12.5.
    EXPECT_EQ(StepsUntilRoom(67, 200), 77);
}

// --- the talk scene -------------------------------------------------------------

TEST_F(ConversationScenes, TheTalkScenePlaysEightDialoguesAndHandsItsTrackToTheTransition)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 200, 180, kPlainSprite);
    Put(ObjectId::object_1606, 500, 180);
    gml::GMLInstance* scene = Put(ObjectId::objTalkScene, 320, 180);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0) << "frozen at its create";
    EXPECT_EQ(ViewX(), 0.0) << "centred on itself";
    UpdateStep();
    EXPECT_EQ(State(scene), 1.0);
    SetVar(Dialogue(), VariableId::saved_sprite, 1272);
    UpdateStep();
    EXPECT_GT(ViewX(), 0.0) << "toward object 1606";
    EXPECT_GT(TalkThrough(scene, 8, 100), 0);
    Set(VariableId::music_fade_on_exit, 0.0);
    EndDialogue();
    UpdateStep();
    EXPECT_EQ(Get(VariableId::fade_mode), 1.0);
    EXPECT_EQ(Get(VariableId::room_change_target), 300.0);
    EXPECT_EQ(Get(VariableId::music_fade_on_exit), 0.0) << "left as it was";
    EXPECT_EQ(Get(GlobalSlot::scene_room), 167.0);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_track)), "\\SaltmereJam.mp3");
    // 10.5 a step against 15: 4.5 a step down to -10.5.
    EXPECT_EQ(StepsUntilRoom(300, 100), 43);
}

// --- the boarding scene -----------------------------------------------------

class BoardingScene : public ConversationScenes {
protected:
    static constexpr double kX = 300, kY = 200;
    void SetUp() override
    {
        ConversationScenes::SetUp();
        if (HasFatalFailure()) return;
        scene_ = Put(ObjectId::objBoardingDepartureScene, kX, kY);
        gml::script::set(scene_, Builtin::sprite_index, kPlainSprite);
        gml::script::set(scene_, Builtin::mask_index, 3739);
    }
    gml::GMLInstance* scene_ = nullptr;
};

TEST_F(BoardingScene, StartsInsideNinetySixPixelsOnlyAndThenBoardsAndLeaves)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX + 96, kY, kPlainSprite);
    UpdateSteps(3);
    EXPECT_EQ(State(scene_), 0.0) << "exactly 96 pixels";
    MoveTo(player, kX + 95.5, kY);
    PutView(0, 0);
    UpdateStep();
    EXPECT_EQ(State(scene_), 1.0);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
    EXPECT_EQ(Var(player, VariableId::aim_direction), 180.0);
    EXPECT_NE(ViewX(), 0.0) << "the camera already follows in the step of the approach";
    EndDialogue();
    UpdateStep();
    EXPECT_EQ(State(scene_), 2.0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0);
    UpdateSteps(2);
    EXPECT_EQ(State(scene_), 2.0) << "not touching its sprite";
    EXPECT_EQ(gml::script::get(scene_, Builtin::mask_index), 3739.0) << "the mask put back";
    MoveTo(player, kX + 12, kY);
    UpdateStep();
    EXPECT_EQ(State(scene_), 3.0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
    EXPECT_EQ(gml::script::get(scene_, Builtin::mask_index), 3739.0);
    EXPECT_NEAR(X(player), kX + 11, 1e-3) << "the walk starts in the step of the contact";
    // 1 pixel a step into the scene, to within 4 pixels of its origin.
    EXPECT_EQ(StepUntil([player] { return gml::script::get(player, Builtin::visible) == 0.0; }, 100), 8);
    EXPECT_NEAR(X(player), kX + 4, 1e-3);
    Value room(kPlainRoom), next;
    gml::room_next(next.out(), room);
    EXPECT_EQ(Get(VariableId::room_change_target), next.Number());
    EXPECT_EQ(Get(VariableId::music_fade_on_exit), 1.0);
    EXPECT_EQ(Track(), "\\Tenement.mp3");
    EXPECT_NEAR(gml::script::get(scene_, Builtin::hspeed), 0.1, 1e-9);
    // 12 a step against 15: 3 a step down to -12.
    EXPECT_EQ(StepsUntilRoom(next.Number(), 100), 64);
    EXPECT_NEAR(gml::script::get(scene_, Builtin::hspeed), 4.0, 1e-9) << "it stops growing at 4";
}

TEST_F(BoardingScene, AnInvisiblePlayerLeavesAtOnce)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX + 50, kY, kPlainSprite);
    UpdateStep();
    EndDialogue();
    UpdateStep();
    gml::script::set(player, Builtin::visible, 0.0);
    MoveTo(player, kX + 12, kY);
    UpdateStep();
    EXPECT_EQ(X(player), kX + 12) << "never walks";
    EXPECT_EQ(Get(VariableId::fade_mode), 1.0);
}

// --- the walk-in dialogue scene ---------------------------------------------

TEST_F(ConversationScenes, TheWalkInSceneWalksThePlayerIntoTheBandAndPlaysFiveDialogues)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 380, 250, kPlainSprite);
    gml::GMLInstance* scene = Put(ObjectId::objWalkInDialogueScene, 384, 120);
    gml::GMLInstance* talker = Put(ObjectId::object_1434, 200, 100);
    Put(ObjectId::object_1434, 600, 100);
    UpdateStep();
    EXPECT_EQ(Y(player), 249.0);
    EXPECT_EQ(X(player), 381.0);
    EXPECT_EQ(Var(player, VariableId::aim_direction), 45.0);
    EXPECT_EQ(Var(player, VariableId::legs_dir), 90.0);
    UpdateSteps(2);
    EXPECT_EQ(X(player), 383.0);
    UpdateStep();
    EXPECT_EQ(X(player), 383.0) << "inside the band";
    EXPECT_EQ(Var(player, VariableId::aim_direction), 90.0);
    EXPECT_EQ(StepUntil([] { return Talking(); }, 20), 4);
    EXPECT_EQ(Y(player), 242.0);
    EXPECT_EQ(State(scene), 1.0);
    // The speaker of the group is the one at frame 1; with none at frame 1
    // the one seen last is kept.
    gml::script::set(talker, Builtin::image_index, 1);
    Set(VariableId::saved_sprite, 3889);
    PutView(0, 0);
    UpdateStep();
    EXPECT_EQ(Var(scene, VariableId::touching_door), gml::script::get(talker, Builtin::id));
    EXPECT_LT(ViewX(), 0.0) << "toward the speaker at x 200";
    gml::script::set(talker, Builtin::image_index, 0);
    UpdateStep();
    EXPECT_EQ(Var(scene, VariableId::touching_door), gml::script::get(talker, Builtin::id));
    EXPECT_GT(TalkThrough(scene, 5, 100), 0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
    EndDialogue();
    UpdateStep();
    EXPECT_EQ(State(scene), 6.0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0);
    UpdateSteps(250);
    EXPECT_LT(Var(scene, VariableId::music_level), 0.0) << "a hair below 0 after 200 steps";
    EXPECT_GT(Var(scene, VariableId::music_level), -1e-9);
    struct Case {
        double pauseReturn;
        const char* track;
    } cases[] = {{1, "before"}, {0, "\\Chasm.mp3"}};
    for (const Case& c : cases) {
        gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("before"));
        Set(GlobalSlot::pause_return, c.pauseReturn);
        Fire(scene, gml::kEventOther, gml::kOtherRoomEnd);
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), c.track);
    }
}

TEST_F(ConversationScenes, AWalkInPlayerAlreadyAtTheLineIsNeitherMovedNorFrozen)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 300, 200, kPlainSprite);
    gml::GMLInstance* scene = Put(ObjectId::objWalkInDialogueScene, 384, 120);
    UpdateStep();
    EXPECT_EQ(State(scene), 1.0);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(X(player), 300.0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0);
}

}  // namespace conversation_scenes_test

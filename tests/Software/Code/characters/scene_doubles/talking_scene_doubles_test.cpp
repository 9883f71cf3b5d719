// The talking doubles (2007, 2011, 2008) and the gunman scene's victim
// (2098): the one-line double's dialogue after 60 steps and 40-step rise
// into objPlayerGunDiscarder, stepped down out of a solid; the four-line
// double's leaving state 0 the step after its fourth dialogue and its pose
// by the controller's body_sprite; the ending double's 40 backward steps,
// cue and room change; and the gunman scene's turn, shot, hit and exit.
#include <gtest/gtest.h>

#include "SceneDoubleWorld.h"

namespace qwv2 {
// Plays four dialogue-driven scenes step by step and checks sprite, angle, position, state and
// globals at fixed steps. Both fixtures pass the same two registration tables to SceneDoubleWorld.
// A test puts its actors, runs steps with Frame or StepUntil, closes an open dialogue with
// EndDialogue and reads the results through Var, Sprite, Get and the globals. Closing a dialogue
// does not move a scene on by itself: the step that follows does, so EndDialogue has to come
// before the Frame whose effect is checked.
SubsystemTables cutscenes_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kTalkingSceneDoublesHomes[] = {&qwv2::cutscenes_registrations,
                                                                       &qwv2::static_props_shared_users_registrations};

class TalkingSceneDoubles : public SceneDoubleWorld {
protected:
    TalkingSceneDoubles() : SceneDoubleWorld(kTalkingSceneDoublesHomes) {}
};

// A slot without text gives an empty string, so a comparison fails with a readable mismatch
// instead of dereferencing null. The result is a copy, which later steps cannot change.
std::string GlobalText(GlobalSlot slot)
{
    const TxString* text = gml::value_text(gml::script::global(slot));
    return text != nullptr ? text->CStr() : std::string();
}

// The count of 61 is 60 waiting steps plus the step that opens the dialogue.
TEST_F(TalkingSceneDoubles, TheOneLineDoubleTalksAfter60StepsThenRisesIn40Steps)
{
    gml::GMLInstance* double_ = Put(ObjectId::objOneLineSceneDouble, 300, 200);
    SetSprite(double_, 3444);
    EXPECT_EQ(StepsUntilTalking(), 61);
    EXPECT_EQ(Sprite(double_), 3443);
    EXPECT_EQ(ImageSpeed(double_), 0.1);
    Frame(30);
    EXPECT_EQ(Var(double_, VariableId::state), 1) << "waits while the dialogue runs";
    EndDialogue();
    // This one step leaves state 1 and already runs state 2. The playback speed is 0, so the frame
    // of 0.15 comes from the double advancing its image index itself.
    Frame();
    EXPECT_EQ(Sprite(double_), 3445);
    EXPECT_EQ(ImageSpeed(double_), 0);
    EXPECT_NEAR(Index(double_), 0.15, 1e-9) << "state 2 acts in the step that reached it";
    // The rise needs 6 / 0.15 = 40 advances. The step above made the first, 39 more reach frame 6,
    // and the 40th step counted here replaces the double with the character.
    const int steps = StepUntil([&] { return !Alive(double_); }, 100);
    EXPECT_EQ(steps, 40) << "39 more rising steps to frame 6, then the hand-over";
    gml::GMLInstance* character = First(ObjectId::objPlayerGunDiscarder);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(X(character), 300);
    EXPECT_EQ(Y(character), 200);
}

// The new character is pushed down until it is free of the solid, but by no more than 16 pixels.
// From y 200, an overlap of 10 ends at 210, while the deeper wall stops the push at 216 with the
// character still inside it.
TEST_F(TalkingSceneDoubles, TheRisenCharacterStepsDownOutOfASolidAtMost16Pixels)
{
    struct Case {
        const char* what;
        double wallTop, expectedY;
    } cases[] = {
        {"a wall whose lower edge is 10 pixels into it: 10 down", 202, 210},
        {"a wall too deep to leave in 16 pixels: 16 down", 180, 216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wall is put 16 pixels above the row's value: 202 puts it at y 186 and 180 puts it at
        // y 164.
        gml::GMLInstance* wall = SolidWall(292, c.wallTop - 16);
        // Only the second row is below 190. Stretching that wall to four times its height makes it
        // reach further down than 16 pixels of pushing can clear.
        if (c.wallTop < 190) gml::script::set(wall, Builtin::image_yscale, 4.0);
        gml::GMLInstance* double_ = Put(ObjectId::objOneLineSceneDouble, 300, 200);
        // Frame 6 together with state 2 is the end of the rise, so the next step hands over
        // without the dialogue or the 40 steps.
        SetSprite(double_, 3445, 6);
        SetVar(double_, VariableId::state, 2);
        Frame();
        gml::GMLInstance* character = First(ObjectId::objPlayerGunDiscarder);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(Y(character), c.expectedY);
        // Character and wall both go before the next row; otherwise First could return the old
        // character, and the old wall could push the new one.
        gml::instance_destroy(character);
        gml::instance_destroy(wall);
        Frame();
    }
}

// The dialogue index counts the dialogues opened, and the state stays 0 even while the fourth
// runs. Only the step after the fourth has closed moves on.
TEST_F(TalkingSceneDoubles, TheFourLineDoubleLeavesStateZeroTheStepAfterItsFourthDialogue)
{
    // A room whose dialogues have no content, so that no speaker's portrait
    // replaces the body sprite the scene set.
    PlayIn(ToIndex(RoomId::room_51));
    Set(VariableId::body_sprite, 1671);
    gml::GMLInstance* double_ = Put(ObjectId::objFourLineSceneDouble, 300, 200);
    SetSprite(double_, 3445);
    // These 60 steps use up the wait without opening anything; the first Frame in the loop below
    // is the 61st and opens the first dialogue.
    Frame(60);
    EXPECT_EQ(Sprite(double_), 3445) << "its own sprite while it waits";
    EXPECT_EQ(ImageSpeed(double_), 0.1);
    for (int dialogue = 0; dialogue < 4; ++dialogue) {
        SCOPED_TRACE(dialogue);
        Frame();
        EXPECT_TRUE(Talking());
        EXPECT_EQ(Var(double_, VariableId::dialogue_index), dialogue + 1);
        EXPECT_EQ(Sprite(double_), 3443) << "body sprite 1671: the first pose";
        EXPECT_EQ(Var(double_, VariableId::state), 0);
        EndDialogue();
    }
    Set(VariableId::body_sprite, 0);
    // Two state changes happen in this single step, 0 to 1 and 1 to 2, because state 1 has no
    // dialogue of its own to wait for here.
    Frame();
    EXPECT_EQ(Sprite(double_), 3445) << "state 1 in the next step, then the rise at once with no dialogue";
    EXPECT_EQ(Var(double_, VariableId::state), 2);
}

TEST_F(TalkingSceneDoubles, TheTalkingPoseFollowsTheControllersBodySprite)
{
    struct Case {
        const char* what;
        double body, sprite, speed;
    } cases[] = {
        {"body sprite 1671", 1671, 3443, 0.1},
        {"any other body sprite", 1672, 3444, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(VariableId::body_sprite, c.body);
        gml::GMLInstance* double_ = Put(ObjectId::objFourLineSceneDouble, 300, 200);
        // A countdown of 0 skips the 60-step wait, so the next step opens the dialogue.
        SetVar(double_, VariableId::countdown, 0);
        Frame();  // the dialogue starts, its content naming room 50's speaker
        // Written a second time because opening the dialogue can replace the body sprite with the
        // speaker's. The pose checked below is chosen in the following step from this value.
        Set(VariableId::body_sprite, c.body);
        Frame();
        EXPECT_EQ(Sprite(double_), c.sprite);
        EXPECT_EQ(ImageSpeed(double_), c.speed);
        EndDialogue();
        gml::instance_destroy(double_);
        Frame();
    }
}

TEST_F(TalkingSceneDoubles, TheEndingDoubleRewinds40StepsTalksTwiceAndAsksForRoom290)
{
    gml::GMLInstance* spot = Put(ObjectId::objSceneUseSpot, 500, 200);
    // With its animation stopped, the use spot's frame changes only when something writes it, so
    // frames 0 and 1 below show whether the double did.
    gml::script::set(spot, Builtin::image_speed, 0.0);
    gml::GMLInstance* double_ = Put(ObjectId::objSceneEndingDouble, 456, 180);
    SetSprite(double_, 3445, 6);
    // Going back from frame 6 to 0 at 0.15 a step takes 6 / 0.15 = 40 steps, and the last of them
    // also enters state 1 and opens the first dialogue.
    const int rewinding = StepUntil([&] { return Var(double_, VariableId::state) == 1; }, 100);
    EXPECT_EQ(rewinding, 40) << "frames 6 to 0 at 0.15 a step";
    EXPECT_EQ(Sprite(double_), 3443);
    EXPECT_EQ(Index(double_), 0);
    EXPECT_TRUE(Talking()) << "dialogue 1 in the same step";
    EXPECT_EQ(Index(spot), 1) << "the use spot shows frame 1";
    // Puts the frame back to 0 so that another write of 1 during the open dialogue would show.
    gml::script::set(spot, Builtin::image_index, 0);
    Frame();
    EXPECT_EQ(Index(spot), 0) << "not while a dialogue runs";
    EndDialogue();
    Frame();
    // The index here is the number of the next dialogue, so it reads 3 once the second has opened.
    EXPECT_EQ(Var(double_, VariableId::dialogue_index), 3) << "dialogue 2";
    EXPECT_EQ(Get(VariableId::room_change_pending), 0);
    EndDialogue();
    Frame();
    EXPECT_EQ(Var(double_, VariableId::state), 2);
    // The controller, with its fade already out, carries the change out in
    // the same step's end step; what it was asked for stays.
    EXPECT_EQ(Get(VariableId::room_change_to_room), 1);
    EXPECT_EQ(Get(VariableId::target_room), 290);
    EXPECT_EQ(Get(VariableId::change_music_on_exit), 1);
    EXPECT_EQ(gml::script::global_number(GlobalSlot::next_scene_room), 290);
    EXPECT_EQ(GlobalText(GlobalSlot::next_scene_name), "RELEASE");
    EXPECT_EQ(GlobalText(GlobalSlot::next_scene_number), "20TH SCENE");
    const TxString* track = gml::value_text(gml::script::slot(controller_, VariableId::exit_track));
    ASSERT_NE(track, nullptr);
    // Only the end of the path is compared, so the folder in front of the file name may vary.
    EXPECT_TRUE(std::string(track->CStr()).ends_with("\\Intermezzo.mp3"));
    EXPECT_EQ(Index(spot), 1) << "also in the step that ends the scene";
}

// Places the gunman 100 pixels left of the victim and on the same row, which makes 0 the angle
// that faces it. Starting at angle 80 leaves sixteen turns of 5 degrees.
class GunmanScene : public SceneDoubleWorld {
protected:
    GunmanScene() : SceneDoubleWorld(kTalkingSceneDoublesHomes) {}
    void SetUp() override
    {
        SceneDoubleWorld::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would use a world that never started.
        if (HasFatalFailure()) return;
        CountSounds();
        gunman_ = Put(ObjectId::objSceneGunman2099, 200, 200);
        SetSprite(gunman_, 3567);
        gml::script::set(gunman_, Builtin::image_angle, 80);
        victim_ = Put(ObjectId::objGunmanSceneVictim, 300, 200);
    }
    // Through the opening lines and the turn, up to dialogue 2.
    void ToLastLine()
    {
        // 30 waiting steps and the one that opens the first line.
        Frame(31);
        EndDialogue();
        Frame();
        EndDialogue();
        // Stops with a dialogue still open, so a caller must close it before the victim's
        // animation can go on.
        StepUntil([&] { return Var(victim_, VariableId::state) == 2; }, 100);
    }
    gml::GMLInstance* gunman_ = nullptr;
    gml::GMLInstance* victim_ = nullptr;
};

// The step that enters state 1 already turns once, from 80 to 75. Fifteen more turns reach 0, and
// a sixteenth step finds the angles equal and opens the last dialogue.
TEST_F(GunmanScene, TwoLinesAfter30StepsThenTheGunmanTurnsFiveDegreesAStepUntilItFacesTheVictim)
{
    EXPECT_EQ(StepsUntilTalking(), 31);
    EndDialogue();
    Frame();
    EXPECT_EQ(Var(victim_, VariableId::dialogue_index), 2);
    EndDialogue();
    Frame();
    EXPECT_EQ(Var(victim_, VariableId::state), 1);
    EXPECT_EQ(Sprite(gunman_), 75) << "sprite 3567 becomes 75";
    EXPECT_EQ(Angle(gunman_), 75) << "turning from 80 toward 0";
    const int turning = StepUntil([&] { return Var(victim_, VariableId::state) == 2; }, 100);
    EXPECT_EQ(turning, 16) << "15 more turns, then the equality test holds";
    EXPECT_EQ(Angle(gunman_), 0);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Var(victim_, VariableId::dialogue_index), 2) << "not advanced after dialogue 2";
}

// The swap to sprite 75 applies to sprite 3567 alone; a gunman showing 2613 goes through the same
// steps unchanged.
TEST_F(GunmanScene, AGunmanInAnotherSpriteKeepsIt)
{
    SetSprite(gunman_, 2613);
    Frame(31);
    EndDialogue();
    Frame();
    EndDialogue();
    Frame();
    EXPECT_EQ(Sprite(gunman_), 2613);
}

TEST_F(GunmanScene, TheShotComesFromTheGunmanAndTheBulletKillsTheVictim)
{
    ToLastLine();
    EndDialogue();
    // 14 / 0.15 is 93.3, so frame 14 is reached in the 94th step and the shot follows in the 95th.
    const int animating = StepUntil([&] { return Var(victim_, VariableId::state) == 3; }, 200);
    EXPECT_EQ(animating, 95) << "94 steps to frame 14 at 0.15 a step, the shot in the next";
    EXPECT_EQ(HeardCount(69), 1);
    EXPECT_GT(gml::script::global_number(GlobalSlot::screen_shake), 1.5) << "2, as the controller lets it fade";
    EXPECT_EQ(Var(gunman_, VariableId::glow_size), 12);
    gml::GMLInstance* bullet = First(ObjectId::objEnemyBullet);
    ASSERT_NE(bullet, nullptr);
    EXPECT_NEAR(X(bullet), 220, 1e-9) << "20 pixels from the gunman along its angle";
    const double direction = gml::script::get(bullet, Builtin::direction);
    // Directions run from 0 to 360, so a shot slightly below the axis reads as, say, 358.
    // Subtracting 360 turns that into -2, which the range check can compare.
    const double spread = direction > 180 ? direction - 360 : direction;
    EXPECT_GE(spread, -3) << "the gunman's angle 0, give or take 3 degrees";
    EXPECT_LT(spread, 3);
    EXPECT_EQ(gml::script::get(bullet, Builtin::speed), 16);
    EXPECT_EQ(Angle(bullet), direction);
    gml::GMLInstance* shell = First(ObjectId::objShellCasing);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(Sprite(shell), 309);
    EXPECT_NEAR(X(shell), 200 + 16 * std::cos(-4 * M_PI / 180), 1e-2) << "at the gunman's angle - 4";
    EXPECT_EQ(Var(victim_, VariableId::countdown), 99) << "100, and one counted in the same step";

    // Moves the bullet onto the victim's x so that the collision comes in the next step instead of
    // after its flight.
    gml::script::set(bullet, Builtin::x, 300);
    Frame();
    EXPECT_EQ(Index(victim_), 15);
    // A positive horizontal speed sends the victim to the right, away from the gunman, and the
    // friction of 0.1 slows it down.
    EXPECT_EQ(Slot(victim_, gml::kVarHSpeed), 1);
    EXPECT_EQ(Slot(victim_, gml::kVarFriction), 0.1);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0);
}

TEST_F(GunmanScene, TheExitIsAskedForOnceAndTheTransitionHeld13EveryStep)
{
    // Starts in the closing state with two steps left on the countdown: two steps bring it to 0
    // without a request, and the third asks for the room change.
    SetVar(victim_, VariableId::state, 3);
    SetVar(victim_, VariableId::countdown, 2);
    Set(VariableId::transition_timer, 50);
    Frame(2);
    EXPECT_EQ(Get(VariableId::room_change_pending), 0);
    Frame();
    EXPECT_EQ(Get(VariableId::room_change_pending), 1);
    EXPECT_EQ(Get(VariableId::room_change_to_room), 1);
    EXPECT_EQ(Get(VariableId::target_room), 182);
    EXPECT_EQ(Get(VariableId::change_music_on_exit), 0);
    // The room change itself aims at 182, while 299 is stored separately as the room of the next
    // scene. The two values are not interchangeable.
    EXPECT_EQ(gml::script::global_number(GlobalSlot::next_scene_room), 299);
    EXPECT_TRUE(GlobalText(GlobalSlot::next_scene_track).ends_with("\\CalmBreathing.mp3"));
    const double held = Get(VariableId::transition_timer);
    // Overwrites the requested room as a marker: a second request in the next step would put 182
    // back.
    Set(VariableId::target_room, 5);
    Frame();
    EXPECT_EQ(Get(VariableId::target_room), 5) << "asked for once";
    // Both changes fall within one step, so the timer drops by a net 2 whatever its value was
    // before.
    EXPECT_EQ(Get(VariableId::transition_timer) - held, 13 - 15) << "13 added, 15 taken by the controller";
}

}  // namespace
}  // namespace playerobjectstest

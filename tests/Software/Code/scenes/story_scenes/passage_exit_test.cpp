// The passage exit through the real update phases with the level
// controller's end step: strict bounds, the kick reaching 4 pixels and the
// passage 8, the cover launched once straight away from the player, the
// take-over with its turn, shuffle and entering frames, the request
// repeated until the controller changes to the next room with its track,
// the arrival at the next room's start and the coming out, and no player
// being no fault.
#include <gtest/gtest.h>

#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "tests/support/SceneRoom.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace passage_exit_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kPassageSubsystems[] = {&qwv2::story_scenes_registrations};

constexpr double kPassageX = 200;
constexpr double kPassageY = 200;
// The roller's walk pose, and its passage sprites.
constexpr double kRollerPose = 326;
constexpr double kRollerKick = 2211;
constexpr double kRollerEntering = 2177;
constexpr double kRollerComingOut = 2178;

class PassageExit : public SceneRoom {
protected:
    PassageExit() : SceneRoom(kPassageSubsystems) {}

    void SetUp() override
    {
        SceneRoom::SetUp();
        if (HasFatalFailure()) return;
        passage_ = Put(ObjectId::objPassageExit, kPassageX, kPassageY);
    }
    gml::GMLInstance* Roller(double x, double y = kPassageY)
    {
        return PutPlayer(ObjectId::objPlayableB, x, y, kRollerPose);
    }
    double State() { return Var(passage_, VariableId::scene_state); }
    static double Frame(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
    static double Persistent(gml::GMLInstance* i) { return gml::value_number(i->Slot(gml::kVarPersistent)); }
    void StepPassage() { Fire(passage_, gml::kEventStep, gml::kStepNormal); }

    gml::GMLInstance* passage_ = nullptr;
};

// Neither way in starts with an enemy or a downed enemy in the room, nor
// for a player outside the strict band of 4 pixels or beyond the reach.
TEST_F(PassageExit, ThePassageTakesOnlyAReadyPlayerOfAClearRoom)
{
    struct Case {
        const char* what;
        double x, y;
        ObjectId enemy;  // objPassageExit: none
        bool taken;
    } cases[] = {
        {"ready", kPassageX + 16, kPassageY, ObjectId::objPassageExit, true},
        {"4 above", kPassageX + 16, kPassageY - 4, ObjectId::objPassageExit, false},
        {"4 below", kPassageX + 16, kPassageY + 4, ObjectId::objPassageExit, false},
        {"3.5 below", kPassageX + 16, kPassageY + 3.5, ObjectId::objPassageExit, true},
        {"beyond the 8 pixels", kPassageX + 24, kPassageY, ObjectId::objPassageExit, false},
        {"an enemy left", kPassageX + 16, kPassageY, ObjectId::objEnemyParent, false},
        {"a downed enemy left", kPassageX + 16, kPassageY, ObjectId::objEnemyDowned, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetVar(passage_, VariableId::scene_state, 0);
        if (c.enemy != ObjectId::objPassageExit) Put(c.enemy, 600, 300);
        gml::GMLInstance* player = Roller(c.x, c.y);
        SetVar(player, VariableId::wave, 90);
        StepPassage();
        EXPECT_EQ(State(), c.taken ? 1.0 : 0.0);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.taken ? 0.0 : 1.0);
        for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objPlayableB})
            DestroyAll(kind);
    }
}

// The kick reaches 4 pixels to the right of the passage, the passage 8: a
// player 22 pixels to the right is beyond the kick, but taken by the
// passage proper once the cover is gone.
TEST_F(PassageExit, TheKickReachesFourPixelsLessThanThePassage)
{
    gml::GMLInstance* cover = Put(ObjectId::objPassageCover, kPassageX - 40, kPassageY);
    gml::GMLInstance* player = Roller(kPassageX + 22);
    SetVar(player, VariableId::wave, 90);
    StepPassage();
    EXPECT_EQ(Var(cover, VariableId::scene_state), 0.0) << "out of the kick's reach";
    EXPECT_EQ(State(), 0.0) << "an unkicked cover keeps the passage shut";
    SetVar(cover, VariableId::scene_state, 2);
    StepPassage();
    EXPECT_EQ(State(), 1.0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
}

// Wherever a player stands when the kick starts, it ends taken over by the
// passage or with control and aim back: the kick reaches 4 pixels further
// left than the passage proper, and a player in that band must not stand
// frozen.
TEST_F(PassageExit, NoPlayerIsLeftFrozenByTheKick)
{
    constexpr int kSteps = 200;
    for (double offset = -14; offset <= 18; offset += 2) {
        SCOPED_TRACE(offset);
        SetVar(passage_, VariableId::scene_state, 0);
        gml::GMLInstance* cover = Put(ObjectId::objPassageCover, kPassageX - 40, kPassageY - 30);
        gml::GMLInstance* player = Roller(kPassageX + offset);
        SetVar(player, VariableId::wave, 90);
        bool kicked = false;
        for (int step = 0; step < kSteps && State() == 0.0; ++step) {
            StepPassage();
            kicked = kicked || Var(cover, VariableId::scene_state) != 0.0;
        }
        const bool free =
            Var(player, VariableId::control_enabled) == 1.0 && Var(player, VariableId::aim_enabled) == 1.0;
        EXPECT_TRUE(State() != 0.0 || free) << (kicked ? "kicked, then" : "never kicked, yet") << " left frozen";
        DestroyAll(ObjectId::objPassageCover);
        DestroyAll(ObjectId::objPlayableB);
    }
}

TEST_F(PassageExit, TheKickLaunchesTheCoverOnceAwayFromThePlayer)
{
    gml::GMLInstance* cover = Put(ObjectId::objPassageCover, kPassageX - 10, kPassageY - 30);
    gml::GMLInstance* player = Roller(kPassageX + 18);
    StepPassage();
    EXPECT_EQ(Var(cover, VariableId::scene_state), 1.0);
    EXPECT_EQ(Sprite(player), kRollerKick);
    EXPECT_EQ(Var(player, VariableId::wave), 180.0);
    EXPECT_EQ(Var(passage_, VariableId::portrait_sprite), kRollerPose);
    EXPECT_DOUBLE_EQ(Frame(player), 0.2) << "the kick plays in the step it starts";
    int launches = 0;
    for (int step = 2; step <= 60 && Var(cover, VariableId::scene_state) == 1.0; ++step) {
        const double before = gml::script::get(cover, Builtin::speed);
        StepPassage();
        if (gml::script::get(cover, Builtin::speed) != before) {
            ++launches;
            EXPECT_GT(Frame(player), 4.0);
            EXPECT_LT(Frame(player) - 0.2, 4.0 + 1e-9) << "the first step past frame 4";
            EXPECT_EQ(gml::script::get(cover, Builtin::speed), 2.5);
            EXPECT_NEAR(gml::script::get(cover, Builtin::direction),
                        gml::point_direction(X(player), Y(player), X(cover), Y(cover)), 1e-9);
            // Stopped by hand, it is not launched again while its friction
            // holds.
            gml::script::set(cover, Builtin::speed, 0.0);
        }
    }
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(Var(cover, VariableId::scene_state), 2.0);
    EXPECT_EQ(Sprite(player), kRollerPose) << "its own sprite back";
    EXPECT_EQ(Frame(player), 0.0);
    EXPECT_EQ(State(), 0.0) << "the kick is all the step does";
}

TEST_F(PassageExit, ACharacterWithoutAKickShowsNoKickSprite)
{
    Put(ObjectId::objPassageCover, kPassageX - 40, kPassageY);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kPassageX + 18, kPassageY, 12);
    StepPassage();
    EXPECT_EQ(Sprite(player), 0.0);
}

// The take-over, turn and entering through to the controller's change to
// the next room; then the next room's start and the coming out.
TEST_F(PassageExit, ThePlayerGoesThroughToTheNextRoomAndComesOut)
{
    gml::GMLInstance* player = Roller(kPassageX + 16);
    SetVar(player, VariableId::wave, 30);
    UpdateStep();
    EXPECT_EQ(State(), 1.0);
    EXPECT_EQ(Var(player, VariableId::wave), 20.0) << "turned by 10 in the step it is taken";
    EXPECT_EQ(X(player), kPassageX + 15) << "and shuffled in by 1";
    UpdateStep();
    UpdateStep();
    EXPECT_EQ(Var(player, VariableId::wave), 0.0);
    EXPECT_EQ(State(), 2.0);
    EXPECT_EQ(Sprite(player), kRollerEntering);
    EXPECT_EQ(Frame(player), 0.25) << "the entering plays in the step it starts";
    EXPECT_EQ(X(player), kPassageX + 12);
    int steps = 3;
    while (Frame(player) < 7.0 && steps < 100) {
        UpdateStep();
        ++steps;
    }
    EXPECT_EQ(steps, 3 + 27) << "7 frames at 0.25";
    EXPECT_EQ(Get(VariableId::fade_mode), 0.0) << "no request before the last frame";
    Value here(kPlainRoom), next;
    gml::room_next(next.out(), here.get());
    const int change = StepsUntilRoom(next.Number(), 40);
    EXPECT_EQ(change, 13) << "asked from the next step on, 180 less 15 a step";
    EXPECT_EQ(Get(VariableId::room_change_direct), 1.0);
    EXPECT_EQ(Get(VariableId::music_fade_on_exit), 1.0);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Zadezave.mp3");
    EXPECT_EQ(Persistent(player), 1.0);
    EXPECT_EQ(Var(player, VariableId::room_shift_x), 300.0);
    EXPECT_EQ(Var(player, VariableId::room_shift_y), 632.0);
    EXPECT_EQ(X(player), kPassageX + 8) << "shuffled in to 8 pixels and no further";

    // The next room starts: the player beside the passage, coming out.
    MoveTo(player, kPassageX + 308, kPassageY + 632);
    Enter(kPlainRoom);
    Fire(passage_, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(State(), 3.0);
    EXPECT_EQ(Sprite(player), kRollerComingOut);
    EXPECT_EQ(X(player), kPassageX + 8);
    EXPECT_EQ(Y(player), kPassageY);
    EXPECT_EQ(gml::script::get(passage_, Builtin::solid), 0.0);
    SetVar(player, VariableId::control_enabled, 1);
    Fire(passage_, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0) << "only a passage in state 2 acts";
    Set(VariableId::fade_mode, 0.0);
    gml::script::set(player, Builtin::image_index, 0.0);
    int pushed = 0;
    for (int step = 0; step < 40 && State() == 3.0; ++step) {
        const double before = X(player);
        StepPassage();
        if (X(player) == before + 1) ++pushed;
    }
    EXPECT_EQ(State(), 4.0);
    EXPECT_EQ(pushed, 8) << "pushed right until clear of the passage";
    EXPECT_EQ(Sprite(player), kRollerPose);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0);
    EXPECT_EQ(Var(player, VariableId::aim_enabled), 1.0);
}

// A player already facing right switches to its entering sprite in the step
// it is taken and plays its first quarter frame; a character without
// passage sprites keeps its own.
TEST_F(PassageExit, APlayerFacingRightEntersAtOnceAndOthersKeepTheirSprite)
{
    struct Case {
        const char* what;
        ObjectId character;
        double sprite, entering;
    } cases[] = {
        {"the roller", ObjectId::objPlayableB, kRollerPose, kRollerEntering},
        {"a character without passage sprites", ObjectId::objPlayerWithUseKey, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetVar(passage_, VariableId::scene_state, 0);
        gml::GMLInstance* player = PutPlayer(c.character, kPassageX + 8, kPassageY, c.sprite);
        SetVar(player, VariableId::wave, 0);
        StepPassage();
        EXPECT_EQ(State(), 2.0);
        EXPECT_EQ(Sprite(player), c.entering);
        EXPECT_EQ(Frame(player), 0.25);
        EXPECT_EQ(X(player), kPassageX + 8) << "already at 8 pixels: not moved";
        DestroyAll(c.character);
    }
}

TEST_F(PassageExit, NoPlayerIsNoFault)
{
    SetVar(passage_, VariableId::scene_state, 2);
    Fire(passage_, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(State(), 2.0);
    for (int state : {0, 1, 2, 3}) {
        SetVar(passage_, VariableId::scene_state, state);
        StepPassage();
        EXPECT_EQ(State(), state);
    }
    Draw(passage_);
}

}  // namespace passage_exit_test

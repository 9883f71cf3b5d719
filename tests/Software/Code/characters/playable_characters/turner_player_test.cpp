// Object 763 and sharp_turn_step: swings of 40 and 41 degrees and across 0,
// the turn's 30-step hold and its wind back to sprite 1242, a new swing
// restarting it, the facing left untracked outside the turnable poses, and
// the two scripted poses that hand control back.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/characters/player_behaviour/SharpTurn.h"

namespace qwv2 {
SubsystemTables animated_props_shared_users_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

constexpr double kTurnSprite = 1340;
constexpr double kTurnRest = 1242;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kTurnerPlayerHomes[] = {&qwv2::animated_props_shared_users_registrations};

class TurnerPlayer : public CharacterWorld {
protected:
    TurnerPlayer() : CharacterWorld(kTurnerPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        turner_ = Put(ObjectId::objPlayerTurner, 200, 100);
        SetSprite(turner_, kTurnRest);
        SetVar(turner_, VariableId::has_control, 0);
    }
    // The facing of the previous step, then this step's.
    void Swing(double from, double to)
    {
        SetVar(turner_, VariableId::last_face_direction, from);
        SetVar(turner_, VariableId::face_direction, to);
        Frame();
    }
    // Steps of 0.2 from frame 0 until the frame is at least the given one.
    static int32_t StepsToReach(double frame)
    {
        int32_t steps = 0;
        for (double f = 0; f < frame; f += 0.2) ++steps;
        return steps;
    }
    gml::GMLInstance* turner_ = nullptr;
};

TEST_F(TurnerPlayer, ASwingOfMoreThanFortyDegreesStartsTheTurn)
{
    EXPECT_EQ(Var(turner_, VariableId::last_face_direction), 0) << "reset at create";
    struct Case {
        const char* what;
        double from, to;
        bool turns;
        double mirror;
    } cases[] = {
        {"40 degrees counter-clockwise", 100, 140, false, 1},
        {"41 degrees counter-clockwise", 100, 141, true, -1},
        {"41 degrees clockwise", 141, 100, true, 1},
        {"350 to 10 is +20", 350, 10, false, 1},
        {"350 to 20 is +30", 350, 20, false, 1},
        {"10 to 300 is -70", 10, 300, true, 1},
        {"300 to 10 is +70", 300, 10, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSprite(turner_, kTurnRest);
        SetVar(turner_, VariableId::mirror_sign, 1);
        Swing(c.from, c.to);
        EXPECT_EQ(Sprite(turner_) == kTurnSprite, c.turns);
        EXPECT_EQ(Var(turner_, VariableId::mirror_sign), c.mirror);
        if (c.turns) {
            EXPECT_EQ(Index(turner_), 11.75);
            EXPECT_EQ(Var(turner_, VariableId::turn_timer), 30);
        }
        EXPECT_EQ(Var(turner_, VariableId::last_face_direction), c.to);
    }
}

TEST_F(TurnerPlayer, TheTurnHoldsThirtyStepsAndWindsBackToTheRestPose)
{
    Swing(0, 90);
    ASSERT_EQ(Sprite(turner_), kTurnSprite);
    Frame(30);
    EXPECT_EQ(Index(turner_), 11.75) << "held";
    EXPECT_EQ(Var(turner_, VariableId::turn_timer), 0);
    Frame(39);
    EXPECT_DOUBLE_EQ(Index(turner_), 2.0);
    EXPECT_EQ(Sprite(turner_), kTurnSprite);
    Frame();
    EXPECT_EQ(Sprite(turner_), kTurnRest);
    EXPECT_EQ(Index(turner_), 0);

    // A new swing during a turn starts it over.
    Swing(90, 180);
    Frame(10);
    SetVar(turner_, VariableId::face_direction, 100);
    Frame();
    EXPECT_EQ(Index(turner_), 11.75);
    EXPECT_EQ(Var(turner_, VariableId::turn_timer), 30);

    // Set from elsewhere at frame 0: the frame rises by 0.1 to 1.9, then rests.
    SetSprite(turner_, kTurnSprite, 0);
    SetVar(turner_, VariableId::turn_timer, 0);
    Frame(19);
    EXPECT_NEAR(Index(turner_), 1.9, 1e-9);
    EXPECT_EQ(Sprite(turner_), kTurnSprite);
    Frame();
    EXPECT_EQ(Sprite(turner_), kTurnRest);
}

TEST_F(TurnerPlayer, OutsideTheTurnablePosesTheFacingIsNotTracked)
{
    SetVar(turner_, VariableId::face_direction, 10);
    Frame();
    SetSprite(turner_, kTurnRest + 1);
    SetVar(turner_, VariableId::face_direction, 200);
    Frame();
    EXPECT_EQ(Var(turner_, VariableId::last_face_direction), 10);
    SetSprite(turner_, kTurnRest);
    Frame();
    EXPECT_EQ(Sprite(turner_), kTurnSprite) << "the first step back compares with the old facing";
    Value sprite(kTurnRest), answer;
    sprite_is_turning(answer.out(), turner_, turner_, sprite);
    EXPECT_EQ(answer.Number(), 0);
}

TEST_F(TurnerPlayer, TheScriptedPosesEndInTheGivenBackPoseWithControl)
{
    // Pose 3350: sound 135 once at frame 8, the end at frame 15, a step aside.
    gml::GMLInstance* prop = Put(ObjectId::objTurnerPoseProp, 300, 100);
    gml::script::set(prop, Builtin::visible, 0);
    gml::script::set(prop, Builtin::image_speed, 0);
    SetSprite(turner_, 3350);
    Frame(StepsToReach(8) - 1);
    EXPECT_TRUE(sounds_.TakeHeard().empty());
    Frame();
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{ToIndex(SoundId::sound_135)});
    Frame(StepsToReach(15) - StepsToReach(8));
    EXPECT_EQ(Sprite(turner_), 3350) << "the step that finds frame 15 ends the pose";
    EXPECT_TRUE(sounds_.TakeHeard().empty()) << "once per pass";
    Frame();
    EXPECT_EQ(Sprite(turner_), 1243);
    EXPECT_EQ(Index(turner_), 0);
    EXPECT_EQ(X(turner_), 210);
    EXPECT_EQ(Var(turner_, VariableId::has_control), 1);
    EXPECT_EQ(gml::script::get(prop, Builtin::image_index), 1);
    EXPECT_EQ(gml::script::get(prop, Builtin::visible), 1);

    // Without the prop the pose ends all the same.
    DestroyAll(ObjectId::objTurnerPoseProp);
    SetSprite(turner_, 3350, 15);
    Frame();
    EXPECT_EQ(Sprite(turner_), 1243);

    // Pose 3349 rests at frame 0 outside room 228; in room 228 it ends.
    SetSprite(turner_, 3349);
    SetVar(turner_, VariableId::has_control, 0);
    Frame(5);
    EXPECT_EQ(Sprite(turner_), 3349);
    EXPECT_EQ(Index(turner_), 0);
    PlayIn(228);
    Frame();
    EXPECT_EQ(Sprite(turner_), 1243);
    EXPECT_EQ(Var(turner_, VariableId::has_control), 1);
}

}  // namespace
}  // namespace playerobjectstest

// The pieces the story characters share, with the real dialogue controller:
// the strict trigger rectangles of the talkers (a player on a bound is
// outside; the gate keeper's band has no left limit); the camera offset that
// flips with view_turn_mode (the director 24 px right or left of its
// speaker); the frames an animation passes (inclusive and strict); the
// runner that starts the next dialogue on the first step without a
// controller, and skips a number the room's content lacks, naming it once on
// standard error.
#include <cmath>
#include <string>

#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables story_talkers_registrations();
}  // namespace qwv2

namespace conversation_runner_test {

using namespace talkworld;
using qwv2::characters::kNoLimit;
using qwv2::characters::StrictRect;

// ---- Strict rectangles --------------------------------------------------------

struct BoundCase {
    const char* name;
    ObjectId talker;
    double talkerX, talkerY;
    double playerX, playerY;
    bool starts;
};

// Each talker's rectangle, from the inside and on each bound.
constexpr BoundCase kBounds[] = {
    {"trigger inside", ObjectId::objSceneConversationTrigger, 0, 0, 430, 80, true},
    {"trigger on x 380", ObjectId::objSceneConversationTrigger, 0, 0, 380, 80, false},
    {"trigger on x 480", ObjectId::objSceneConversationTrigger, 0, 0, 480, 80, false},
    {"trigger on y 42", ObjectId::objSceneConversationTrigger, 0, 0, 430, 42, false},
    {"trigger on y 130", ObjectId::objSceneConversationTrigger, 0, 0, 430, 130, false},
    {"spot inside", ObjectId::objSpotDialogueCharacter, 208, 260, 208, 305, true},
    {"spot on y 300", ObjectId::objSpotDialogueCharacter, 208, 260, 208, 300, false},
    {"spot on y 310", ObjectId::objSpotDialogueCharacter, 208, 260, 208, 310, false},
    {"spot on x 192", ObjectId::objSpotDialogueCharacter, 208, 260, 192, 305, false},
    {"spot on x 224", ObjectId::objSpotDialogueCharacter, 208, 260, 224, 305, false},
    {"marked inside", ObjectId::objMarkedSceneTalker, 318, 120, 318, 160, true},
    {"marked on x 300", ObjectId::objMarkedSceneTalker, 318, 120, 300, 160, false},
    {"marked on x 336", ObjectId::objMarkedSceneTalker, 318, 120, 336, 160, false},
    {"marked on y 144", ObjectId::objMarkedSceneTalker, 318, 120, 318, 144, false},
    {"marked on y 184", ObjectId::objMarkedSceneTalker, 318, 120, 318, 184, false},
    {"crowd inside", ObjectId::objCrowdDispersalTalker, 400, 440, 400, 489, true},
    {"crowd on y 488", ObjectId::objCrowdDispersalTalker, 400, 440, 400, 488, false},
    {"crowd on x 360", ObjectId::objCrowdDispersalTalker, 400, 440, 360, 500, false},
    {"crowd on x 440", ObjectId::objCrowdDispersalTalker, 400, 440, 440, 500, false},
    {"gate band far to the left", ObjectId::objGateKeeperTalker, 600, 200, -5000, 200, true},
    {"gate band on x + 64", ObjectId::objGateKeeperTalker, 600, 200, 664, 200, false},
    {"gate band on y - 16", ObjectId::objGateKeeperTalker, 600, 200, 300, 184, false},
    {"gate band on y + 16", ObjectId::objGateKeeperTalker, 600, 200, 300, 216, false},
};

constexpr qwv2::SubsystemTablesFunction kRunnerHomes[] = {&qwv2::story_talkers_registrations};

class Runner : public TalkWorld {
protected:
    Runner() : TalkWorld(kRunnerHomes) {}
};

TEST_F(Runner, APlayerOnABoundStaysOutsideEveryTalkersRectangle)
{
    EnterWithDialogues(13);
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(c.name);
        Put(c.talker, c.talkerX, c.talkerY);
        gml::GMLInstance* player = Player(c.playerX, c.playerY);
        Tick(false);
        EXPECT_EQ(Talking(), c.starts);
        EXPECT_EQ(Control(player), c.starts ? 0.0 : 1.0) << "held only when the talk starts";
        DestroyAll(ObjectId::objDialogueController);
        DestroyAll(c.talker);
        DestroyAll(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(Runner, AnOpenSideReachesAsFarAsTheRoomGoes)
{
    constexpr StrictRect kBand{.right = 64, .top = -16, .bottom = 16};
    EXPECT_TRUE(qwv2::characters::strictly_inside(kBand, -kNoLimit / 2, 0));
    EXPECT_FALSE(qwv2::characters::strictly_inside(kBand, 64, 0));
    EXPECT_FALSE(qwv2::characters::strictly_inside(kBand, 0, 16));
}

// ---- Offsets and frames ---------------------------------------------------------

TEST_F(Runner, TheSidewaysOffsetFlipsWhileTheViewIsTurned)
{
    struct Case {
        double mode, offset, expected;
    };
    constexpr Case kCases[] = {{0, 24, 24}, {1, 24, -24}, {0, 48, 48}, {1, 48, -48}, {1, -32, 32}};
    for (const Case& c : kCases) {
        Set(GlobalSlot::view_turn_mode, c.mode);
        EXPECT_EQ(qwv2::characters::turned_offset(c.offset), c.expected) << c.mode << " " << c.offset;
    }
}

TEST_F(Runner, AFrameIsPassedOnceOnTheStepThatCrossesIt)
{
    // Frames 3, 9, 13 and 20 at 0.2 a step: each passed in exactly one step.
    for (double frame : {3.0, 9.0, 13.0, 20.0}) {
        int passed = 0;
        double now = 0;
        for (int step = 0; step < 120; ++step) {
            now += 0.2;
            passed += qwv2::characters::passed_frame(now, 0.2, frame) ? 1 : 0;
        }
        EXPECT_EQ(passed, 1) << frame;
    }
    // Strict: landing exactly on the frame does not count, crossing it does.
    EXPECT_FALSE(qwv2::characters::passed_frame(2.0, 0.2, 2.0, true));
    EXPECT_TRUE(qwv2::characters::passed_frame(2.0000001, 0.2, 2.0, true));
    EXPECT_TRUE(qwv2::characters::passed_frame(2.0, 0.2, 2.0, false));
}

// ---- The runner ------------------------------------------------------------------

TEST_F(Runner, TheNextDialogueStartsOnTheFirstStepWithoutAController)
{
    EnterWithDialogues(9);
    gml::GMLInstance* spot = Put(ObjectId::objSpotDialogueCharacter, 208, 260);
    Player(208, 305);
    Tick(false);
    ASSERT_TRUE(Talking());
    EXPECT_EQ(State(spot), 1.0);
    const double first = DialogueId();
    // Read through the first dialogue: in the step its controller is gone
    // the next one is up.
    EXPECT_GT(AnswerUntil([&] { return DialogueId() != first; }, 2000), 0);
    EXPECT_TRUE(Talking()) << "no step without a dialogue between two";
    EXPECT_EQ(State(spot), 2.0);
}

TEST_F(Runner, ANumberTheContentLacksIsSkippedAndNamedOnce)
{
    const int32_t room = RoomWithoutDialogues();
    ASSERT_GE(room, 0);
    Enter(room);
    const int before = qwv2::characters::missing_dialogues_reported();
    gml::GMLInstance* host = Put(ObjectId::objSceneConversationHost, 200, 200);
    gml::GMLInstance* player = Player(300, 200);
    testing::internal::CaptureStderr();
    Ticks(40);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Talking()) << "no controller for a missing number";
    EXPECT_EQ(Var(host, VariableId::dialogue_counter), 11.0) << "the runner went on past every number";
    EXPECT_EQ(Control(player), 1.0);
    EXPECT_EQ(qwv2::characters::missing_dialogues_reported() - before, 10);
    EXPECT_NE(said.find("has no dialogue 0;"), std::string::npos) << said;
    EXPECT_NE(said.find("has no dialogue 9;"), std::string::npos) << said;
    // A second host in the same room names nothing again.
    DestroyAll(ObjectId::objSceneConversationHost);
    Put(ObjectId::objSceneConversationHost, 200, 200);
    testing::internal::CaptureStderr();
    Ticks(40);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace conversation_runner_test

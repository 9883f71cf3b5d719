// The conversation hosts and directors with the real dialogue controller:
// the host's pause, its ten dialogues and control handed back once (the
// counter 10, then 11); a location title card on screen delaying the first
// dialogue; the camera moving only while a dialogue runs and coming to rest
// 96 px right of the host's centred framing for cue 450 (left with the view
// turned); the director's speaker 24 px aside, flipped; the opening
// talker's 48 px settle; the room-opening director's pose 6, 5.85, ... and
// its 200-step fade (201 tolerated).
#include <cmath>
#include <vector>

#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables story_directors_registrations();
SubsystemTables story_talkers_registrations();
}  // namespace qwv2

namespace conversation_hosts_test {

using namespace talkworld;

constexpr qwv2::SubsystemTablesFunction kHostsHomes[] = {&qwv2::story_directors_registrations,
                                                         &qwv2::story_talkers_registrations};

class Hosts : public TalkWorld {
protected:
    Hosts() : TalkWorld(kHostsHomes) {}
};

TEST_F(Hosts, TheHostHandsControlBackOnceAfterItsTenthDialogue)
{
    EnterWithDialogues(10);
    gml::GMLInstance* host = Put(ObjectId::objSceneConversationHost, 200, 200);
    gml::GMLInstance* player = Player(300, 200);
    std::vector<double> counters;
    ASSERT_GT(AnswerUntil(
                  [&] {
                      const double c = Var(host, VariableId::dialogue_counter);
                      if (counters.empty() || counters.back() != c) counters.push_back(c);
                      return c == 11;
                  },
                  20000),
              0);
    EXPECT_EQ(counters, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(dialogues_, 10);
    EXPECT_EQ(Control(player), 1.0);
    // Once: a control taken again later is left alone.
    SetVar(player, VariableId::control_enabled, 0);
    Ticks(5);
    EXPECT_EQ(Control(player), 0.0);
    EXPECT_EQ(Var(host, VariableId::dialogue_counter), 11.0);
}

TEST_F(Hosts, ALocationTitleCardOnScreenDelaysTheFirstDialogue)
{
    EnterWithDialogues(10);
    gml::GMLInstance* card = Put(ObjectId::objLocationTitleCard, 0, 0);
    gml::GMLInstance* host = Put(ObjectId::objSceneConversationHost, 200, 200);
    Player(300, 200);
    Ticks(45);
    EXPECT_FALSE(Talking()) << "past the 30-step pause, the card still up";
    EXPECT_EQ(Var(host, VariableId::dialogue_counter), 0.0);
    gml::instance_destroy(card);
    Flush();
    Tick(false);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Var(host, VariableId::dialogue_counter), 1.0);
}

TEST_F(Hosts, TheHostsCameraMovesOnlyWhileADialogueRunsAndRestsByTheCue)
{
    struct Case {
        double mode;
        double restX;  // the view's left edge at rest
    };
    // Framing centred on the host at x 400: left = 400 - 320 = 80; cue 450
    // shifts it 96 px right, or 96 px left with the view turned.
    constexpr Case kCases[] = {{0, 80 + 96}, {1, 80 - 96}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        EnterWithDialogues(10);
        Set(GlobalSlot::view_turn_mode, c.mode);
        gml::GMLInstance* host = Put(ObjectId::objSceneConversationHost, 400, 300);
        Player(500, 300);
        Tick(false);
        ASSERT_TRUE(Talking());
        CloseDialogue();
        // Between dialogues (the host waits on a title card) the view stays.
        gml::GMLInstance* card = Put(ObjectId::objLocationTitleCard, 0, 0);
        PutView(10, 20);
        Ticks(3);
        EXPECT_EQ(ViewX(), 10.0);
        EXPECT_EQ(ViewY(), 20.0);
        gml::instance_destroy(card);
        Flush();
        Tick(false);
        ASSERT_TRUE(Talking());
        SetCue(ToIndex(SpriteId::sprite_450));
        for (int i = 0; i < 600; ++i) UpdateStep();
        EXPECT_NEAR(ViewX(), c.restX, 0.01);
        EXPECT_NEAR(ViewY(), 300 - 180, 0.01);
        EXPECT_EQ(Var(host, VariableId::shake_x), 32.0);
        CloseDialogue();
        DestroyAll(ObjectId::objSceneConversationHost);
        DestroyAll(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(Hosts, TheDirectorAimsBesideTheSpeakerAndFlipsWithTheTurnedView)
{
    struct Case {
        double mode;
        double aimX;
    };
    constexpr Case kCases[] = {{0, 300 + 24}, {1, 300 - 24}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        EnterWithDialogues(10);
        Set(GlobalSlot::view_turn_mode, c.mode);
        Put(ObjectId::objDirectorSceneFigureD, 300, 250);
        gml::GMLInstance* player = Player(200, 250);
        gml::GMLInstance* director = Put(ObjectId::objSceneConversationDirector, 250, 250);
        EXPECT_EQ(Control(player), 0.0) << "held from the director's create";
        Ticks(25);
        EXPECT_FALSE(Talking()) << "the 25-step pause";
        Tick(false);
        ASSERT_TRUE(Talking());
        SetCue(ToIndex(SpriteId::sprite_449));
        for (int i = 0; i < 800; ++i) UpdateStep();
        EXPECT_NEAR(ViewX() + 320, c.aimX, 0.5);
        EXPECT_EQ(State(director), 1.0);
        CloseDialogue();
        DestroyAll(ObjectId::objSceneConversationDirector);
        DestroyAll(ObjectId::objDirectorSceneFigureD);
        DestroyAll(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(Hosts, TheOpeningTalkerHoldsThePlayerAndSettlesTheCamera48PxAside)
{
    for (double mode : {0.0, 1.0}) {
        SCOPED_TRACE(mode);
        EnterWithDialogues(9);
        Set(GlobalSlot::view_turn_mode, mode);
        gml::GMLInstance* player = Player(400, 200);
        gml::GMLInstance* talker = Put(ObjectId::objOpeningSceneTalker, 200, 200);
        EXPECT_EQ(Control(player), 0.0) << "held from the create, before any dialogue";
        EXPECT_EQ(Var(player, VariableId::aim_direction), 180.0);
        PutView(0, 0);
        Tick(false);
        // One settling pull: 5 percent of the way from the view's centre
        // (320, 180) toward the midpoint 48 px aside.
        const double aimX = 300 + (mode == 0 ? 48 : -48);
        EXPECT_NEAR(ViewX(), (aimX - 320) * 0.05, 0.5);
        EXPECT_FALSE(Talking());
        ASSERT_GT(AnswerUntil([&] { return State(talker) == 2; }, 20000), 0);
        EXPECT_EQ(dialogues_, 9);
        EXPECT_EQ(Control(player), 1.0);
        EXPECT_EQ(gml::script::global_number(GlobalSlot::level_exit_open), 1.0);
        dialogues_ = 0;
        DestroyAll(ObjectId::objOpeningSceneTalker);
        DestroyAll(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(Hosts, TheOpeningDirectorPlaysThePoseBackWalksThePlayerDownAndFadesIn200Steps)
{
    Enter(ToIndex(RoomId::room_203));
    gml::GMLInstance* player = Player(300, 300);
    gml::GMLInstance* director = Put(ObjectId::objSceneOpeningDirector, 100, 100);
    Tick(false);
    EXPECT_FALSE(Talking()) << "the first step does nothing else";
    Tick(false);
    ASSERT_TRUE(Talking());
    EXPECT_EQ(Var(player, Builtin::sprite_index), ToIndex(SpriteId::sprite_3095));
    EXPECT_EQ(Var(player, Builtin::image_index), 6.0);
    EXPECT_EQ(Control(player), 0.0);
    CloseDialogue();
    std::vector<double> poses;
    while (Var(player, Builtin::image_index) > 0 && poses.size() < 100) {
        Tick(false);
        poses.push_back(Var(player, Builtin::image_index));
    }
    ASSERT_GE(poses.size(), 2u);
    EXPECT_DOUBLE_EQ(poses[0], 5.85);
    EXPECT_DOUBLE_EQ(poses[1], 5.85 - 0.15);
    EXPECT_EQ(poses.size(), 40u) << "6 to 0 at 0.15 a step";
    EXPECT_EQ(Var(director, Builtin::image_index), 0.0) << "its own frame switched once the pose played";
    // Then one pixel a step down to y 332.
    Tick(false);
    EXPECT_EQ(Var(player, Builtin::sprite_index), ToIndex(SpriteId::sprite_3094));
    EXPECT_EQ(Y(player), 301.0);
    EXPECT_GT(TicksUntil([&] { return State(director) == 2; }, 100), 0);
    EXPECT_EQ(Y(player), 332.0);
    EXPECT_EQ(Control(player), 1.0);
    // The first fade step runs in the releasing step itself.
    EXPECT_DOUBLE_EQ(Var(director, VariableId::music_level), 1 - 0.005);
    const int fade = 1 + TicksUntil([&] { return State(director) == 3; }, 400);
    EXPECT_TRUE(fade == 200 || fade == 201) << fade;
    EXPECT_EQ(Var(director, VariableId::music_level), 0.0);
}

TEST_F(Hosts, TheOpeningDirectorDoesNothingInAnotherRoom)
{
    EnterWithDialogues(1);
    gml::GMLInstance* player = Player(300, 300);
    gml::GMLInstance* director = Put(ObjectId::objSceneOpeningDirector, 100, 100);
    Ticks(20);
    EXPECT_FALSE(Talking());
    EXPECT_EQ(State(director), 0.0);
    EXPECT_EQ(Control(player), 1.0);
}

}  // namespace conversation_hosts_test

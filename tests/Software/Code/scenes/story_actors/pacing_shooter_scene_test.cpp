// The pacing shooter's whole scene with the real dialogue controller (its
// five dialogues, the walks to x 96 and 464, the one bullet straight up and
// the hand-over toward room 182 naming room 298, or 299 with object 1474),
// and the approach talker: a player at exactly 80 pixels is left alone, one
// nearer is held while the talker walks up to 48 pixels, sixteen dialogues
// follow and the level exit opens.
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables static_props_shared_users_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace pacing_shooter_scene_test {

using namespace talkworld;

constexpr qwv2::SubsystemTablesFunction kPacingShooterHomes[] = {&qwv2::static_props_shared_users_registrations,
                                                                 &qwv2::story_actors_registrations};

class PacingShooter : public TalkWorld {
protected:
    PacingShooter() : TalkWorld(kPacingShooterHomes) {}
};

TEST_F(PacingShooter, ItTalksPacesFiresUpAndHandsTheLevelOn)
{
    for (bool target : {false, true}) {
        SCOPED_TRACE(target ? "with object 1474" : "without object 1474");
        EnterWithDialogues(5);
        Put(ObjectId::objStrikerSceneAnchor, 300, 300);
        if (target) Put(ObjectId::objStrikeTarget, 500, 500);
        gml::GMLInstance* shooter = Put(ObjectId::objScenePacingShooter, 300, 200);
        double leftmost = 1e9, rightmost = -1e9;
        const int ticks = AnswerUntil([&] {
            leftmost = std::min(leftmost, Var(shooter, Builtin::x));
            rightmost = std::max(rightmost, Var(shooter, Builtin::x));
            return State(shooter) == 7;
        });
        ASSERT_GT(ticks, 0);
        EXPECT_EQ(dialogues_, 5);
        EXPECT_EQ(leftmost, 96);
        EXPECT_EQ(rightmost, 464);
        gml::GMLInstance* bullet = script::instance_of(Var(shooter, VariableId::linked_instance));
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(Var(bullet, Builtin::direction), 90);
        EXPECT_EQ(Get(VariableId::transition_state), 1);
        EXPECT_EQ(Get(VariableId::transition_room), 182);
        EXPECT_EQ(Get(GlobalSlot::next_level_room), target ? 299 : 298);
        TearDown();
        SetUp();
        dialogues_ = 0;
        lastShown_ = 0;
    }
}

TEST_F(PacingShooter, TheApproachTalkerWalksUpAndTalksSixteenTimes)
{
    EnterWithDialogues(16);
    gml::GMLInstance* talker = Put(ObjectId::objSceneApproachTalker, 300, 200);
    gml::GMLInstance* player = Player(380, 200);
    Ticks(3);
    EXPECT_EQ(State(talker), 0) << "80 pixels is not near enough";
    script::set(player, Builtin::x, 379);
    Tick(false);
    EXPECT_EQ(Control(player), 0);
    EXPECT_EQ(Var(player, VariableId::aim_direction), 180);
    const int ticks = AnswerUntil([&] { return State(talker) == 19; });
    ASSERT_GT(ticks, 0);
    EXPECT_LE(379 - Var(talker, Builtin::x), 48.5);
    EXPECT_EQ(dialogues_, 16);
    EXPECT_EQ(Control(player), 1);
    EXPECT_EQ(Get(GlobalSlot::level_exit_open), 1);
}

}  // namespace pacing_shooter_scene_test

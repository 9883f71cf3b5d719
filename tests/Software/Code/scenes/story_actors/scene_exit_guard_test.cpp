// The scene exit guard with the real dialogue controller: its set hidden
// and passable at create, shown at a room start with the exit open (object
// 2228 shown but passable) and left hidden with it shut; a player at
// exactly 16 pixels above it starts nothing; below that it is disarmed once
// and talked to through four dialogues in a row, handed back after the last;
// the frame rises 0.15 a step to 6 during the last three and falls to 0.
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace scene_exit_guard_test {

using namespace talkworld;

constexpr qwv2::SubsystemTablesFunction kExitGuardHomes[] = {&qwv2::story_actors_registrations};

class ExitGuard : public TalkWorld {
protected:
    ExitGuard() : TalkWorld(kExitGuardHomes) {}
};

TEST_F(ExitGuard, ItsSetShowsOnlyWhenARoomStartsWithTheExitOpen)
{
    EnterWithDialogues(4);
    struct Case {
        const char* name;
        double exitOpen;
        double visible, solid, propCSolid;
    } cases[] = {
        {"exit shut", 0, 0, 0, 0},
        {"exit open", 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* wall = Put(ObjectId::objToggleWall, 100, 100);
        gml::GMLInstance* propC = Put(ObjectId::objExitGuardSetPropC, 140, 100);
        script::set(wall, Builtin::solid, 1);
        gml::GMLInstance* guard = Put(ObjectId::objSceneExitGuard, 300, 200);
        EXPECT_EQ(Var(wall, Builtin::visible), 0);
        EXPECT_EQ(Var(wall, Builtin::solid), 0);
        Set(GlobalSlot::level_exit_open, c.exitOpen);
        Fire(guard, gml::kEventOther, gml::kOtherRoomStart);
        EXPECT_EQ(Var(guard, Builtin::visible), c.visible);
        EXPECT_EQ(Var(wall, Builtin::visible), c.visible);
        EXPECT_EQ(Var(wall, Builtin::solid), c.solid);
        EXPECT_EQ(Var(propC, Builtin::visible), c.visible);
        EXPECT_EQ(Var(propC, Builtin::solid), c.propCSolid);
        Tick(false);
        EXPECT_EQ(Var(guard, Builtin::solid), c.solid);
        for (gml::GMLInstance* i : {wall, propC, guard}) gml::instance_destroy(i);
        Flush();
    }
}

TEST_F(ExitGuard, BelowTheLineItDisarmsThePlayerOnceAndTalksThroughFourDialogues)
{
    EnterWithDialogues(4);
    Set(GlobalSlot::level_exit_open, 1);
    gml::GMLInstance* guard = Put(ObjectId::objSceneExitGuard, 300, 200);
    Fire(guard, gml::kEventOther, gml::kOtherRoomStart);
    gml::GMLInstance* player = Player(300, 184);
    Ticks(3);
    EXPECT_EQ(State(guard), 0) << "exactly 16 pixels above starts nothing";
    EXPECT_EQ(Control(player), 1);
    script::set(player, Builtin::y, 184.5);
    Tick(false);
    EXPECT_EQ(State(guard), 1);
    EXPECT_EQ(Control(player), 0);
    EXPECT_EQ(Var(player, VariableId::actions_enabled), 0);
    EXPECT_TRUE(Talking());
    double topFrame = 0;
    const int ticks = AnswerUntil([&] {
        topFrame = std::max(topFrame, Var(guard, Builtin::image_index));
        return State(guard) == 5;
    });
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(dialogues_, 4) << "dialogues 0 to 3, one after another";
    EXPECT_EQ(Control(player), 1);
    EXPECT_EQ(Var(player, VariableId::actions_enabled), 1);
    EXPECT_LE(topFrame, 6.15);
    const int down = TicksUntil([&] { return Var(guard, Builtin::image_index) == 0; }, 60);
    EXPECT_GT(down, 0) << "the frame falls back to exactly 0";
    Ticks(5);
    EXPECT_EQ(Control(player), 1);
}

}  // namespace scene_exit_guard_test

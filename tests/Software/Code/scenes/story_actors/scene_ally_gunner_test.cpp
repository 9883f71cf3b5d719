// The armed ally with the real dialogue controller: an enemy at exactly 240
// pixels keeps it counting its wait, one at 240.5 does not; a burst's shots
// leave every 5 steps (frames 0, 0.5, 1, 1.5, 2, then 0); the route after the
// room is cleared only walks left and up (legs passed at once when already
// beyond them); the touch at the route's end through the mask scaled by 4
// holds the player for dialogue 0 and hands it back when it closes.
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace scene_ally_gunner_test {

using namespace talkworld;

constexpr qwv2::SubsystemTablesFunction kAllyHomes[] = {&qwv2::story_actors_registrations};

class Ally : public TalkWorld {
protected:
    Ally() : TalkWorld(kAllyHomes) {}
    static gml::GMLInstance* AllyAt(double x, double y)
    {
        gml::GMLInstance* a = Put(ObjectId::objSceneAllyGunner, x, y);
        script::set(a, Builtin::sprite_index, ToIndex(SpriteId::sprite_3747));
        return a;
    }
    static double Bullets()
    {
        Value n;
        gml::instance_number(n.out(), Value(ToIndex(ObjectId::objPlayerBullet)).get());
        return n.Number();
    }
};

TEST_F(Ally, AnEnemyAtExactly240PixelsKeepsItWatching)
{
    EnterWithDialogues(1);
    struct Case {
        const char* name;
        double enemyX;  // the ally at (300, 300)
        double wait1;
    } cases[] = {
        {"exactly 240 pixels", 540, 239},
        {"240.5 pixels", 540.5, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* ally = AllyAt(300, 300);
        gml::GMLInstance* enemy = Put(ObjectId::objEnemyParent, c.enemyX, 300);
        Tick(false);
        EXPECT_EQ(Var(ally, VariableId::wait_steps), c.wait1);
        EXPECT_EQ(Var(ally, VariableId::nearest_enemy), Var(enemy, Builtin::id));
        gml::instance_destroy(ally);
        gml::instance_destroy(enemy);
        Flush();
    }
}

TEST_F(Ally, ABurstShootsEveryFiveStepsForNinetySteps)
{
    EnterWithDialogues(1);
    gml::GMLInstance* ally = AllyAt(300, 300);
    Put(ObjectId::objEnemyParent, 400, 300);
    SetVar(ally, VariableId::wait_steps, 0);
    script::set(ally, Builtin::image_index, 3);
    Tick(false);
    ASSERT_EQ(State(ally), 1);
    script::set(ally, Builtin::image_index, 0);
    std::vector<double> frames;
    for (int step = 0; step < 6; ++step) {
        Tick(false);
        frames.push_back(Var(ally, Builtin::image_index));
    }
    EXPECT_EQ(frames, (std::vector<double>{0.5, 1, 1.5, 2, 0, 0.5}));
    EXPECT_EQ(Bullets(), 2) << "one shot at frame 0, the next five steps on";
    gml::GMLInstance* bullet = script::instance_of(Var(ally, VariableId::linked_instance));
    ASSERT_NE(bullet, nullptr);
    EXPECT_GE(Var(bullet, Builtin::direction), 88);
    EXPECT_LT(Var(bullet, Builtin::direction), 92);
    const int down = TicksUntil([&] { return State(ally) == 0; }, 200);
    // 90 steps of the burst in all (18 shots), then about 20 of lowering.
    EXPECT_GT(down, 100);
    EXPECT_LT(down, 112);
    EXPECT_EQ(Bullets(), 18);
    EXPECT_EQ(Var(ally, VariableId::wait_steps), 240) << "the wait starts again";
}

TEST_F(Ally, TheRouteOnlyWalksLeftAndUp)
{
    EnterWithDialogues(1);
    SetVar(controller_, VariableId::enemies_cleared, 1);
    struct Case {
        const char* name;
        double x, y;
        double x1, y1, leg1, state1;
    } cases[] = {
        {"on leg 0", 900, 500, 898, 500, 0, 0},
        {"left of 776: on to leg 1 at once", 700, 500, 700, 498, 1, 0},
        {"left of 776 and above 392: on to leg 2", 700, 300, 698, 300, 2, 0},
        {"beyond every leg: the route ends", 200, 300, 200, 300, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* ally = AllyAt(c.x, c.y);
        Tick(false);
        EXPECT_EQ(Var(ally, Builtin::x), c.x1);
        EXPECT_EQ(Var(ally, Builtin::y), c.y1);
        EXPECT_EQ(Var(ally, VariableId::walk_leg), c.leg1);
        EXPECT_EQ(State(ally), c.state1);
        gml::instance_destroy(ally);
        Flush();
    }
}

TEST_F(Ally, ATouchAtTheRoutesEndHoldsThePlayerForItsDialogue)
{
    EnterWithDialogues(1);
    SetVar(controller_, VariableId::enemies_cleared, 1);
    gml::GMLInstance* ally = AllyAt(200, 300);
    gml::GMLInstance* player = Player(236, 300);  // touched only through the mask scaled by 4
    Tick(false);
    ASSERT_EQ(State(ally), 3);
    EXPECT_EQ(Var(ally, Builtin::image_xscale), 1);
    Tick(false);
    EXPECT_EQ(State(ally), 4);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Control(player), 0);
    EXPECT_EQ(Var(ally, Builtin::image_xscale), 1) << "back to 1 before the draw";
    Tick(false);
    EXPECT_EQ(Var(player, VariableId::attack_delay), 30) << "held back during the dialogue";
    CloseDialogue();
    Tick(false);
    EXPECT_EQ(State(ally), 5);
    EXPECT_EQ(Control(player), 1);
}

}  // namespace scene_ally_gunner_test

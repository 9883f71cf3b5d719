// The melee kinds' step scripts: every transition of alert_state, several
// in one step, the swing and what a landed swing does, the dead body's
// stand-down and the differences of the twin script; and a patrol that
// sees the player, closes in and kills it, through the real update phases.
#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/characters/enemy_scripts/MeleeStepScripts.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace {

using namespace enemies_test;
// The cell of the enemies' maps (the shoot room of the tests beside names one too).
using enemies_test::kCell;

// The player's room on the right; the enemies' room on the left behind a
// wall with a gap low down, and a sight blocker in the gap's row above.
const std::vector<std::string> kRooms = {
    "########################", "#.........#............#", "#.........#............#",
    "#.........#............#", "#.........#............#", "#.........#............#",
    "#......................#", "#......................#", "########################",
};

constexpr double kPlayerX = 200;
constexpr double kPlayerY = 40;
constexpr double kArmedSprite = 202;
// The row below the wall, open from side to side.
constexpr double kOpenRowY = 112;

using MeleeFn = void (*)(GMLInstance*, GMLInstance*);

// The tests call a step script directly on one enemy, so one call is one step and nothing else in
// the room moves. The patrol test alone runs the whole world with Step().
class MeleeSteps : public EnemyWorld {
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        Draw(kRooms, {});
        // The grid is built after the walls are drawn, so that they exist when it is laid out. The
        // searches and patrol walks that start paths in these tests rely on it.
        path_grid_build();
        player_ = Put(ObjectId::objPlayerParent, kPlayerX, kPlayerY);
    }
    // A calm armed enemy, its timed tests far off, standing still.
    static GMLInstance* Enemy(double x, double y, ObjectId kind = ObjectId::objGangMeleePatrol)
    {
        GMLInstance* enemy = Put(kind, x, y);
        Set(enemy, Builtin::sprite_index, kArmedSprite);
        Set(enemy, Builtin::speed, 0);
        Set(enemy, Builtin::direction, 0);
        Set(enemy, VariableId::alert_state, 0);
        // With -1 the countdown is out of play: the transition table shows that 0 raises the alarm
        // and that 3 is merely counted down to 2.
        Set(enemy, VariableId::alert_countdown, -1);
        // At 100 neither timer runs out in a test of one step. A test that wants the periodic
        // sight test sets the timer again after this call.
        Set(enemy, VariableId::sight_timer, 100);
        Set(enemy, VariableId::melee_sight_timer, 100);
        Set(enemy, VariableId::opening_anim_done, 1);
        Set(enemy, VariableId::fire_delay, 0);
        return enemy;
    }
    // A negative path_index means that the instance follows no path.
    static bool Runs(GMLInstance* enemy) { return Get(enemy, Builtin::path_index) >= 0; }
    // The first wall stands for all of them, since the scripts switch the walls together. The room
    // must hold at least one wall, or the index has nothing to read.
    static bool WallsSolid() { return Get(All(ObjectId::objWall)[0], Builtin::solid) != 0; }
};

TEST_F(MeleeSteps, EveryTransitionOfTheAlertState)
{
    // Each row is one call of the first form on a new enemy. Some rows pass through two
    // transitions in that call, so `to` is the state at the end of the chain and not the next
    // state.
    struct Case {
        const char* what;
        double x, y;           // the enemy
        double from;           // alert_state before
        double countdown;      // alert_countdown
        double sightTimer;     // 0: the periodic test runs in this step
        bool patrolPathEnded;  // on a live path at its end
        bool body;             // a dead body lies in the room
        double to;             // alert_state after the step
        bool pathAfter;        // a path runs after the step
    };
    // (60, 40) sees the player only through the wall; (240, 100) sees it
    // clearly; (200, 120) through the sight blocker put between.
    const Case cases[] = {
        {"0 -> 1: the countdown reaches 0", 240, 100, 0, 0, 100, false, false, 1, false},
        {"the countdown above 0 only counts", 60, 40, 0, 3, 100, false, false, 0, false},
        {"0 -> 1: the sight test is clear", 240, 100, 0, -1, 0, false, false, 1, false},
        {"0 -> 2 -> 3: through a blocker, the search starts at once", 200, 120, 0, -1, 0, false, false, 3, true},
        {"0 -> 1 -> 3: countdown and a blocked test in one step", 60, 40, 0, 0, 0, false, false, 3, false},
        {"0 stays: a blocked test without the countdown", 60, 40, 0, -1, 0, false, false, 0, false},
        {"0 -> 0: a patrol path walked to its end is ended", 60, 40, 0, -1, 100, true, false, 0, false},
        {"1 -> 2 -> 3: closing in loses the player behind the wall", 60, 40, 1, -1, 100, false, false, 3, true},
        {"2 -> 3: the search starts", 60, 40, 2, -1, 100, false, false, 3, true},
        {"any -> 0: a dead body", 240, 100, 1, -1, 0, false, true, 0, false},
        {"3 -> 0 with a dead body, the path ended", 60, 40, 3, -1, 100, true, true, 0, false},
    };
    // The blocker is put once and stays for every row. Only the row with the enemy at (200, 120)
    // is meant to look through it.
    Put(ObjectId::objSightBlocker, 12 * kCell, 4 * kCell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* enemy = Enemy(c.x, c.y);
        GMLInstance* body = c.body ? Put(ObjectId::objDeadBody, 300, 120) : nullptr;
        Set(enemy, VariableId::alert_state, c.from);
        Set(enemy, VariableId::alert_countdown, c.countdown);
        Set(enemy, VariableId::sight_timer, c.sightTimer);
        // Position 1 is the end of a path, so the step finds a walk that is already finished.
        // alert_state is written again after the path start, so the row begins in its own state
        // whatever the start did to it.
        if (c.patrolPathEnded) {
            grid_path_start_default(enemy, Get(enemy, VariableId::own_path), 40, 120);
            Set(enemy, Builtin::path_position, 1);
            Set(enemy, VariableId::alert_state, c.from);
        }
        enemy_step_melee_a(enemy, enemy);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), c.to);
        // State 3 alone does not tell whether a path runs: the rows that come to it through 2 have
        // one after the step, while 0 -> 1 -> 3 ends in the same state without one.
        EXPECT_EQ(Runs(enemy), c.pathAfter);
        // A live countdown loses one even in the step where it fires: 3 becomes 2 and 0 becomes
        // -1, which keeps it from firing again.
        if (c.countdown >= 0) {
            EXPECT_EQ(Get(enemy, VariableId::alert_countdown), c.countdown - 1);
        }
        if (c.sightTimer == 0) {
            // A test made in the calm state sets the timer back to 15. In the row with the dead
            // body, which starts from state 1, no test is made and the timer stays at 0.
            EXPECT_EQ(Get(enemy, VariableId::sight_timer), c.from == 0 && !c.body ? 15 : 0);
        }
        // Whichever transition ran, the step must leave the walls passable, because solid walls
        // would carry over into the next row.
        EXPECT_FALSE(WallsSolid());
        gml::instance_destroy(enemy);
        if (body != nullptr) gml::instance_destroy(body);
    }
}

TEST_F(MeleeSteps, TheCalmSightTestRunsEverySixteenthStep)
{
    GMLInstance* enemy = Enemy(60, 40);
    // From 2 the timer reads 2, 1 and 0 before steps 0, 1 and 2, so the first test falls on step
    // 2. It is then set to 15 and reads 0 again before step 18, and once more before step 34.
    Set(enemy, VariableId::sight_timer, 2);
    std::vector<int32_t> tests;
    for (int32_t step = 0; step < 40; ++step) {
        // The value is read before the call, because the step that makes the test also resets the
        // timer and the 0 could not be seen afterwards.
        const double before = Get(enemy, VariableId::sight_timer);
        enemy_step_melee_b(enemy, enemy);
        if (before <= 0) tests.push_back(step);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), 0) << "the player stays hidden";
    }
    EXPECT_EQ(tests, (std::vector<int32_t>{2, 18, 34}));
}

TEST_F(MeleeSteps, ASwingStartsBelowTwentyTwoPixelsAndLandsOnlyOnAStrikablePlayer)
{
    struct Case {
        const char* what;
        double gap;
        double playerSprite;
        bool swings, lands;
    };
    const Case cases[] = {
        {"22 pixels: no swing", 22, 1, false, false},
        {"21.5 pixels: a swing that lands", 21.5, 1, true, true},
        {"a strike-proof player sprite", 21.5, 1808, true, false},
        {"the other strike-proof sprite", 21.5, 2346, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(player_, Builtin::sprite_index, c.playerSprite);
        // Enemy and player share the open row, so the distance between them is the gap alone: 200
        // - 21.5 puts the enemy at x 178.5. The limit is strict, as exactly 22 gives no swing.
        GMLInstance* enemy = Enemy(kPlayerX - c.gap, kOpenRowY);
        Set(player_, Builtin::y, kOpenRowY);
        Set(enemy, VariableId::alert_state, 1);
        Set(enemy, VariableId::halted, 0);
        // The global outlives the row. Without this reset, the id left by a landed swing would
        // still be there in the rows where none lands.
        script::set_global(GlobalSlot::caller_id, -1);
        // Closing in moves it first; keep the measured gap.
        Set(enemy, VariableId::fire_delay, 0);
        enemy_step_melee_a(enemy, enemy);
        const double gapAfter = kPlayerX - Get(enemy, Builtin::x);
        // A swing shows in the sprite: the enemy changes from its armed sprite to one that the
        // sprite-kind table knows as an attack.
        const bool attack = sprite_kind_of(Get(enemy, Builtin::sprite_index)) > 0;
        EXPECT_EQ(attack, c.swings) << "gap after closing in " << gapAfter;
        if (c.swings) {
            EXPECT_EQ(Get(enemy, VariableId::fire_delay), 30);
        }
        // A landed swing halts the enemy and leaves its id and sprite in the caller globals.
        // Against a strike-proof sprite the swing still costs the delay of 30 but sets none of
        // these.
        EXPECT_EQ(Get(enemy, VariableId::halted), c.lands ? 1 : 0);
        EXPECT_EQ(script::global_number(GlobalSlot::caller_id), c.lands ? Get(enemy, Builtin::id) : -1);
        if (c.lands) {
            EXPECT_EQ(script::global_number(GlobalSlot::caller_sprite), Get(enemy, Builtin::sprite_index));
            EXPECT_EQ(Get(enemy, Builtin::speed), 0);
        }
        if (c.swings && !c.lands) {
            EXPECT_NE(Get(enemy, Builtin::image_speed), 0.5) << "animates at the walking rate";
        }
        gml::instance_destroy(enemy);
        Set(player_, Builtin::y, kPlayerY);
    }
}

TEST_F(MeleeSteps, AHeldEnemyOnlyStandsAndLeavesTheWallsAsTheyAre)
{
    GMLInstance* enemy = Enemy(200, 100);
    Set(enemy, VariableId::halted, 1);
    Set(enemy, VariableId::alert_state, 1);
    Set(enemy, Builtin::speed, 2);
    // An ordinary step ends with passable walls, as the transition test checks. Walls that are
    // still solid after this one show that a held enemy leaves the step before that switch.
    walls_make_solid();
    enemy_step_melee_a(enemy, enemy);
    EXPECT_EQ(Get(enemy, Builtin::speed), 0);
    EXPECT_EQ(Get(enemy, VariableId::alert_state), 1);
    EXPECT_TRUE(WallsSolid());
    walls_make_passable();
}

TEST_F(MeleeSteps, WithADeadBodyNoSwingLandsAndTheEnemyStaysCalm)
{
    Put(ObjectId::objDeadBody, 300, 120);
    GMLInstance* enemy = Enemy(kPlayerX - 10, kPlayerY);
    Set(enemy, Builtin::sprite_index, 0);
    // The search takes the lowest sprite number that counts as an attack, so the test does not
    // depend on a particular number of the table.
    const std::vector<double> attackSprites = [] {
        std::vector<double> found;
        for (int32_t s = 1; s < kSpriteCount && found.empty(); ++s)
            if (sprite_kind_of(s) > 0) found.push_back(s);
        return found;
    }();
    ASSERT_FALSE(attackSprites.empty());
    // The enemy stands 10 pixels from the player and is already in an attack sprite, so the dead
    // body is what keeps the swing from landing.
    Set(enemy, Builtin::sprite_index, attackSprites[0]);
    Set(enemy, VariableId::alert_state, 1);
    Set(enemy, VariableId::sight_timer, 0);
    // Twenty steps are more than the 16 between two sight tests. The state set to 1 above must
    // already be 0 after the first of them.
    for (int32_t step = 0; step < 20; ++step) {
        enemy_step_melee_b(enemy, enemy);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), 0);
        EXPECT_EQ(Get(enemy, VariableId::halted), 0);
        EXPECT_FALSE(Runs(enemy));
    }
    EXPECT_EQ(Get(enemy, VariableId::player_visibility), 1);
    EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 1) << "the twin marks the opening done";
}

TEST_F(MeleeSteps, OnlyTheFirstFormWalksTheWallTurnWhileCalm)
{
    // Both forms start from the same calm enemy with speed 0 and direction 37. The first sets it
    // walking at 1 and turns it to 50, while the twin leaves both values alone.
    const std::pair<MeleeFn, double> forms[] = {{enemy_step_melee_a, 1}, {enemy_step_melee_b, 0}};
    for (const auto& [step, speed] : forms) {
        GMLInstance* enemy = Enemy(60, 40);
        Set(enemy, Builtin::direction, 37);
        step(enemy, enemy);
        EXPECT_EQ(Get(enemy, Builtin::speed), speed);
        EXPECT_EQ(Get(enemy, Builtin::direction), speed == 1 ? 50 : 37);
        gml::instance_destroy(enemy);
    }
}

TEST_F(MeleeSteps, APatrolSeesThePlayerClosesInAndKillsIt)
{
    GMLInstance* enemy = Enemy(120, kOpenRowY);
    // A timer of 0 makes the first step test the sight along the open row, where no wall stands in
    // the 80 pixels between the two.
    Set(enemy, VariableId::sight_timer, 0);
    Set(player_, Builtin::y, kOpenRowY);
    int32_t steps = 0;
    // The loop ends with the landed swing, which sets halted, or after 200 steps. The counter
    // lives outside it so that the failure message can tell how far it came.
    for (; steps < 200 && Get(enemy, VariableId::halted) == 0; ++steps) Step();
    EXPECT_EQ(Get(enemy, VariableId::halted), 1) << "within " << steps << " steps";
    EXPECT_EQ(script::global_number(GlobalSlot::caller_id), Get(enemy, Builtin::id));
    // The position is taken after the kill and compared exactly after ten more steps, so even a
    // fraction of a pixel of drift would fail.
    const double x = Get(enemy, Builtin::x);
    Step(10);
    EXPECT_EQ(Get(enemy, Builtin::x), x) << "it holds still";
}

}  // namespace

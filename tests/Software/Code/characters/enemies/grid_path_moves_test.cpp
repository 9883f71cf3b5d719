// The grid path moves, the calm walk's wall turn and the search along a
// grid path, in rooms drawn as ASCII maps with the level's motion grid
// built over them.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/characters/enemy_scripts/WallTurn.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace {

using namespace enemies_test;
// The cell of the enemies' maps (the shoot room of the tests beside names one too).
using enemies_test::kCell;

// Two rooms joined by a corridor one cell wide, five cells long.
const std::vector<std::string> kTwoRooms = {
    "####################", "#..................#", "#..................#", "#..................#",
    "#########.##########", "#########.##########", "#########.##########", "#########.##########",
    "#########.##########", "#..................#", "#..................#", "#..................#",
    "####################",
};

// An open room; a wall block in its middle.
const std::vector<std::string> kOpenRoom = {
    "####################", "#..................#", "#..................#", "#..................#",
    "#.........#........#", "#..................#", "#..................#", "#..................#",
    "#..................#", "####################",
};

// Column 9 is the one open column of the corridor rows, so with cells of 16 pixels this is 144 + 8
// = 152, the corridor's centre line.
constexpr double kCorridorX = 9 * kCell + kCell / 2;
// The corridor takes rows 4 to 8; row 6 is its middle, y 96 + 8 = 104, two rows from either room.
constexpr double kCorridorY = 6 * kCell + kCell / 2;

// WallTurn and PathHunt further down are aliases of this fixture, so a change to its helpers
// reaches those tests too, under their own suite names.
class GridPathMoves : public EnemyWorld {
protected:
    // An instance without step events of its own, with its path and start
    // point, calm.
    GMLInstance* Mover(double x, double y, ObjectId kind = ObjectId::objPosedEnemy)
    {
        // The path is created along with the instance because the tests hand own_path straight to
        // the grid moves, which need an existing path to fill.
        GMLInstance* mover = Put(kind, x, y);
        own_path_create(mover);
        // The start point equals the place where the mover is put. A test that wants a way home
        // must then move x and y elsewhere itself.
        Set(mover, VariableId::enemy_start_x, x);
        Set(mover, VariableId::enemy_start_y, y);
        // With return_started at 0 the next grid_path_return_to_start plans a path; at 1 the same
        // call leaves the running path as it is.
        Set(mover, VariableId::return_started, 0);
        Set(mover, VariableId::alert_state, 0);
        return mover;
    }
    void Room(const std::vector<std::string>& map)
    {
        // The walls have to be in the room before the grid is built over them. Instances put in
        // after this call were not there when the grid was made.
        Draw(map, {});
        path_grid_build();
    }
    // path_index is negative while an instance follows no path, so zero already counts as a
    // running one.
    static bool Runs(GMLInstance* mover) { return Get(mover, Builtin::path_index) >= 0; }
};

TEST_F(GridPathMoves, TheWayHomeIsPlannedOnceAndFromAFreeSpot)
{
    // Both start points lie in the upper room while the mover is set down in the lower one at (40,
    // 168), so the way home has to lead through the corridor.
    Room(kTwoRooms);
    struct Case {
        const char* what;
        double startX, startY;
        bool moved;
    };
    // A start point by the wall, where the doubled mask does not fit, is
    // moved; a free one is kept.
    for (const Case& c : {Case{"free", 120, 40, false}, Case{"by the top wall", 200, 30, true}}) {
        SCOPED_TRACE(c.what);
        GMLInstance* mover = Mover(c.startX, c.startY);
        Set(mover, Builtin::x, 40);
        Set(mover, Builtin::y, 168);
        // The scale of 3 is neither the doubled mask's 2 nor the normal 1, so reading 1 after the
        // call shows that the call itself wrote the scale.
        Set(mover, Builtin::image_xscale, 3);
        // The step scripts call it with the walls solid (after their sight
        // tests).
        walls_make_solid();
        grid_path_return_to_start(mover, Get(mover, VariableId::own_path));
        ASSERT_TRUE(Runs(mover));
        EXPECT_EQ(Get(mover, Builtin::path_speed), 2.5);
        EXPECT_EQ(Get(mover, VariableId::return_started), 1);
        EXPECT_EQ(Get(mover, Builtin::image_xscale), 1);
        EXPECT_EQ(Get(mover, Builtin::image_yscale), 1);
        const double sx = Get(mover, VariableId::enemy_start_x), sy = Get(mover, VariableId::enemy_start_y);
        // Whether the point changed is compared, not where it went. For y 30 the top wall's edge
        // is only 14 pixels above, at y 16, and the point has to shift; (120, 40) must come back
        // exactly.
        EXPECT_EQ(sx != c.startX || sy != c.startY, c.moved);
        // place_free_at tests with the mover's present scale, so it is doubled for this one check
        // and put back after it. The check must come before walls_make_passable, because passable
        // walls would not stop any position.
        Set(mover, Builtin::image_xscale, 2);
        Set(mover, Builtin::image_yscale, 2);
        EXPECT_TRUE(script::place_free_at(mover, sx, sy)) << "the kept start fits the doubled mask";
        Set(mover, Builtin::image_xscale, 1);
        Set(mover, Builtin::image_yscale, 1);
        walls_make_passable();
        // A second call leaves the running path alone.
        Set(mover, Builtin::path_position, 0.5);
        grid_path_return_to_start(mover, Get(mover, VariableId::own_path));
        EXPECT_EQ(Get(mover, Builtin::path_position), 0.5);
        // Cleared, the flag lets the next call plan again from here.
        Set(mover, VariableId::return_started, 0);
        grid_path_return_to_start(mover, Get(mover, VariableId::own_path));
        EXPECT_EQ(Get(mover, Builtin::path_position), 0);
    }
}

TEST_F(GridPathMoves, AStartInACorridorNarrowerThanTheDoubledMaskEndsAtTheOriginalPoint)
{
    Room(kTwoRooms);
    GMLInstance* mover = Mover(kCorridorX, kCorridorY);
    Set(mover, Builtin::x, 40);
    Set(mover, Builtin::y, 40);
    walls_make_solid();
    Set(mover, Builtin::image_xscale, 2);
    Set(mover, Builtin::image_yscale, 2);
    // This secures the premise of the test: if the doubled mask did fit at the corridor's point,
    // the unchanged start point below would prove nothing.
    ASSERT_FALSE(script::place_free_at(mover, kCorridorX, kCorridorY)) << "the doubled mask never fits there";
    grid_path_return_to_start(mover, Get(mover, VariableId::own_path));
    walls_make_passable();
    // When no spot is found for the doubled mask, the start point must be the exact original, not
    // the last place tried.
    EXPECT_EQ(Get(mover, VariableId::enemy_start_x), kCorridorX);
    EXPECT_EQ(Get(mover, VariableId::enemy_start_y), kCorridorY);
    EXPECT_EQ(Get(mover, VariableId::return_started), 1);
    EXPECT_EQ(Get(mover, Builtin::image_xscale), 1);
    // The corridor's cells are free on the grid, so the route is found.
    ASSERT_TRUE(Runs(mover));
    EXPECT_EQ(Get(mover, VariableId::alert_state), 0);
    // Walked home through the real update phases.
    Step(400);
    EXPECT_EQ(Get(mover, Builtin::path_position), 1);
    EXPECT_NEAR(Get(mover, Builtin::x), kCorridorX, 4.0);
    EXPECT_NEAR(Get(mover, Builtin::y), kCorridorY, 4.0);
}

TEST_F(GridPathMoves, AGoalOffTheGridEndsTheOldPathAndCalmsTheCaller)
{
    Room(kOpenRoom);
    GMLInstance* mover = Mover(40, 40);
    // A path has to be running first, so that the failing call further down has an old one to end.
    grid_path_to(mover, Get(mover, VariableId::own_path), 200, 100, 3);
    ASSERT_TRUE(Runs(mover));
    EXPECT_EQ(Get(mover, Builtin::path_speed), 3);
    // An alert state other than 0 is set by hand so that the 0 read after the failed call shows a
    // change.
    Set(mover, VariableId::alert_state, 3);
    // The room is 20 cells wide, 320 pixels, so x 2000 lies far outside it. The failed goal stops
    // the mover instead of letting it finish the path to (200, 100).
    grid_path_to(mover, Get(mover, VariableId::own_path), 2000, 100, 3);
    EXPECT_FALSE(Runs(mover));
    EXPECT_EQ(Get(mover, VariableId::alert_state), 0);
    // This call takes no speed and walks at 1.5. It also shows that a failed goal leaves own_path
    // usable for the next plan.
    grid_path_to_slow(mover, Get(mover, VariableId::own_path), 200, 100);
    ASSERT_TRUE(Runs(mover));
    EXPECT_EQ(Get(mover, Builtin::path_speed), 1.5);
}

TEST_F(GridPathMoves, ANearGoalLiesWithinTwelvePixelsOnEachAxis)
{
    Room(kOpenRoom);
    GMLInstance* mover = Mover(40, 40);
    for (int32_t seed = 1; seed <= 20; ++seed) {
        // The goal is drawn at random around (100, 100); a fixed seed for each round makes a
        // failure repeatable.
        platform::CSrand(static_cast<uint32_t>(seed));
        // The doubled height shows that the call sets the scale back to 1, as the way home does.
        Set(mover, Builtin::image_yscale, 2);
        grid_path_to_near(mover, Get(mover, VariableId::own_path), 100, 100);
        ASSERT_TRUE(Runs(mover));
        EXPECT_EQ(Get(mover, Builtin::path_speed), 1.5);
        EXPECT_EQ(Get(mover, Builtin::image_xscale), 1);
        EXPECT_EQ(Get(mover, Builtin::image_yscale), 1);
        // Walked to its end through the update phases, from the same start.
        Step(120);
        EXPECT_EQ(Get(mover, Builtin::path_position), 1);
        // Standing at the path's end, the mover shows the drawn goal: 100 - 12 = 88 is allowed,
        // 100 + 12 = 112 is not.
        EXPECT_GE(Get(mover, Builtin::x), 88);
        EXPECT_LT(Get(mover, Builtin::x), 112);
        EXPECT_GE(Get(mover, Builtin::y), 88);
        EXPECT_LT(Get(mover, Builtin::y), 112);
        // Back to the same start for the next seed; the path planned there replaces the finished
        // one.
        Set(mover, Builtin::x, 40);
        Set(mover, Builtin::y, 40);
    }
}

using WallTurn = GridPathMoves;

TEST_F(WallTurn, TheCalmWalkTurnsAtWallsAndOnToTheNextAxis)
{
    Room(kOpenRoom);
    struct Case {
        const char* what;
        // The direction before the first call, the sense of the turn (1 adds degrees, -1 takes
        // them away) and the alert state decide each row. With -1 a direction of 0 becomes 350.
        double x, direction, turnSign, alert, speed;
        std::vector<double> directions;  // after each call
        double speedAfter;
    };
    // The wall block's left side is at x 160; an enemy at 148 facing 0 has it
    // 8 pixels ahead.
    const Case cases[] = {
        {"a wall ahead turns it by 10", 148, 0, 1, 0, 0, {10}, 0},
        {"the other sense", 148, 0, -1, 0, 0, {350}, 0},
        {"free: rounded, then on to the axis", 60, 37, 1, 0, 0, {50, 60, 70, 80, 90, 90}, 1},
        {"free the other way", 60, 37, -1, 0, 0, {30, 20, 10, 0, 0}, 1},
        {"free on an axis: walks on", 60, 180, 1, 0, 0, {180}, 1},
        {"alerted: turns but neither rounds nor walks", 60, 37, 1, 1, 0, {47, 57, 67, 77, 87, 97}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 4 has its centre at y 72, level with the wall block, so facing 0 from x 148 looks
        // straight at it.
        GMLInstance* enemy = Mover(c.x, 4 * kCell + kCell / 2);
        Set(enemy, Builtin::direction, c.direction);
        Set(enemy, VariableId::turn_sign, c.turnSign);
        Set(enemy, VariableId::alert_state, c.alert);
        // Calm and free, 37 is rounded to 40 and turned on in the same call, giving 50, then by
        // tens up to 90, where it stays. An alerted enemy skips the rounding, so 37 gives 47, 57
        // and so on, and passes 90 to 97.
        for (double expected : c.directions) {
            enemy_wall_turn(enemy);
            EXPECT_NEAR(Get(enemy, Builtin::direction), expected, 1e-9);
        }
        // Speed is read once, after the row's last call. It is 1 where the way was free and the
        // enemy calm, 0 where a wall or the alert kept it from walking.
        EXPECT_NEAR(Get(enemy, Builtin::speed), c.speedAfter, 1e-9);
        EXPECT_EQ(Get(All(ObjectId::objWall)[0], Builtin::solid), 0) << "the walls are passable again";
        gml::instance_destroy(enemy);
    }
}

TEST_F(WallTurn, APatrolTurnsAtACorridorsEndAndWalksBack)
{
    Room(kTwoRooms);
    // Walking up the corridor, turn_sign 1: at the top wall of the upper
    // room it turns and walks the room's length along the axes.
    GMLInstance* enemy = Mover(kCorridorX, 8 * kCell + kCell / 2);
    // Direction 90 points up the screen, towards smaller y, so the enemy leaves the corridor into
    // the upper room.
    Set(enemy, Builtin::direction, 90);
    Set(enemy, VariableId::turn_sign, 1);
    // The highest point is the smallest y, hence a huge first value that the first step replaces.
    double highest = 1e9;
    bool turned = false;
    for (int32_t step = 0; step < 200; ++step) {
        // The turn runs before the step, so the direction and speed it sets are what the enemy
        // moves by in that step. From y 136 the top row at y 24 is 112 pixels off, which leaves
        // many of the 200 steps for the turn.
        enemy_wall_turn(enemy);
        Step();
        highest = std::min(highest, Get(enemy, Builtin::y));
        turned = turned || Get(enemy, Builtin::direction) == 180;
    }
    // The top wall ends at y 16, and the centre of the first open row is 16 + 8 = 24.
    EXPECT_GE(highest, kCell + kCell / 2) << "never into the wall";
    EXPECT_TRUE(turned) << "turned to walk along the room";
    // The final direction must be a multiple of 90; an enemy still in the middle of its turn would
    // fail here.
    EXPECT_EQ(std::fmod(Get(enemy, Builtin::direction), 90.0), 0.0);
}

using PathHunt = GridPathMoves;

TEST_F(PathHunt, EachFindingOfTheSightTestMovesTheSearch)
{
    // The player in the lower room, the enemy in the upper one: the wall
    // between blocks the line; from the corridor's foot the line is clear.
    Room(kTwoRooms);
    GMLInstance* player = Put(ObjectId::objPlayerParent, 152, 176);
    struct Case {
        const char* what;
        ObjectId kind;
        double x, y;
        // These three steer the set-up: whether a path is started, whether it is put at its end,
        // and whether the player is moved onto the enemy.
        bool running, ended, touching;
        double alert, speed, pathSpeed, stoodDown;
    };
    const Case cases[] = {
        {"clear line: a straight chase", ObjectId::objPosedEnemy, 152, 120, true, false, false, 1, 2, 0, 0},
        {"blocked, a path runs: walks on", ObjectId::objPosedEnemy, 40, 40, true, false, false, 3, 0, 2.5, 0},
        {"blocked, no path: stands down", ObjectId::objPosedEnemy, 40, 40, false, false, false, 0, 1, 0, 1},
        {"touching the player: a chase", ObjectId::objPosedEnemy, 40, 40, true, false, true, 1, 2, 0, 0},
        {"path ended: other kinds stand down", ObjectId::objPosedEnemy, 40, 40, true, true, false, 0, 0, 0, 1},
        {"path ended: the brute plans anew at 4", ObjectId::objBulletproofChaser, 40, 40, true, true, false, 3, 0, 4,
         0},
        {"path ended: a returner plans anew at 2.5", ObjectId::objBulletproofMelee, 40, 40, true, true, false, 3, 0,
         2.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* enemy = Mover(c.x, c.y, c.kind);
        // 33 is no multiple of 10, so the rounding to 30 that goes with a stand-down can be told
        // from a direction left alone.
        Set(enemy, Builtin::direction, 33);
        Set(enemy, VariableId::alert_state, 3);
        Set(enemy, VariableId::stood_down, 0);
        // A timer at 0 makes the sight test due in the single call below; each row then expects it
        // set to 15.
        Set(enemy, VariableId::melee_sight_timer, 0);
        if (c.running) grid_path_start_default(enemy, Get(enemy, VariableId::own_path), 300, 40);
        // The path is put at its end by hand, so the enemy still stands at the row's x and y when
        // the script runs.
        if (c.ended) Set(enemy, Builtin::path_position, 1);
        if (c.touching) {
            // Only the player instance moves. The call still gets (152, 176) as its target, and
            // the chase direction is checked against that point.
            Set(player, Builtin::x, c.x + 4);
            Set(player, Builtin::y, c.y);
        }
        enemy_path_hunt(enemy, 152, 176, 4);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), c.alert);
        // Without a running path the path speed counts as 0, so one column covers both whether a
        // path runs and how fast.
        EXPECT_EQ(Get(enemy, Builtin::path_index) >= 0 ? Get(enemy, Builtin::path_speed) : 0, c.pathSpeed);
        // The instance's own speed is compared only in rows without a path; the speed column of
        // the other rows has no effect.
        if (c.pathSpeed == 0) {
            EXPECT_EQ(Get(enemy, Builtin::speed), c.speed);
        }
        EXPECT_EQ(Get(enemy, VariableId::stood_down), c.stoodDown);
        EXPECT_EQ(Get(enemy, VariableId::melee_sight_timer), 15);
        if (c.alert == 1) {
            EXPECT_NEAR(Get(enemy, Builtin::direction), gml::point_direction(c.x, c.y, 152, 176), 1e-9);
        }
        // Only a stand-down for want of a path is checked for the rounded direction; the row whose
        // path ended is left out.
        if (c.stoodDown == 1 && !c.ended) {
            EXPECT_EQ(Get(enemy, Builtin::direction), 30);
        }
        Set(player, Builtin::x, 152);
        Set(player, Builtin::y, 176);
        gml::instance_destroy(enemy);
    }
}

TEST_F(PathHunt, TheTestRunsOnOneStepInSixteenAndReplansThroughASightBlocker)
{
    Room(kOpenRoom);
    Put(ObjectId::objPlayerParent, 250, 40);
    path_grid_build();
    // The blocker comes after the grid was built. It stands at x 128, y 32, between the enemy at x
    // 60 and the player at x 250.
    Put(ObjectId::objSightBlocker, 8 * kCell, 2 * kCell);
    GMLInstance* enemy = Mover(60, 40);
    Set(enemy, VariableId::alert_state, 3);
    // From 2 the two calls of the loop only count down to 0, and the third one tests and sets 15.
    // Fifteen calls of counting and one that tests make the period of sixteen.
    Set(enemy, VariableId::melee_sight_timer, 2);
    for (int32_t call = 0; call < 2; ++call) {
        enemy_path_hunt(enemy, 250, 40, 4);
        EXPECT_FALSE(Runs(enemy)) << "no test while the timer runs";
    }
    EXPECT_EQ(Get(enemy, VariableId::melee_sight_timer), 0);
    enemy_path_hunt(enemy, 250, 40, 4);
    // A result of 2 means that the line meets a sight blocker; here it leads to a new path with
    // the alert state still 3.
    EXPECT_EQ(Get(enemy, VariableId::sight_line_result), 2);
    ASSERT_TRUE(Runs(enemy)) << "a new path around the blocker";
    EXPECT_EQ(Get(enemy, VariableId::alert_state), 3);
    EXPECT_EQ(Get(enemy, VariableId::melee_sight_timer), 15);
}

// The function takes an object index alone, so this test needs neither a room nor the fixture.
TEST(KeepsHunting, OnlyTheFourReturningKindsReplan)
{
    for (ObjectId kind : {ObjectId::objBulletproofMelee, ObjectId::objBulletproofChaser,
                          ObjectId::objBulletproofMeleeAlt, ObjectId::objBulletproofStatic})
        EXPECT_EQ(enemy_keeps_hunting(ToIndex(kind)), 1);
    for (ObjectId kind : {ObjectId::objPosedEnemy, ObjectId::objGangMeleePatrol, ObjectId::objEnemyCommonKind})
        EXPECT_EQ(enemy_keeps_hunting(ToIndex(kind)), 0);
}

}  // namespace

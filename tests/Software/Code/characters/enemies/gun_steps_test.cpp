// The gun kinds' step scripts in small rooms: every transition of the alert
// state one step at a time (several in one step where the tests follow one
// another), the twins' differences, the stand-down while a player's dead
// body lies in the room, the search's hold on the fire delay, and the sight
// tests every 16th (9th) step, staggered by each enemy's first delay, run
// through the real update phases.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace gun_steps_test {

using namespace enemies_test;

using GunScript = void (*)(GMLInstance*, GMLInstance*);

// The player in clear sight, behind a wall (with a way around it), through
// a sight blocker, and beyond 280 pixels.
const std::vector<std::string> kClear = {".....", "g...P", "....."};
const std::vector<std::string> kWall = {".....", "g.#.P", "....."};
// The blocker stands on the direct line where kWall has its wall; the two are told apart by the
// state they lead to, 2 here and 3 behind the wall.
const std::vector<std::string> kBlocker = {".....", "g.b.P", "....."};
// Seventeen cells are 272 pixels and eighteen are 288, so the row must keep at least eighteen
// cells between g and P to stay beyond 280.
const std::vector<std::string> kFar = {"......................", "g....................P", "......................"};

// Running starts a path at its beginning, Completed puts the same path at its end, and None leaves
// the enemy without one.
enum class Path { None, Running, Completed };

class GunSteps : public EnemyWorld {
protected:
    // The map's enemy (its letter g), the grid built.
    GMLInstance* Room(const std::vector<std::string>& map, ObjectId kind = ObjectId::objGangGunPatrol)
    {
        // The map may also hold blockers, so the drawn instances are searched by object index
        // below rather than taking the first one.
        const std::vector<GMLInstance*> enemies =
            Draw(map, {{'g', kind}, {'b', ObjectId::objSightBlocker}, {'d', ObjectId::objDeadBody}});
        // The grid follows the drawing, since the scripts under test plan their search on it when
        // they lose sight of the player.
        path_grid_build();
        for (GMLInstance* enemy : enemies)
            if (Get(enemy, Builtin::object_index) == ToIndex(kind)) return enemy;
        // A map without the wanted kind gives null; the larger tables stop on that before they
        // touch the enemy.
        return nullptr;
    }
    // A path of two points; on it at the position given.
    static void OnPath(GMLInstance* enemy, Path path)
    {
        if (path == Path::None) return;
        script::Value made, ignored;
        // A path is made for each call instead of using the enemy's own one. Its two points are
        // the enemy's place and 16 pixels below it, both at 100 percent speed.
        gml::path_add(made.out());
        const double x = Get(enemy, Builtin::x), y = Get(enemy, Builtin::y);
        gml::path_add_point(ignored.out(), made.get(), script::Value(x), script::Value(y), script::Value(100));
        gml::path_add_point(ignored.out(), made.get(), script::Value(x), script::Value(y + 16), script::Value(100));
        // Speed 2, end action 0 to stop at the end, and absolute coordinates, so the path begins
        // exactly where the enemy stands.
        gml::path_start(ignored.out(), enemy, made.get(), script::Value(2), script::Value(0), script::Value(1));
        // Position 1 is the path's end; setting it spares the walk and leaves the enemy at its
        // place on the map.
        if (path == Path::Completed) Set(enemy, Builtin::path_position, 1);
    }
    static bool OnAPath(GMLInstance* enemy) { return Get(enemy, Builtin::path_index) >= 0; }
    // Everything destroyed, for the next case.
    static void ClearAll()
    {
        // Each object index is cleared, which takes walls and player along with the enemies;
        // left-over walls would otherwise mix with the next map.
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
            Clear(static_cast<ObjectId>(object));
        // A step runs after the clearing, before the next case draws its map.
        Step();
    }
};

TEST_F(GunSteps, EachTransitionOfThePatrolKindsScript)
{
    struct Case {
        const char* name;
        const std::vector<std::string>* map;
        // The values before the call. A sight timer of 10 only counts to 9, while one at 0 runs
        // the test and becomes 15. In the countdown and the repath timer, -1 stands for not
        // running, and 0 for due now.
        double state, sightTimer, countdown, repathTimer;
        Path path;
        bool deadBody;
        double state2;
        bool onPath;
        // A repath timer of 20 marks a search begun through the search start, as from state 4 with
        // its timer at 0. The approach's own re-test reaches state 3 without it and leaves -1.
        double sightTimer2, repathTimer2;
    } cases[] = {
        {"a delayed alarm at 0 alerts a calm enemy", &kClear, 0, 10, 0, -1, Path::None, false, 1, false, 9, -1},
        {"a sight test that sees the player alerts a calm enemy", &kClear, 0, 0, -1, -1, Path::None, false, 1, false,
         15, -1},
        {"and a searching one, ending its path", &kClear, 3, 0, -1, -1, Path::Running, false, 1, false, 15, -1},
        {"a sight test through a sight blocker fires from its place", &kBlocker, 0, 0, -1, -1, Path::None, false, 2,
         false, 15, -1},
        {"losing sight while approaching starts the search at once", &kWall, 1, 0, -1, -1, Path::None, false, 3, true,
         15, 20},
        {"losing sight while firing from its place too", &kWall, 2, 0, -1, -1, Path::None, false, 3, true, 15, 20},
        {"the approach's own re-test starts a search", &kWall, 1, 10, -1, -1, Path::None, false, 3, true, 9, -1},
        {"the approach's re-test through a sight blocker", &kBlocker, 1, 10, -1, -1, Path::None, false, 2, false, 9,
         -1},
        {"a player beyond 280 pixels ends firing from its place", &kFar, 2, 10, -1, -1, Path::None, false, 3, true, 9,
         -1},
        {"a search without a path calms", &kWall, 3, 10, -1, -1, Path::None, false, 0, false, 9, -1},
        {"a completed path calms and the sight test follows", &kFar, 3, 10, -1, -1, Path::Completed, false, 0, false,
         15, -1},
        {"a dead body stands it down after the sight test", &kClear, 1, 0, -1, -1, Path::Running, true, 0, false, 15,
         -1},
        {"a calm enemy that does not see the player stays calm", &kWall, 0, 0, -1, -1, Path::None, false, 0, false, 15,
         -1},
        {"the search start waits for its timer", &kWall, 4, 10, -1, 5, Path::None, false, 4, false, 9, 4},
        {"and starts the search when it has run out", &kWall, 4, 10, -1, 0, Path::None, false, 3, true, 9, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Room(*c.map);
        ASSERT_NE(enemy, nullptr);
        // The body lies in the cell below the enemy, away from the line to the player, so the
        // sight test still sees the player before the stand-down.
        if (c.deadBody) Put(ObjectId::objDeadBody, 8, 40);
        // The values are written after the room is drawn, so they replace whatever the enemy was
        // created with.
        Set(enemy, VariableId::alert_state, c.state);
        Set(enemy, VariableId::sight_timer, c.sightTimer);
        Set(enemy, VariableId::alert_countdown, c.countdown);
        Set(enemy, VariableId::repath_timer, c.repathTimer);
        OnPath(enemy, c.path);
        // The script is called directly and once, with the enemy as both instances. No other
        // events run, so the path does not advance and the timers show exactly one pass.
        enemy_step_gun_a(enemy, enemy);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), c.state2);
        // A path of the set-up must also be gone where the row says so: sight of the player, a
        // completed path and a dead body each end it.
        EXPECT_EQ(OnAPath(enemy), c.onPath);
        EXPECT_EQ(Get(enemy, VariableId::sight_timer), c.sightTimer2);
        EXPECT_EQ(Get(enemy, VariableId::repath_timer), c.repathTimer2);
        if (c.onPath) {
            // The path of the set-up runs at 2, so 2.5 can only come from a path that the script
            // started.
            EXPECT_EQ(Get(enemy, Builtin::path_speed), 2.5) << "the search walks at 2.5";
        }
        if (c.deadBody) {
            EXPECT_EQ(Get(enemy, VariableId::stood_down), 1);
        }
        // The script makes walls solid for its tests; a wall left solid would change how
        // everything else in the room moves.
        for (GMLInstance* wall : All(ObjectId::objWall)) EXPECT_EQ(Get(wall, Builtin::solid), 0) << "walls passable";
        ClearAll();
    }
}

TEST_F(GunSteps, TheTwinsDifferWhereTheirScriptsDo)
{
    struct Case {
        const char* name;
        GunScript script;
        ObjectId kind;
        const std::vector<std::string>* map;
        // A reset to 8 gives eight steps of counting and a test on the ninth, where the wandering
        // kind's 15 gives one on the sixteenth.
        double state, sightTimer;
        Path path;
        bool deadBody;
        double state2, sightTimer2, stoodDown;
    } cases[] = {
        {"the post kinds test sight every 9th step", enemy_step_gun_pathing, ObjectId::objGangGunStatic, &kClear, 0, 0,
         Path::None, false, 1, 8, 0},
        {"so does the weapon grabber", enemy_step_weapon_grabber, ObjectId::objBulletproofStatic, &kClear, 0, 0,
         Path::None, false, 1, 8, 0},
        {"the wandering kinds do not mark the stand-down", enemy_step_gun_b, ObjectId::objGangGunRandom, &kClear, 1, 0,
         Path::Running, true, 0, 15, 0},
        {"the post kinds do", enemy_step_gun_pathing, ObjectId::objGangGunStatic, &kClear, 1, 0, Path::Running, true, 0,
         8, 1},
        {"the weapon grabber calms at its path's end and tests sight", enemy_step_weapon_grabber,
         ObjectId::objBulletproofStatic, &kFar, 3, 10, Path::Completed, false, 0, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Room(*c.map, c.kind);
        ASSERT_NE(enemy, nullptr);
        if (c.deadBody) Put(ObjectId::objDeadBody, 8, 40);
        Set(enemy, VariableId::alert_state, c.state);
        Set(enemy, VariableId::sight_timer, c.sightTimer);
        // Cleared first, so that a 1 afterwards was written by the script. The same dead body
        // leads to 0 with enemy_step_gun_b and to 1 with enemy_step_gun_pathing.
        Set(enemy, VariableId::stood_down, 0);
        OnPath(enemy, c.path);
        c.script(enemy, enemy);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), c.state2);
        // In the weapon grabber's completed-path row, counting alone would turn 10 into 9. The 8
        // shows that the end of the path ran the sight test at once, before its timer was out.
        EXPECT_EQ(Get(enemy, VariableId::sight_timer), c.sightTimer2);
        EXPECT_EQ(Get(enemy, VariableId::stood_down), c.stoodDown);
        ClearAll();
    }
}

TEST_F(GunSteps, ADeadBodyKeepsEveryGunEnemyCalmAndStillOrWalkingAtOne)
{
    struct Case {
        GunScript script;
        ObjectId kind;
        Path path;
        // A moving enemy is brought to 1, from 3 as well as from 2.5; one whose own speed is 0
        // stays at 0 after its path is ended.
        double speed, speed2;
    } cases[] = {
        {enemy_step_gun_a, ObjectId::objGangGunPatrol, Path::None, 3, 1},
        {enemy_step_gun_b, ObjectId::objGangGunRandom, Path::Running, 0, 0},
        {enemy_step_gun_b, ObjectId::objGangGunRandom, Path::None, 2.5, 1},
        {enemy_step_gun_pathing, ObjectId::objGangGunStatic, Path::Running, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        GMLInstance* enemy = Room(kClear, c.kind);
        Put(ObjectId::objDeadBody, 8, 40);
        Set(enemy, Builtin::speed, c.speed);
        OnPath(enemy, c.path);
        // Forty calls span several sight tests of either period with the player in clear view, so
        // a test that sees the player must not leave the enemy alerted. The state is checked after
        // each call, not just at the end.
        for (int32_t step = 0; step < 40; ++step) {
            c.script(enemy, enemy);
            ASSERT_EQ(Get(enemy, VariableId::alert_state), 0) << "step " << step;
            ASSERT_FALSE(OnAPath(enemy));
        }
        EXPECT_TRUE(All(ObjectId::objEnemyBullet).empty()) << "no shot while the body lies";
        EXPECT_EQ(Get(enemy, Builtin::speed), c.speed2);
        ClearAll();
    }
}

TEST_F(GunSteps, ASearchHoldsTheFireDelayAtFifteenOrOnlyCapsItInHardMode)
{
    struct Case {
        GunScript script;
        ObjectId kind;
        // In normal mode a delay of 3 is raised to 15. In hard mode the smaller of the delay and
        // 15 remains: 3 stays 3, 40 becomes 15. The weapon grabber's 40 is untouched by its
        // search.
        double hardMode, delay, delay2;
    } cases[] = {
        {enemy_step_gun_a, ObjectId::objGangGunPatrol, 0, 3, 15},
        {enemy_step_gun_a, ObjectId::objGangGunPatrol, 1, 3, 3},
        {enemy_step_gun_a, ObjectId::objGangGunPatrol, 1, 40, 15},
        {enemy_step_weapon_grabber, ObjectId::objBulletproofStatic, 0, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToIndex(c.kind) << " hard mode " << c.hardMode << " delay " << c.delay);
        // The mode is set before the room is drawn, so it already holds while the enemy is
        // created.
        script::set_global(GlobalSlot::hard_mode, c.hardMode);
        GMLInstance* enemy = Room(kWall, c.kind);
        Set(enemy, VariableId::alert_state, 3);
        // With 10 left no sight test is due in this call, and together with the running path that
        // keeps the state at 3.
        Set(enemy, VariableId::sight_timer, 10);
        Set(enemy, VariableId::fire_delay, c.delay);
        OnPath(enemy, Path::Running);
        c.script(enemy, enemy);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), 3);
        EXPECT_EQ(Get(enemy, VariableId::fire_delay), c.delay2);
        ClearAll();
    }
    // The mode is a global and outlasts the rooms, so it is put back for the tests that follow.
    script::set_global(GlobalSlot::hard_mode, 0);
}

TEST_F(GunSteps, ThePostKindHoldsItsPostAndWalksBackToIt)
{
    GMLInstance* enemy = Room(kFar, ObjectId::objGangGunStatic);
    // A timer of 100 keeps the sight tests out of the few calls made here, so the changes come
    // from holding and leaving the post.
    Set(enemy, VariableId::sight_timer, 100);
    Set(enemy, VariableId::fire_delay, 3);
    Set(enemy, VariableId::return_started, 1);
    enemy_step_gun_pathing(enemy, enemy);
    EXPECT_EQ(Get(enemy, VariableId::fire_delay), 20) << "held at 20 on its post";
    // Standing on its post clears the flag again, which lets a later call plan a fresh way home.
    EXPECT_EQ(Get(enemy, VariableId::return_started), 0);
    EXPECT_FALSE(OnAPath(enemy));

    // Away from the post with the opening animation done: the way home.
    Set(enemy, Builtin::x, Get(enemy, Builtin::x) + 32);
    enemy_step_gun_pathing(enemy, enemy);
    EXPECT_TRUE(OnAPath(enemy));
    EXPECT_EQ(Get(enemy, Builtin::path_speed), 2.5);

    // A completed path away from the post starts the opening animation
    // where it stands: a GANG enemy showing 201 shows 4001.
    Set(enemy, Builtin::sprite_index, 201);
    Set(enemy, Builtin::path_position, 1);
    // The first call after the path's end only marks the animation as not done; the sprite changes
    // in the second call.
    enemy_step_gun_pathing(enemy, enemy);
    EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 0);
    enemy_step_gun_pathing(enemy, enemy);
    EXPECT_EQ(Get(enemy, Builtin::sprite_index), 4001);
    EXPECT_FALSE(OnAPath(enemy)) << "it stands while the animation plays";
}

TEST_F(GunSteps, SightTestsRunEverySixteenthOrNinthStepStaggeredByTheFirstDelay)
{
    struct Case {
        ObjectId kind;
        int32_t period;
    } cases[] = {{ObjectId::objGangGunPatrol, 16}, {ObjectId::objGangGunStatic, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        // The player beyond sight range: the tests run and find nothing.
        const std::vector<GMLInstance*> enemies =
            Draw({"........................................", ".g.g.g.g...............................P",
                  "........................................"},
                 {{'g', c.kind}});
        // The view of 640 by 48 pixels spans 40 by 3 cells, the whole width and height of the map.
        Camera(0, 0, 640, 48);
        std::vector<double> firstDelay;
        // The delays are read before the first step, since each step counts them down.
        for (GMLInstance* enemy : enemies) firstDelay.push_back(Get(enemy, VariableId::sight_timer));
        std::vector<std::vector<int32_t>> tests(enemies.size());
        for (int32_t step = 1; step <= 40; ++step) {
            std::vector<bool> due;
            // Whether a test is due has to be read before the step, because the step that tests
            // also sets the timer anew. The test is thus seen from the timer alone.
            for (GMLInstance* enemy : enemies) due.push_back(!(Get(enemy, VariableId::sight_timer) > 0));
            Step();
            for (size_t e = 0; e < enemies.size(); ++e)
                if (due[e]) tests[e].push_back(step);
        }
        std::set<int32_t> firsts;
        for (size_t e = 0; e < enemies.size(); ++e) {
            SCOPED_TRACE(testing::Message() << "enemy " << e << ", first delay " << firstDelay[e]);
            // A first delay below 10 puts the first test on step 11 at the latest, and sixteen
            // steps later is 27, so two tests fit into 40 steps for both periods.
            ASSERT_GE(tests[e].size(), 2u);
            // random(10) counts down by 1 a step: the first test comes when
            // it is no longer above 0.
            int32_t expected = 1;
            // A delay of 2.5 is above 0 at 2.5, 1.5 and 0.5, so three steps pass and the first
            // test falls on step 4.
            for (double left = firstDelay[e]; left > 0; left -= 1) ++expected;
            EXPECT_EQ(tests[e][0], expected);
            // After a test the timer restarts from a whole number, so the fraction of the first
            // delay is gone and the gaps are exact.
            for (size_t t = 1; t < tests[e].size(); ++t) EXPECT_EQ(tests[e][t] - tests[e][t - 1], c.period);
            firsts.insert(tests[e][0]);
        }
        // Only more than one distinct step is asked for, since delays such as 3.2 and 3.9 rightly
        // lead to the same step.
        EXPECT_GT(firsts.size(), 1u) << "the enemies test on different steps";
        ClearAll();
    }
}

}  // namespace gun_steps_test

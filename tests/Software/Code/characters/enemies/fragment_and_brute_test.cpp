// Two scripts of the tough kinds: the fragment thrown behind an enemy (its
// start at (78, 100), its flight and its sprite by victim kind), and the
// brute's step script (the approach that brakes within 12 pixels of its
// target, the sight test on every 9th step, the dead body that calms it and
// the player run down within 22 pixels).
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/characters/enemy_scripts/BruteStep.h"
#include "Software/Code/characters/enemy_scripts/FragmentBehind.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/Software/Code/characters/enemies/OwnStepFiguresWorld.h"

namespace {

using namespace enemies_test;

// Calls the two scripts directly on enemies set up by hand, without running world steps, so that
// one call changes one thing and positions stay where they were put. The fragment script leaves a
// new instance and its id on the enemy; the brute script is handed a target point and changes the
// brute's speed, heading, state and timers. The cases of a test share one world and differ by what
// they write into the enemy before the call, and they clear and flush their instances afterwards.
class FragmentAndBrute : public OwnStepFiguresWorld {
protected:
    // The base set-up comes first and the room is opened on top of it. This happens once per test,
    // not per case, so the cases take away only what they placed and leave the room and its grid
    // standing.
    void SetUp() override
    {
        OwnStepFiguresWorld::SetUp();
        OpenGriddedRoom();
    }
    // A brute approaching (alert_state 1), its sight test far off, at its
    // start point's right.
    GMLInstance* Brute(double x, double y)
    {
        GMLInstance* brute = Put(ObjectId::objBulletproofChaser, x, y);
        Set(brute, VariableId::alert_state, 1);
        // -1 is the resting value of the countdown, so no wake interferes. The two delays of 100
        // keep the sight test and the run-down out of a single call; a test that wants one of them
        // overwrites its timer.
        Set(brute, VariableId::alert_countdown, -1);
        Set(brute, VariableId::sight_timer, 100);
        Set(brute, VariableId::fire_delay, 100);
        Set(brute, Builtin::speed, 0);
        return brute;
    }
};

// With the enemy at (100, 100) facing 0, the start is 100 - 22 = 78 and the flight goes on at 180,
// away from its back. The thrower is the same gang gunner in every row and only the victim index
// passed in changes, so the sprite follows that argument and not the enemy. The police fat kind
// has a sprite of its own, 1574, whereas both trooper fat kinds take their faction's 3906.
TEST_F(FragmentAndBrute, TheFragmentStarts22PixelsBehindTheEnemy)
{
    struct Case {
        const char* name;
        ObjectId victim;
        double sprite;  // -1: the fragment keeps its own
    } cases[] = {
        {"police faction", ObjectId::objEnemyPoliceParent, 3904},
        {"guard faction", ObjectId::objEnemyGuardParent, 3905},
        {"trooper faction", ObjectId::objEnemyTrooperParent, 3906},
        {"the police fat kind", ObjectId::objPoliceFat, 1574},
        {"the trooper fat kind 698 as the trooper faction", ObjectId::objTrooperFatAlt, 3906},
        {"the trooper gunner 704 as the trooper faction", ObjectId::objTrooperFat, 3906},
        {"the set piece walker", ObjectId::objSetPieceWalker, 3907},
        {"the ammunition character", ObjectId::objPlayerGunner, 483},
        {"a kind of no row", ObjectId::objGangGunRandom, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(ObjectId::objGangGunRandom, 100, 100);
        Set(enemy, Builtin::direction, 0);
        spawn_fragment_behind(enemy, ToIndex(c.victim));
        const std::vector<GMLInstance*> fragments = All(ObjectId::objFlungFragment);
        ASSERT_EQ(fragments.size(), 1u);
        GMLInstance* fragment = fragments[0];
        EXPECT_EQ(Get(enemy, VariableId::new_fragment), Get(fragment, Builtin::id));
        EXPECT_DOUBLE_EQ(Get(fragment, Builtin::x), 78);
        // A tolerance is needed on y because the sine of 180 degrees does not come out as exactly
        // 0 in floating point.
        EXPECT_NEAR(Get(fragment, Builtin::y), 100, 1e-9);
        EXPECT_DOUBLE_EQ(Get(fragment, Builtin::speed), 2.5);
        EXPECT_EQ(Get(fragment, Builtin::direction), 180);
        EXPECT_GE(Get(fragment, Builtin::image_angle), 0);
        EXPECT_LT(Get(fragment, Builtin::image_angle), 360);
        EXPECT_EQ(Get(fragment, Builtin::sprite_index), c.sprite < 0 ? enemies_test::kActorSprite : c.sprite);
        Clear(ObjectId::objFlungFragment);
        Clear(ObjectId::objGangGunRandom);
        Flush();
    }
}

// The target lies straight up the screen, which is direction 90. A gap of exactly 12 already
// brakes: 2 - 0.25 = 1.75. The turn is limited to 20 degrees a call, so heading 0 becomes 20,
// while heading 80 needs only 10 and arrives at 90. Beyond 12 pixels the speed grows by 0.5 up to
// 3, so 2.8 gives 3 and not 3.3.
TEST_F(FragmentAndBrute, TheBruteBrakesWithin12PixelsOfItsTargetAndAcceleratesBeyond)
{
    struct Case {
        const char* name;
        double gap;  // to the target, straight up the screen
        double speed;
        double direction;
        double expectedSpeed;
        double expectedDirection;
    } cases[] = {
        {"beyond 12 px: accelerates by 0.5", 40, 0, 90, 0.5, 90},
        {"capped at 3", 40, 2.8, 90, 3, 90},
        {"12 px: brakes by 0.25 and turns at most 20 degrees", 12, 2, 0, 1.75, 20},
        {"within 12 px, standing, close to its heading: turns the rest", 8, 0, 80, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(200, 200 - c.gap);
        GMLInstance* brute = Brute(200, 200);
        Set(brute, Builtin::speed, c.speed);
        Set(brute, Builtin::direction, c.direction);
        enemy_step_brute(brute, 200, 200 - c.gap);
        EXPECT_NEAR(Get(brute, Builtin::speed), c.expectedSpeed, 1e-9);
        EXPECT_NEAR(Get(brute, Builtin::direction), c.expectedDirection, 1e-9);
        EXPECT_EQ(Get(brute, VariableId::melee_sight_timer), 0);
        EXPECT_EQ(Get(brute, VariableId::alert_state), 1) << "the re-test toward the player sees it";
        EXPECT_EQ(Get(brute, VariableId::fire_delay), 99);
        Clear(ObjectId::objBulletproofChaser);
        Clear(ObjectId::objPlayerParent);
        Flush();
    }
}

// The timer starts at 0, so the first call tests at once and the next tests follow 9 calls apart:
// 1, 10, 19.
TEST_F(FragmentAndBrute, TheBrutesSightTestRunsOnEvery9thStep)
{
    Player(400, 200);
    GMLInstance* brute = Brute(200, 200);
    Set(brute, VariableId::alert_state, 0);
    Set(brute, VariableId::sight_timer, 0);
    std::vector<int32_t> tests;
    for (int32_t step = 1; step <= 20; ++step) {
        // 7 is a marker written before the call; any other value afterwards means that the sight
        // test ran and stored its result. This holds only as long as 7 is not itself a result of
        // the test.
        Set(brute, VariableId::player_visibility, 7);
        enemy_step_brute(brute, 400, 200);
        if (Get(brute, VariableId::player_visibility) != 7) tests.push_back(step);
        // Held calm at its post so that only the timer decides.
        Set(brute, VariableId::alert_state, 0);
        // A brute that has seen the player may have started a path or picked up speed; both are
        // undone so that the calls begin alike and only the timer differs.
        script::end_path(brute);
        Set(brute, Builtin::speed, 0);
    }
    EXPECT_EQ(tests, (std::vector<int32_t>{1, 10, 19}));
}

// The body lies about 360 pixels from the brute, so it need not be close to have its effect. The
// speed is cut to its sign, 2.5 to 1 and 0 to 0: a brute that was moving goes on slowly and a
// standing one is not set in motion.
TEST_F(FragmentAndBrute, ADeadBodyCalmsTheBruteAndKeepsTheSignOfItsSpeed)
{
    struct Case {
        const char* name;
        double speed;
        double expected;
    } cases[] = {{"moving", 2.5, 1}, {"standing", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(400, 400);
        Put(ObjectId::objDeadBody, 500, 400);
        GMLInstance* brute = Brute(200, 200);
        Set(brute, VariableId::alert_state, 3);
        Set(brute, Builtin::speed, c.speed);
        enemy_step_brute(brute, 400, 400);
        EXPECT_EQ(Get(brute, VariableId::alert_state), 0);
        EXPECT_EQ(Get(brute, VariableId::stood_down), 1);
        EXPECT_EQ(Get(brute, Builtin::speed), c.expected);
        for (ObjectId kind : {ObjectId::objBulletproofChaser, ObjectId::objPlayerParent, ObjectId::objDeadBody})
            Clear(kind);
        Flush();
    }
}

// The limit itself is outside: 21 pixels kills and 22 does not. Being near is not enough either,
// for a delay still running at 3 spares the player at 21 pixels.
TEST_F(FragmentAndBrute, AnApproachingBruteRunsDownThePlayerWithin22Pixels)
{
    struct Case {
        const char* name;
        double gap;
        double delay;
        bool killed;
    } cases[] = {
        {"21 px", 21, 0, true},
        {"22 px", 22, 0, false},
        {"21 px while its delay runs", 21, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 200 + c.gap, 200);
        GMLInstance* brute = Brute(200, 200);
        // This replaces the 100 that the helper sets, which would keep the brute from striking in
        // any of the rows.
        Set(brute, VariableId::fire_delay, c.delay);
        enemy_step_brute(brute, 200 + c.gap, 200);
        EXPECT_EQ(Alive(player), !c.killed);
        for (ObjectId kind : {ObjectId::objBulletproofChaser, ObjectId::objPlayerParent}) Clear(kind);
        Flush();
    }
}

}  // namespace

// The chasing enemy's step: the sight test after a finished path, the dead
// body, strikes with their sounds, hits, and a chase run through the real
// update phases.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Software/Code/characters/enemies/ChaserStep.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/worlds/ShootWorld.h"
#include "catalogue/Globals.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;
using qwv2::catalogue::GlobalSlot;

// Tests the chaser's step both on its own, through enemy_step_chaser, and inside the full update
// phases, through Step. The fixture prepares the sprite tables and the strike sounds, because the
// step reads them to tell whether a strike is running and to play one. OpenRoom then places a
// player and a chaser a chosen distance apart, and a test sets the state and counters that lead to
// the branch it wants. Tests with several cases tear the whole world down and set it up again
// between them, so that no counter, sound or sprite carries over.
class Chaser : public ShootWorld {
protected:
    // The two strike sounds, loaded as real sounds so a test hears which one
    // a step played.
    static constexpr int32_t kStrike1 = 0;
    static constexpr int32_t kStrike2 = 1;

    void SetUp() override
    {
        ShootWorld::SetUp();
        // The sprite has to be bound before the tables are built, since the build is what makes
        // the new binding take effect for the step. TearDown repeats the pair with an empty list,
        // so the strike sprite doesn't linger in the tables for later tests.
        BindSpriteConstants({kStrikeSprite});
        sprite_tables_build();
        sounds_.Load({kStrike1, kStrike2});
        // Takes the current set, changes two entries and pins the result, so the other named
        // resources keep their values.
        shared::NamedResources named = shared::named_resources();
        named.sndEnemyStrike1 = kStrike1;
        named.sndEnemyStrike2 = kStrike2;
        shared::named_resources_pin(named);
    }
    void TearDown() override
    {
        sounds_.Unload();
        BindSpriteConstants({});
        sprite_tables_build();
        ShootWorld::TearDown();
    }
    // An open room with the player at (200, 100) and a chaser at (200 - gap, 100)
    // facing right, standing at its home point, its next sight test far off.
    void OpenRoom(double gap)
    {
        // 24 by 16 open cells make a room of 384 by 256 pixels. With a gap of 15 the chaser stands
        // at x 185. Its sight countdown of 100 keeps sight tests out of a single step, unless a
        // test sets it lower.
        Draw(std::vector<std::string>(16, std::string(24, '.')));
        path_grid_build();
        player_ = Put(ObjectId::objPlayerWalkerTwin, 200, 100);
        chaser_ = Put(ObjectId::objEnemyChaserA, 200 - gap, 100);
        script::set(chaser_, Builtin::direction, 0);
        SetVar(chaser_, VariableId::sight_countdown, 100);
    }
    static bool InsideAWall(GMLInstance* i)
    {
        gml::script::Value x(X(i)), y(Y(i)), wall(object_index(ObjectId::objWall)), result;
        // Tests the single point of the chaser's position, not its collision mask, so touching a
        // wall with its edge doesn't count as being inside.
        gml::position_meeting(result.out(), x.get(), y.get(), wall.get());
        return result.Number() > 0;
    }
    GMLInstance* player_ = nullptr;
    GMLInstance* chaser_ = nullptr;
    HeardSounds sounds_;
};

TEST_F(Chaser, AFinishedPathMakesASightTestInTheSameStep)
{
    OpenRoom(100);
    grid_path_start_default(chaser_, Var(chaser_, VariableId::own_path), 60, 60);
    // Position 1 is the end of the path. The countdown of 5 below wouldn't run out in this step,
    // so a sight test made now can come just from the finished path.
    script::set(chaser_, Builtin::path_position, 1);
    SetVar(chaser_, VariableId::chase_state, 3);
    SetVar(chaser_, VariableId::sight_countdown, 5);
    // 7 is a marker that differs from the expected 0, which proves that the result was written in
    // this step.
    SetVar(chaser_, VariableId::sight_result, 7);
    enemy_step_chaser(chaser_);
    EXPECT_EQ(Var(chaser_, VariableId::sight_result), 0);
    EXPECT_EQ(Var(chaser_, VariableId::sight_countdown), 8);
    EXPECT_EQ(Var(chaser_, VariableId::chase_state), 1) << "the clear line starts the run";
}

// What the chaser does about a wall depends on its state: an idle one ignores a player behind it,
// while a running one turns to pursuit. A sight blocker is weaker than a wall and makes even an
// idle chaser plan a path.
TEST_F(Chaser, TheSightTestSetsTheStateByWhatItSees)
{
    struct Case {
        const char* name;
        char between;  // the cell between them
        double stateBefore;
        double stateAfter;
    } cases[] = {
        {"clear from idle", '.', 0, 1},
        {"sight blocker only: plans a path", 'S', 0, 3},
        {"a wall leaves idle alone", '#', 0, 0},
        {"a wall turns the run into pursuit", '#', 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string row(24, '.');
        row[8] = c.between;
        std::vector<std::string> map(16, std::string(24, '.'));
        map[6] = row;
        // The obstacle is three cells high, around the row in which both stand, so it spans y 80
        // to 128 while the line between them runs at y 104.
        map[5][8] = map[7][8] = c.between;
        Draw(map);
        path_grid_build();
        GMLInstance* player = Put(ObjectId::objPlayerWalkerTwin, 200, 104);
        GMLInstance* chaser = Put(ObjectId::objEnemyChaserA, 72, 104);
        SetVar(chaser, VariableId::sight_countdown, 0);
        SetVar(chaser, VariableId::chase_state, c.stateBefore);
        // Starts at -1 so that the reset to 0 at the beginning of a pursuit can be seen.
        SetVar(chaser, VariableId::pursuit_timer, -1);
        enemy_step_chaser(chaser);
        EXPECT_EQ(Var(chaser, VariableId::chase_state), c.stateAfter);
        EXPECT_EQ(Var(chaser, VariableId::sight_countdown), 8);
        if (c.stateBefore == 1 && c.stateAfter == 3) {
            EXPECT_EQ(Var(chaser, VariableId::pursuit_timer), 0);
        }
        (void)player;
        // The pair must be run in this order: after the last case the framework calls TearDown
        // once more and needs a world that has been set up.
        TearDown();
        SetUp();
    }
}

TEST_F(Chaser, ADeadBodyEndsTheChaseInEveryStep)
{
    OpenRoom(100);
    // The body lies away from both of them, so its presence in the room is enough and no contact
    // is needed.
    Put(ObjectId::objDeadBody, 300, 200);
    SetVar(chaser_, VariableId::chase_state, 1);
    script::set(chaser_, Builtin::speed, 2.5);
    enemy_step_chaser(chaser_);
    EXPECT_EQ(Var(chaser_, VariableId::chase_state), 0);
    EXPECT_EQ(Var(chaser_, VariableId::body_seen), 1);
    EXPECT_EQ(script::get(chaser_, Builtin::speed), 1) << "speed = sign(speed)";
    for (int step = 0; step < 3; ++step) {
        // Allows a sight test in each of these steps. The line to the player is clear, and without
        // the body it would start the chase again.
        SetVar(chaser_, VariableId::sight_countdown, 0);
        Step();
        EXPECT_EQ(Var(chaser_, VariableId::chase_state), 0) << step;
        EXPECT_EQ(Var(chaser_, VariableId::body_seen), 1) << step;
    }
}

// A strike needs three things at once: cooldown at 0, a gap below 22 and a sprite that isn't
// already striking. It then sets the cooldown to 30 and the frame to 1. With a cooldown of 3 the
// step merely counts down to 2, and a gap of exactly 22 is refused.
TEST_F(Chaser, AStrikeStartsOnlyWhenCooledDownCloseAndNotStrikingAlready)
{
    struct Case {
        const char* name;
        double gap;
        double cooldown;
        int32_t sprite;
        double cooldownAfter;
        double imageIndexAfter;
        bool strikeSound;
    } cases[] = {
        {"cooled down within 22 pixels", 15, 0, kActorSprite, 30, 1, true},
        {"still cooling down", 15, 3, kActorSprite, 2, 0, false},
        {"already in a striking sprite", 15, 0, kStrikeSprite, 0, 0, false},
        {"22 pixels away is too far", 22, 0, kActorSprite, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRoom(c.gap);
        script::set(chaser_, Builtin::sprite_index, c.sprite);
        script::set(chaser_, Builtin::image_index, 0);
        SetVar(chaser_, VariableId::chase_state, 1);
        SetVar(chaser_, VariableId::fire_cooldown, c.cooldown);
        enemy_step_chaser(chaser_);
        EXPECT_EQ(Var(chaser_, VariableId::fire_cooldown), c.cooldownAfter);
        EXPECT_EQ(script::get(chaser_, Builtin::image_index), c.imageIndexAfter);
        EXPECT_EQ(sounds_.TakeHeard().size(), c.strikeSound ? 1u : 0u) << "one of the two strike sounds";
        TearDown();
        SetUp();
    }
}

TEST_F(Chaser, BothStrikeSoundsAreChosenFromOneRandomStream)
{
    // One stream over all the strikes: each draws once from the C generator.
    OpenRoom(15);
    // A fixed seed makes the 16 choices repeatable. Seeding inside the loop would give the same
    // first draw each time, and one of the two sounds would go unheard.
    platform::CSrand(5);
    std::multiset<int32_t> heard;
    for (int strike = 0; strike < 16; ++strike) {
        SCOPED_TRACE("strike " + std::to_string(strike));
        // Puts back what a strike changes or depends on. The sprite matters as much as the
        // cooldown, as a chaser still in the striking sprite wouldn't strike again.
        script::set(chaser_, Builtin::x, 185);
        script::set(chaser_, Builtin::y, 100);
        script::set(chaser_, Builtin::sprite_index, kActorSprite);
        SetVar(chaser_, VariableId::chase_state, 1);
        SetVar(chaser_, VariableId::fire_cooldown, 0);
        SetVar(chaser_, VariableId::sight_countdown, 100);
        enemy_step_chaser(chaser_);
        ASSERT_EQ(Var(chaser_, VariableId::fire_cooldown), 30) << "the strike started";
        const std::vector<int32_t> now = sounds_.TakeHeard();
        ASSERT_EQ(now.size(), 1u) << "exactly one strike sound";
        heard.insert(now[0]);
    }
    EXPECT_GT(heard.count(kStrike1), 0u);
    EXPECT_GT(heard.count(kStrike2), 0u);
}

TEST_F(Chaser, TheStrikeSoundPlaysInTheStepsAStrikeStartsAndNoOthers)
{
    // Running at the player from 60 pixels: it closes in, strikes, and
    // strikes again each time the 30-step cooldown runs out.
    OpenRoom(60);
    SetVar(chaser_, VariableId::chase_state, 1);
    SetVar(chaser_, VariableId::fire_cooldown, 0);
    std::vector<int> soundSteps, strikeSteps;
    for (int step = 0; step < 100; ++step) {
        SetVar(chaser_, VariableId::sight_countdown, 100);
        const double cooldownBefore = Var(chaser_, VariableId::fire_cooldown);
        Step();
        if (!sounds_.TakeHeard().empty()) soundSteps.push_back(step);
        // A strike is recognised by the cooldown arriving at 30 from another value, independently
        // of the sound. The two lists of steps can therefore be compared as separate evidence.
        if (Var(chaser_, VariableId::fire_cooldown) == 30 && cooldownBefore != 30) strikeSteps.push_back(step);
    }
    EXPECT_GE(strikeSteps.size(), 2u) << "it struck again after the cooldown";
    EXPECT_EQ(soundSteps, strikeSteps);
    ASSERT_GE(strikeSteps.size(), 2u);
    EXPECT_GT(strikeSteps[0], 0) << "not before it is within reach";
    // The strike step sets 30, the next 30 steps count it down to 0, and the one after that
    // strikes again, which makes 31.
    EXPECT_EQ(strikeSteps[1] - strikeSteps[0], 31) << "30 steps of cooldown, then the next strike";
}

// A hit is an overlap either where the chaser stands or 8 pixels ahead of it. At offset 20 the
// masks meet just through the shift, which leaves 12 between them; at 28 it leaves 20, which is
// too far. Behind it the shift doesn't help, so -10 hits by plain overlap and -20 misses.
TEST_F(Chaser, AStrikeHitsThePlayerAheadOrOverlapping)
{
    struct Case {
        const char* name;
        double playerOffset;  // along x; the chaser faces right
        bool hit;
    } cases[] = {
        {"8 pixels ahead meets it", 20, true}, {"overlapping ahead", 10, true}, {"overlapping behind", -10, true},
        {"behind and apart", -20, false},      {"too far ahead", 28, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRoom(100);
        script::set(player_, Builtin::x, X(chaser_) + c.playerOffset);
        script::set(chaser_, Builtin::sprite_index, kStrikeSprite);
        script::set(chaser_, Builtin::speed, 0.5);
        script::set(chaser_, Builtin::direction, 0);
        SetVar(chaser_, VariableId::hit_player, 0);
        // Cleared to -1 so that the chaser's id found there after a hit must have been written by
        // this step, along with its sprite.
        script::set_global(GlobalSlot::scratch_id, -1);
        enemy_step_chaser(chaser_);
        EXPECT_EQ(Var(chaser_, VariableId::hit_player), c.hit ? 1 : 0);
        EXPECT_EQ(Var(chaser_, VariableId::enemy_aim_direction), 0);
        if (c.hit) {
            EXPECT_EQ(script::get(chaser_, Builtin::speed), 0);
            EXPECT_EQ(script::global_number(GlobalSlot::scratch_id), script::get(chaser_, Builtin::id));
            EXPECT_EQ(script::global_number(GlobalSlot::scratch_sprite), kStrikeSprite);
        }
        TearDown();
        SetUp();
    }
}

// The blocker covers rows 2 to 6 and leaves rows 1 and 7 open, so there is a way round at both
// ends. The chaser must go through state 3, stay out of walls in each step and come within 22
// pixels, its striking reach, in at most 600 steps.
TEST_F(Chaser, TheChaserWalksAroundASightBlockerToThePlayer)
{
    Actors actors = Draw({
        "########################",
        "#......................#",
        "#..........S...........#",
        "#..........S...........#",
        "#...C......S......P....#",
        "#..........S...........#",
        "#..........S...........#",
        "#......................#",
        "########################",
    });
    path_grid_build();
    GMLInstance* chaser = actors.chasers[0];
    GMLInstance* player = actors.players[0];
    SetVar(chaser, VariableId::sight_countdown, 0);
    bool reached = false;
    bool sawPursuit = false;
    for (int step = 0; step < 600 && !reached; ++step) {
        Step();
        sawPursuit = sawPursuit || Var(chaser, VariableId::chase_state) == 3;
        ASSERT_FALSE(InsideAWall(chaser)) << "step " << step << " at " << X(chaser) << ", " << Y(chaser);
        reached = std::hypot(X(chaser) - X(player), Y(chaser) - Y(player)) < 22;
    }
    EXPECT_TRUE(sawPursuit) << "the blocker hid the player";
    EXPECT_TRUE(reached) << "ended at " << X(chaser) << ", " << Y(chaser);
    EXPECT_EQ(script::get(script::first_instance(ObjectId::objWall), Builtin::solid), 0)
        << "walls passable after the step";
}

// The enemy's counters are one set of variables that the enemy objects, the
// behaviour scripts and the fire routines each name their own way: a value
// written under any name is the one the chaser's step counts down.
TEST_F(Chaser, TheCountersAnswerToEverySubsystemsNames)
{
    struct Case {
        const char* what;
        double chasing;  // the chase state before the step
        VariableId written;
        double value;
        VariableId read;
        double after;
    } cases[] = {
        {"the alert countdown as the set-up scripts write it", 0, VariableId::alert_countdown, 3,
         VariableId::wake_countdown, 2},
        {"the alert countdown as the enemy objects know it", 0, VariableId::alert_delay, 3, VariableId::wake_countdown,
         2},
        {"an alert countdown run out starts the chase", 0, VariableId::alert_countdown, 0, VariableId::alert_state, 1},
        {"the sight timer", 0, VariableId::sight_timer, 5, VariableId::sight_countdown, 4},
        {"the fire delay while chasing", 1, VariableId::fire_delay, 5, VariableId::fire_cooldown, 4},
        {"the shot cooldown while chasing", 1, VariableId::shot_cooldown, 5, VariableId::fire_cooldown, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 150 pixels is far outside the strike reach of 22, so no strike can set the cooldown to
        // 30 and hide the count.
        OpenRoom(150);
        SetVar(chaser_, VariableId::chase_state, c.chasing);
        SetVar(chaser_, VariableId::wake_countdown, -1);
        SetVar(chaser_, VariableId::fire_cooldown, 0);
        // Must come after the two defaults above: the names share one variable, so a default
        // written later would overwrite the value under test. A 5 written as `fire_delay`, for
        // example, has to be read as 4 from `fire_cooldown`.
        SetVar(chaser_, c.written, c.value);
        enemy_step_chaser(chaser_);
        EXPECT_EQ(Var(chaser_, c.read), c.after);
        TearDown();
        SetUp();
    }
}

}  // namespace

// The common enemy kind: its creation, its sight test, the approach step,
// and runs through the real update phases: creeping along walls, and running
// at the player and disappearing on contact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Software/Code/characters/enemies/CommonKind.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/support/worlds/ShootWorld.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;

// Each test lays out its own room with Draw and then places actors with Put or by map letter.
// Tests that step a creeper through sight, pursuit or creeping call path_grid_build after Draw, so
// that the grid is built from the walls of that room.
class CommonKind : public ShootWorld {
protected:
    // Looks only at the instance's own position, not at its whole box. A creeper whose edge
    // touches a wall therefore still counts as outside, which matters because it hugs walls as it
    // creeps.
    static bool InsideAWall(GMLInstance* i)
    {
        gml::script::Value x(X(i)), y(Y(i)), wall(object_index(ObjectId::objWall)), result;
        gml::position_meeting(result.out(), x.get(), y.get(), wall.get());
        return result.Number() > 0;
    }

    // A creeper at (72, 104) and the player at (200, 104) in an open room of
    // 24 x 16 cells, with a three-cell column of `between` (a map letter)
    // across the line from one to the other, and the room's grid built.
    GMLInstance* FacingThePlayerAcross(char between)
    {
        std::vector<std::string> map(16, std::string(24, '.'));
        // The first index is the row and the second the column. With 16-pixel cells, column 8
        // spans x 128 to 143 and rows 5 to 7 span y 80 to 127, so the level line at y = 104
        // crosses the middle cell halfway between the two actors.
        map[5][8] = map[6][8] = map[7][8] = between;
        Draw(map);
        path_grid_build();
        Put(ObjectId::objPlayerWalkerTwin, 200, 104);
        GMLInstance* creeper = Put(ObjectId::objEnemyCommonKind, 72, 104);
        // Creation may shift the creeper up against a wall on its left, so y is written back
        // afterwards. Without this the line to the player would not be level and could miss the
        // three cells.
        script::set(creeper, Builtin::y, 104);
        return creeper;
    }
};

TEST_F(CommonKind, CreationSetsItUpBesideTheNearestWallOnItsLeft)
{
    Draw(std::vector<std::string>(16, std::string(16, '.')));
    GMLInstance* wall = Put(ObjectId::objWall, 92, 60);
    // Facing right (image angle 0), its left is up: the wall's bottom edge is
    // y = 75, 16 pixels above the creeper's top edge (92).
    GMLInstance* creeper = Put(ObjectId::objEnemyCommonKind, 100, 100);
    // The wall fills y 60 to 75 and the creeper's top edge starts at 92, which leaves 16 free
    // rows. Moving up by 16, from 100 to 84, brings the top edge to 76, directly below the wall. x
    // must not change, since left is straight up here.
    EXPECT_EQ(Y(creeper), 84);
    EXPECT_EQ(X(creeper), 100);
    EXPECT_EQ(script::get(creeper, Builtin::speed), 1);
    EXPECT_EQ(Var(creeper, VariableId::chase_state), 0);
    EXPECT_EQ(Var(creeper, VariableId::wake_countdown), -1);
    EXPECT_EQ(Var(creeper, VariableId::body_seen), 0);
    EXPECT_EQ(Var(creeper, VariableId::enemy_active), 1);
    // Only upper bounds are checked for these two counters, so their exact start values may differ
    // from one creation to the next.
    EXPECT_LT(Var(creeper, VariableId::approach_mark), 30);
    EXPECT_LT(Var(creeper, VariableId::sight_countdown), 10);
    // The variable holds a handle, so the registry lookup shows that creation really made a path
    // and did not just store a number.
    EXPECT_NE(gml::HandleRegistry::Instance()->Paths().Get(static_cast<int32_t>(Var(creeper, VariableId::own_path))),
              nullptr);
    EXPECT_EQ(script::get(creeper, Builtin::visible), 1);
    EXPECT_EQ(script::get(wall, Builtin::solid), 0) << "walls passable again";
}

TEST_F(CommonKind, ANewInstanceStaysInvisibleWhileTheScreenOverlayEffectExists)
{
    // The overlay has to exist before the creeper is put down: visibility is read straight after
    // Put, with no step in between, so creation alone decides it.
    Draw(std::vector<std::string>(8, std::string(8, '.')));
    Put(ObjectId::objScreenOverlayEffect, 0, 0);
    EXPECT_EQ(script::get(Put(ObjectId::objEnemyCommonKind, 60, 60), Builtin::visible), 0);
}

TEST_F(CommonKind, TheSightTestMovesTheStateAndTheStepActsOnIt)
{
    // The states in the table are 0 idle, 1 running, 2 planning and 3 pursuing. No row ends in 2:
    // a creeper that starts the step planning behind a wall has its path and leaves with 3 in the
    // same step. A wall leaves an idle creeper idle, while a mere sight blocker sends it from 0 to
    // 3.
    struct Case {
        const char* name;
        char between;
        double stateBefore;
        double stateAfter;
    } cases[] = {
        {"clear from idle: runs", '.', 0, 1},       {"clear while pursuing: runs", '.', 3, 1},
        {"a wall leaves idle creeping", '#', 0, 0}, {"a wall turns the run into pursuit", '#', 1, 3},
        {"a wall keeps planning", '#', 2, 3},       {"sight blocker only: plans a path", 'S', 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* creeper = FacingThePlayerAcross(c.between);
        // A countdown of 0 makes the sight test due in this very step. The step then reloads it
        // with 15, which is checked below for every row, whatever the test saw.
        SetVar(creeper, VariableId::sight_countdown, 0);
        SetVar(creeper, VariableId::chase_state, c.stateBefore);
        common_kind_step(creeper);
        EXPECT_EQ(Var(creeper, VariableId::chase_state), c.stateAfter);
        EXPECT_EQ(Var(creeper, VariableId::sight_countdown), 15);
        // Each case needs a fresh world, or the earlier walls, player and creeper would remain.
        // SetUp follows at once because the framework runs TearDown once more when the test ends.
        TearDown();
        SetUp();
    }
}

TEST_F(CommonKind, WithinTwelvePixelsItBrakesAndMayEndSlightlyBackward)
{
    Draw(std::vector<std::string>(16, std::string(16, '.')));
    path_grid_build();
    GMLInstance* creeper = Put(ObjectId::objEnemyCommonKind, 100, 140);
    script::set(creeper, Builtin::y, 140);
    script::set(creeper, Builtin::direction, 90);
    script::set(creeper, Builtin::speed, 0.1);
    // The target is 10 pixels to the right, inside the braking distance. Speed drops by 0.25, from
    // 0.1 to -0.15, and is not stopped at zero. The heading turns 10 degrees from 90 toward 0,
    // giving 80.
    common_kind_approach(creeper, 110, 140);
    EXPECT_NEAR(script::get(creeper, Builtin::speed), -0.15, 1e-9);
    EXPECT_EQ(script::get(creeper, Builtin::direction), 80);
    EXPECT_EQ(Var(creeper, VariableId::approach_mark), 0);
    // This target lies well beyond 12 pixels, so the braking case no longer applies. Only the
    // speed limit of 5 is checked.
    common_kind_approach(creeper, 140, 140);
    EXPECT_LE(script::get(creeper, Builtin::speed), 5);
}

TEST_F(CommonKind, ItRunsAtAPlayerInSightAndDisappearsOnContact)
{
    Actors actors = Draw({
        "####################",
        "#..................#",
        "#..K...........P...#",
        "#..................#",
        "####################",
    });
    path_grid_build();
    // The id is taken while the creeper exists, because the loop and the checks after it ask about
    // an instance that will be gone.
    const int32_t id = static_cast<int32_t>(script::get(actors.common[0], Builtin::id));
    // The huge start value makes the final distance check fail if the loop never ran.
    double lastDistance = 1e9;
    int steps = 0;
    for (; steps < 400 && Alive(id); ++steps) {
        GMLInstance* creeper = actors.common[0];
        // Measured before the step, so after the loop it holds the distance at the start of the
        // step in which the creeper disappeared.
        lastDistance = std::hypot(X(creeper) - X(actors.players[0]), Y(creeper) - Y(actors.players[0]));
        Step();
    }
    EXPECT_FALSE(Alive(id)) << "still there after " << steps << " steps";
    EXPECT_FALSE(script::exists(ObjectId::objEnemyCommonKind));
    EXPECT_LT(lastDistance, 30) << "it was close when it went";
}

TEST_F(CommonKind, IdleItCreepsAlongTheWallsWithoutEnteringThem)
{
    Actors actors = Draw({
        "################",
        "#..............#",
        "#.K............#",
        "#..............#",
        "#..............#",
        "#..............#",
        "################",
    });
    path_grid_build();
    GMLInstance* creeper = actors.common[0];
    const double startX = X(creeper), startY = Y(creeper);
    double travelled = 0;
    // The map has no player, so the state must stay 0 throughout. At speed 1, 300 steps cover at
    // most about 300 pixels; asking for more than 250 leaves some room for steps lost at corners.
    for (int step = 0; step < 300; ++step) {
        const double x = X(creeper), y = Y(creeper);
        Step();
        // Adds up the movement of each step, so going back and forth counts here. The straight
        // distance from the start, checked at the end, is what rules out jitter on one spot. A lap
        // along these walls is about 544 pixels, so 300 steps cannot bring it back to where it
        // began.
        travelled += std::hypot(X(creeper) - x, Y(creeper) - y);
        ASSERT_FALSE(InsideAWall(creeper)) << "step " << step << " at " << X(creeper) << ", " << Y(creeper);
        ASSERT_EQ(Var(creeper, VariableId::chase_state), 0) << "no player to see";
    }
    EXPECT_GT(travelled, 250) << "it kept moving at speed 1";
    EXPECT_GT(std::hypot(X(creeper) - startX, Y(creeper) - startY), 16) << "it went somewhere";
}

// The alert loaded as a real sound, so a test hears whether the step played it.
class CommonKindAlert : public CommonKind {
protected:
    static constexpr int32_t kAlert = 0;
    // The world is set up first, then the sound is loaded, then its id is pinned. Only the alert
    // entry of the copied names is changed; the others keep their values.
    void SetUp() override
    {
        CommonKind::SetUp();
        sounds_.Load({kAlert});
        shared::NamedResources named = shared::named_resources();
        named.sndEnemyAlert = kAlert;
        shared::named_resources_pin(named);
    }
    // Undoes SetUp in reverse: the sound goes before the world does.
    void TearDown() override
    {
        sounds_.Unload();
        CommonKind::TearDown();
    }
    // The alert is the only sound loaded here, so anything heard counts as the alert. Asking also
    // empties the list, so a test must ask once per step and keep the answer.
    bool AlertHeard() const { return !sounds_.TakeHeard().empty(); }
    HeardSounds sounds_;
};

// The alert needs three things at once: a due sight test, a clear line, and state 0 or 2 before
// the step. A pursuing creeper (3) that sees the player again does go back to running, but
// silently.
TEST_F(CommonKindAlert, TheAlertSoundsOnlyWhenAClearLineStartsTheRunFromIdleOrPlanning)
{
    struct Case {
        const char* name;
        char between;
        double countdown;  // sight_countdown before the step
        double stateBefore;
        bool alert;
    } cases[] = {
        {"clear from idle", '.', 0, 0, true},
        {"clear while planning a path", '.', 0, 2, true},
        {"clear while already running", '.', 0, 1, false},
        {"clear while pursuing", '.', 0, 3, false},
        {"a wall in between", '#', 0, 0, false},
        {"a wall while running", '#', 0, 1, false},
        {"sight blocker only", 'S', 0, 0, false},
        {"sight blocker only while planning", 'S', 0, 2, false},
        {"clear, but no sight test this step", '.', 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* creeper = FacingThePlayerAcross(c.between);
        SetVar(creeper, VariableId::sight_countdown, c.countdown);
        SetVar(creeper, VariableId::chase_state, c.stateBefore);
        // Besides checking for silence, this call empties the list, so a sound from creation
        // cannot be taken for one from the step.
        EXPECT_FALSE(AlertHeard()) << "nothing before the step";
        common_kind_step(creeper);
        EXPECT_EQ(AlertHeard(), c.alert);
        TearDown();
        SetUp();
    }
}

TEST_F(CommonKindAlert, TheAlertSoundsOnceInTheStepItFirstSeesThePlayer)
{
    Actors actors = Draw({
        "####################",
        "#..................#",
        "#..K...........P...#",
        "#..................#",
        "####################",
    });
    path_grid_build();
    GMLInstance* creeper = actors.common[0];
    const int32_t id = static_cast<int32_t>(script::get(creeper, Builtin::id));
    // Steps 0, 1 and 2 count 3 down to 0, and step 3 finds 0 and makes the test. Setting the value
    // removes the variation that creation leaves in it.
    SetVar(creeper, VariableId::sight_countdown, 3);
    std::vector<int> alertSteps;
    int firstRunStep = -1;
    for (int step = 0; step < 400 && Alive(id); ++step) {
        Step();
        if (AlertHeard()) alertSteps.push_back(step);
        // Alive is asked before the state is read, since the creeper may have disappeared during
        // this step.
        if (firstRunStep < 0 && Alive(id) && Var(creeper, VariableId::chase_state) == 1) firstRunStep = step;
    }
    EXPECT_FALSE(Alive(id)) << "it reached the player";
    EXPECT_EQ(firstRunStep, 3) << "the fourth step makes the first sight test";
    // Comparing the whole list checks both the moment and the number: a repeat while running, or a
    // sound on contact, would add an entry.
    EXPECT_EQ(alertSteps, std::vector<int>{3}) << "one alert, when the run starts";
}

TEST_F(CommonKindAlert, NoAlertWhileThePlayerStaysOutOfSight)
{
    Actors actors = Draw({
        "################",
        "#..............#",
        "#.K............#",
        "#..............#",
        "################",
        "#..............#",
        "#.........P....#",
        "################",
    });
    path_grid_build();
    GMLInstance* creeper = actors.common[0];
    // The full wall row separates the two halves of the room. With a sight test about every 15
    // steps, 200 steps give a dozen or so chances for a false alert.
    for (int step = 0; step < 200; ++step) {
        Step();
        ASSERT_FALSE(AlertHeard()) << "step " << step;
    }
    EXPECT_NE(Var(creeper, VariableId::chase_state), 1);
}

}  // namespace

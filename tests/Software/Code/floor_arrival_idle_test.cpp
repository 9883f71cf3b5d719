// The first act's fighting floors give a player who has just come in time
// to look around: on the real content, a player who stands still where it
// arrives on a floor (the level's start, the way in from the floor above,
// or the floor's own start) is alive ten seconds later, with every enemy of
// the floor there; and no enemy sees into the first level's start cabin
// for its first seconds.
#include <gtest/gtest.h>

#include "Software/Code/DemoApp.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace floor_arrival_idle_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Ten seconds at sixty steps a second.
constexpr int kIdleSteps = 600;

class FloorArrivals : public demoapp::DemoTest {};

TEST_F(FloorArrivals, APlayerStandingStillWhereItArrivesIsAliveTenSecondsLater)
{
    const struct {
        const char* what;
        int32_t level;  // the floor the level starts on
        int stairs;     // stairs taken down to the floor watched
        int32_t watched;
    } cases[] = {
        // The floors entered by a stair, also entered at their own start
        // (where a room jump or a start in that room puts the player).
        {"BELOW DECK, second floor's start", 12, 0, 12},
        {"BELOW DECK hard, second floor's start", 312, 0, 312},
        {"CASEFILE, records floor's start", 62, 0, 62},
        {"CASEFILE hard, records floor's start", 314, 0, 314},
        {"COLD PRESS, print hall's start", 70, 0, 70},
        {"COLD PRESS, offices' start", 71, 0, 71},
        {"COLD PRESS hard, print hall's start", 316, 0, 316},
        {"LAST TAKE hard, second floor's start", 319, 0, 319},
        {"OPENING ROUND, second floor's start", 111, 0, 111},
        {"OPENING ROUND hard, second floor's start", 322, 0, 322},
        {"the prologue", 2, 0, 2},
        {"BELOW DECK", 11, 0, 11},
        {"BELOW DECK, second floor", 11, 1, 12},
        {"BELOW DECK, the bridge", 13, 0, 13},
        {"BELOW DECK hard", 311, 0, 311},
        {"BELOW DECK hard, second floor", 311, 1, 312},
        {"CASEFILE", 58, 0, 58},
        {"CASEFILE, records floor", 58, 1, 62},
        {"CASEFILE hard", 313, 0, 313},
        {"CASEFILE hard, records floor", 313, 1, 314},
        {"COLD PRESS", 69, 0, 69},
        {"COLD PRESS, print hall", 69, 1, 70},
        {"COLD PRESS, offices", 69, 2, 71},
        {"COLD PRESS hard", 315, 0, 315},
        {"COLD PRESS hard, print hall", 315, 1, 316},
        {"LAST TAKE", 76, 0, 76},
        // The host's talk comes before the stair: the floor is entered itself.
        {"LAST TAKE, second floor", 74, 0, 74},
        {"LAST TAKE hard", 318, 0, 318},
        {"LAST TAKE hard, second floor", 318, 1, 319},
        {"OPENING ROUND", 110, 0, 110},
        {"OPENING ROUND, second floor", 110, 1, 111},
        {"OPENING ROUND hard", 321, 0, 321},
        {"OPENING ROUND hard, second floor", 321, 1, 322},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(c.level));
        Tick();
        if (c.stairs > 0) {
            ASSERT_TRUE(TakeTheStairsDown(c.stairs)) << "now in room " << Current();
        }
        ASSERT_EQ(Current(), c.watched);
        const size_t enemies = Instances(ObjectId::objEnemyParent).size();
        ASSERT_GT(enemies, 0u);
        for (int step = 0; step < kIdleSteps && !script::exists(ObjectId::objDeadBody); ++step) Tick();
        EXPECT_FALSE(script::exists(ObjectId::objDeadBody)) << "the player was killed standing still";
        EXPECT_NE(script::first_instance(ObjectId::objPlayerParent), nullptr);
        EXPECT_EQ(Current(), c.watched);
        EXPECT_EQ(Instances(ObjectId::objEnemyParent).size(), enemies) << "no enemy left the floor";
    }
}

// Whether the enemy's own sight test finds the point in its sight; what the
// test writes into the enemy is put back, so that watching changes nothing.
bool InSight(gml::GMLInstance* enemy, double x, double y)
{
    const double blocked = script::get(enemy, VariableId::sight_blocked);
    const double distance = script::get(enemy, VariableId::sight_distance);
    const bool clear = sight_line_blocked(enemy, x, y) != kSightBlocked;
    walls_make_passable();
    script::set(enemy, VariableId::sight_blocked, blocked);
    script::set(enemy, VariableId::sight_distance, distance);
    return clear;
}

// A new player's first seconds are his own: for the first five seconds of
// the first level, as its enemies go their ways, no enemy's sight reaches
// any cell of the start cabin (the top left cabin, 14 cells by 11 inside
// its walls), and none is alerted.
TEST_F(FloorArrivals, NoEnemySeesIntoTheFirstLevelsStartCabinForItsFirstSeconds)
{
    constexpr int kQuietSteps = 5 * 60;
    constexpr int kCell = 16;
    const struct {
        const char* what;
        int32_t room;
    } cases[] = {{"BELOW DECK", 11}, {"BELOW DECK hard", 311}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(c.room));
        Tick();
        ASSERT_FALSE(Instances(ObjectId::objEnemyParent).empty());
        for (int step = 0; step < kQuietSteps; ++step) {
            for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent)) {
                ASSERT_EQ(script::get(enemy, VariableId::alert_state), 0)
                    << "object " << script::get(enemy, script::Builtin::object_index) << " at " << X(enemy) << ", "
                    << Y(enemy) << " alerted after " << step << " steps";
                for (int row = 1; row <= 11; ++row)
                    for (int column = 1; column <= 14; ++column)
                        ASSERT_FALSE(InSight(enemy, column * kCell + kCell / 2, row * kCell + kCell / 2))
                            << "object " << script::get(enemy, script::Builtin::object_index) << " at " << X(enemy)
                            << ", " << Y(enemy) << " sees the cabin's cell " << column << ", " << row << " after "
                            << step << " steps";
            }
            Tick();
        }
    }
}

}  // namespace floor_arrival_idle_test

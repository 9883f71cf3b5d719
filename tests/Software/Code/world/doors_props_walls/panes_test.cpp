// Breakable panes: a player character in a pose of positive kind running
// into an intact pane breaks it; the 32-pixel panes burst into 64 fragments
// and about 32 puffs, the long pane's alarm bursts it and removes it. A
// burst into a full instance pool writes to nothing it did not make.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Software/Code/world/doors_props_walls/Panes.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace {

using namespace props_test;

// Stands for a pose that can break panes; the first test asserts that its kind is positive, since
// the others depend on it.
constexpr double kChargePose = ToIndex(SpriteId::sprite_126);

// Fixture for the pane tests. A pane's image_index is its state: 0 intact, 1 hit and waiting for
// its alarm, 2 broken. Fragments and puffs are counted over the whole room, so tests with several
// cases must clear them in between.
class Panes : public PropsRoomTest {
protected:
    std::vector<qwv2::SubsystemTables> Tables() override { return with_doors_props_walls(); }
    // The player character at (x, y) in the charge pose, walking towards
    // `heading` (as the walking step leaves walk_direction).
    static GMLInstance* Player(double x, double y, double heading, double sprite = kChargePose)
    {
        GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, x, y);
        script::set(player, Builtin::sprite_index, sprite);
        script::set(player, VariableId::walk_direction, heading);
        return player;
    }
    static std::vector<GMLInstance*> Fragments() { return All(ObjectId::objSpinningFragment); }
    // A fragment keeps the row it came from in loop_index. Rows are multiples of 0.5, which
    // doubles hold exactly, so they can be compared with ==. Gives null when no fragment has that
    // row; callers must check.
    static GMLInstance* FragmentOfRow(double row)
    {
        for (GMLInstance* f : Fragments())
            if (Get(f, VariableId::loop_index) == row) return f;
        return nullptr;
    }
};

// The same contact is tried twice, with only the pose changed in between, so the pose is what
// decides. The pane takes the breaking line from the player's y and the direction from its
// heading.
TEST_F(Panes, ThePlayerBreaksAnIntactPaneOnlyInAPoseOfPositiveKind)
{
    ASSERT_GT(sprite_kind_lookup(kChargePose), 0) << "the charge pose has a positive kind";
    GMLInstance* pane = Put(ObjectId::objPaneVertical, 100, 100);
    GMLInstance* player = Player(92, 116, 0, kCentredSprite);
    Step();
    EXPECT_EQ(Get(pane, Builtin::image_index), 0) << "a pose of kind 0 breaks nothing";
    EXPECT_EQ(Fragments().size(), 0u);

    script::set(player, Builtin::sprite_index, kChargePose);
    Step();
    EXPECT_EQ(Get(pane, Builtin::image_index), 2);
    EXPECT_EQ(Fragments().size(), 64u);
    const size_t puffs = Count(ObjectId::objFlickerPuff);
    // The number of puffs varies from burst to burst around 32; the bounds leave 16 on either
    // side.
    EXPECT_GT(puffs, 16u);
    EXPECT_LT(puffs, 48u);
    // The burst loop runs in halves up to 32, which is where its 64 rows come from.
    EXPECT_EQ(Get(pane, VariableId::loop_index), 32);
    EXPECT_EQ(Get(pane, VariableId::break_y), 116);
    EXPECT_EQ(Get(pane, VariableId::break_dir), 0);

    // Row o = 8 lies on the player's line: the full push; row o = 0 is 16
    // pixels off it: an eighth of it.
    GMLInstance* onLine = FragmentOfRow(8);
    GMLInstance* first = FragmentOfRow(0);
    ASSERT_NE(onLine, nullptr);
    ASSERT_NE(first, nullptr);
    // spread_dist divides the push, so it must not fall to 0. A row 16 pixels off the line gets 16
    // / 2 = 8, and a row on the line gets 1.
    EXPECT_EQ(Get(onLine, VariableId::spread_dist), 1);
    EXPECT_EQ(Get(first, VariableId::spread_dist), 8);
    EXPECT_EQ(Get(onLine, VariableId::break_y), 116);
    std::set<double> rows;
    for (GMLInstance* f : Fragments()) {
        rows.insert(Get(f, VariableId::loop_index));
        EXPECT_GT(gml::read_hspeed(f), 0) << "every fragment flies on to the right";
    }
    // 64 different rows among 64 fragments means that no row was used twice.
    EXPECT_EQ(rows.size(), 64u) << "rows 0, 0.5, ..., 31.5";
    EXPECT_EQ(*rows.rbegin(), 31.5);

    Step();
    EXPECT_EQ(Fragments().size(), 64u) << "a broken pane ignores the player";
}

// Touching the player takes each of these objects to frame 2, but only the vertical and horizontal
// panes burst at once. The plain obstacle and the long pane change their frame and throw nothing.
TEST_F(Panes, BurstsAlongEachPane)
{
    struct Case {
        const char* name;
        ObjectId pane;
        double playerX, playerY, phase;
        size_t fragments;
        double loopIndex;  // -1: the pane is not burst
    } cases[] = {
        {"vertical, from the left", ObjectId::objPaneVertical, 92, 116, 0, 64, 32},
        {"horizontal, from above", ObjectId::objPaneHorizontal, 116, 92, 270, 64, 32},
        // lengthdir_x(1, 270) is exactly 0, so s = 0: the rows get only
        // the push, straight down.
        {"vertical, heading down from above", ObjectId::objPaneVertical, 104, 84, 270, 64, 32},
        {"plain obstacle", ObjectId::objSolidObstacle, 92, 116, 0, 0, -1},
        {"long pane", ObjectId::objSolidObstacleAlt, 92, 116, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* pane = Put(c.pane, 100, 100);
        GMLInstance* player = Player(c.playerX, c.playerY, c.phase);
        Step();
        EXPECT_EQ(Get(pane, Builtin::image_index), 2);
        EXPECT_TRUE(Alive(pane, c.pane)) << "the player never removes a pane";
        EXPECT_EQ(Fragments().size(), c.fragments);
        if (c.loopIndex >= 0) {
            EXPECT_EQ(Get(pane, VariableId::loop_index), c.loopIndex);
        }
        // Heading 270 is straight down, so the push has no sideways part. The tolerance covers
        // rounding in the conversion between direction and components.
        if (c.phase == 270) {
            for (GMLInstance* f : Fragments()) EXPECT_NEAR(gml::read_hspeed(f), 0, 1e-9);
        }
        for (GMLInstance* f : Fragments()) gml::instance_destroy(f);
        for (GMLInstance* p : All(ObjectId::objFlickerPuff)) gml::instance_destroy(p);
        gml::instance_destroy(pane);
        gml::instance_destroy(player);
        Step();
    }
}

// The player walks into a pane from each side; the pane looks back along
// the walking heading, and the fragments are pushed along it.
TEST_F(Panes, APaneBreaksFromEverySideAlongTheWalkingHeading)
{
    struct Case {
        const char* name;
        ObjectId pane;
        double playerX, playerY, heading;
    } cases[] = {
        {"from the left, walking right", ObjectId::objPaneVertical, 92, 116, 0},
        {"from the right, walking left", ObjectId::objPaneVertical, 116, 116, 180},
        {"from above, walking down", ObjectId::objPaneHorizontal, 116, 92, 270},
        {"from below, walking up", ObjectId::objPaneHorizontal, 116, 116, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* pane = Put(c.pane, 100, 100);
        GMLInstance* player = Player(c.playerX, c.playerY, c.heading);
        Step();
        EXPECT_EQ(Get(pane, Builtin::image_index), 2);
        // The direction kept is the player's heading, not the side of the pane the player stands
        // on.
        EXPECT_EQ(Get(pane, VariableId::break_dir), c.heading);
        EXPECT_EQ(Fragments().size(), 64u);
        for (GMLInstance* f : Fragments()) gml::instance_destroy(f);
        for (GMLInstance* p : All(ObjectId::objFlickerPuff)) gml::instance_destroy(p);
        gml::instance_destroy(pane);
        gml::instance_destroy(player);
        Step();
    }
}

// The burst comes from the pane's alarm, with direction and line set beforehand as a hit would
// leave them. The long pane uses whole rows, 0 to 63, where the 32-pixel panes use half rows up to
// 31.5, so both give 64 fragments. Unlike those panes it is removed afterwards.
TEST_F(Panes, AHitLongPaneBurstsAfterThreeStepsAndIsGone)
{
    GMLInstance* pane = Put(ObjectId::objSolidObstacleAlt, 100, 100);
    // What a bullet does when it hits: frame 1, breaker line, alarm 3.
    script::set(pane, Builtin::image_index, 1);
    script::set(pane, VariableId::break_dir, 180);
    script::set(pane, VariableId::break_y, 130);
    gml::instance_alarm_set_steps(pane->alarms, 0, 3);
    Step(2);
    EXPECT_EQ(Fragments().size(), 0u);
    Step();
    EXPECT_FALSE(Alive(pane, ObjectId::objSolidObstacleAlt));
    ASSERT_EQ(Fragments().size(), 64u);
    std::set<double> rows;
    for (GMLInstance* f : Fragments()) {
        const double row = Get(f, VariableId::loop_index);
        rows.insert(row);
        EXPECT_EQ(row, std::floor(row)) << "every row is whole";
        // break_dir is 180, so the horizontal speed has to be negative.
        EXPECT_LT(gml::read_hspeed(f), 0) << "flying on to the left";
    }
    EXPECT_EQ(*rows.begin(), 0);
    EXPECT_EQ(*rows.rbegin(), 63);
}

// No player is present, so the direction and line stored by the hit must be used as they are. A
// horizontal pane measures its rows along x and therefore needs break_x where the vertical one
// needs break_y.
TEST_F(Panes, AHitPaneBurstsFromItsAlarmWithItsOwnBreaker)
{
    GMLInstance* pane = Put(ObjectId::objPaneHorizontal, 100, 100);
    script::set(pane, Builtin::image_index, 1);
    script::set(pane, VariableId::break_dir, 90);
    script::set(pane, VariableId::break_x, 108);
    gml::instance_alarm_set_steps(pane->alarms, 0, 3);
    Step(3);
    EXPECT_EQ(Get(pane, Builtin::image_index), 2);
    EXPECT_EQ(Fragments().size(), 64u);
    EXPECT_EQ(Get(pane, VariableId::loop_index), 32);
    GMLInstance* onLine = FragmentOfRow(4);  // measured at x + 4 + 4 = 108
    ASSERT_NE(onLine, nullptr);
    EXPECT_EQ(Get(onLine, VariableId::spread_dist), 1);
    for (GMLInstance* f : Fragments()) {
        const double row = Get(f, VariableId::loop_index);
        // Picks the rows 0.5, 1.5 and so on; the whole rows are not checked for direction.
        if (row != std::floor(row)) {
            EXPECT_LT(gml::read_vspeed(f), 0) << "half rows fly up, the way the shot went";
        }
    }
}

TEST_F(Panes, ABurstIntoAFullPoolWritesOnlyToWhatItMade)
{
    GMLInstance* pane = Put(ObjectId::objPaneVertical, 100, 100);
    script::set(pane, VariableId::break_dir, 0);
    script::set(pane, VariableId::break_y, 116);
    // Leaves room for five instances. The pane is made before the pool is filled, as it needs a
    // place itself.
    const std::vector<GMLInstance*> fillers = FillPool(5);
    gml::instance_alarm_set_steps(pane->alarms, 0, 1);
    Step();
    EXPECT_EQ(Get(pane, Builtin::image_index), 2);
    // Fragments and puffs share the five places, and how they divide them varies, so only the sum
    // is fixed. The pane must still reach frame 2 although its burst was cut short.
    EXPECT_EQ(Fragments().size() + Count(ObjectId::objFlickerPuff), 5u) << "as many as there was room for";
    for (GMLInstance* f : Fragments()) EXPECT_EQ(Get(f, VariableId::break_y), 116);
    // A failed creation must not lead to writes into some other instance, so the fillers have to
    // keep their zeros.
    for (GMLInstance* filler : fillers) {
        EXPECT_EQ(gml::read_hspeed(filler), 0);
        EXPECT_EQ(Get(filler, VariableId::break_y), 0);
        EXPECT_EQ(Get(filler, VariableId::loop_index), 0);
    }
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
}

// The sprite depends on both the pane's own orientation and the kind of the nearest wall; a plain
// wall or none leaves the default one.
TEST_F(Panes, CreatesTakeTheSpriteOfTheNearestWallsKind)
{
    struct Case {
        const char* name;
        ObjectId wall;  // objStainParent: no wall
        ObjectId pane;
        double sprite;
    } cases[] = {
        {"vertical beside kind 8", ObjectId::objWallKind8, ObjectId::objPaneVertical, ToIndex(SpriteId::sprite_1996)},
        {"vertical beside kind 31", ObjectId::objWallKind31, ObjectId::objPaneVertical, ToIndex(SpriteId::sprite_1924)},
        {"horizontal beside kind 7", ObjectId::objWallKind7, ObjectId::objPaneHorizontal,
         ToIndex(SpriteId::sprite_1997)},
        {"horizontal beside kind 32", ObjectId::objWallKind32, ObjectId::objPaneHorizontal,
         ToIndex(SpriteId::sprite_1144)},
        {"vertical beside a plain wall", ObjectId::objWall, ObjectId::objPaneVertical, kPaneAlongY},
        {"vertical with no wall", ObjectId::objStainParent, ObjectId::objPaneVertical, kPaneAlongY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall has to stand before the pane is made, because the pane looks for it in its
        // create.
        GMLInstance* wall = Put(c.wall, 140, 100);
        GMLInstance* pane = Put(c.pane, 100, 100);
        EXPECT_EQ(Get(pane, Builtin::sprite_index), c.sprite);
        // The frame holds the pane's state, so the animation must stand still or an intact pane
        // would drift into the broken frames.
        EXPECT_EQ(Get(pane, Builtin::image_speed), 0);
        // Removed with the pane, or the next case would find this wall at the same distance as its
        // own.
        gml::instance_destroy(wall);
        gml::instance_destroy(pane);
        Step();
    }
}

}  // namespace

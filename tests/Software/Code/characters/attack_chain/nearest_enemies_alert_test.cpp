// The gunshot alert: which enemies it sends (the three nearest distances
// below 210 pixels, ties, a busy enemy keeping its rank, kinds that are
// never alerted), the goal pushed off the walls beside the player, and
// nothing at all without a player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/paths/Path.h"
#include "tests/support/worlds/AttackWorld.h"

namespace {

using namespace attack_test;

// The tables below give offsets from this point, so the distance expected for an enemy is the
// length of its offset: (0, -80) puts it at (320, 160), 80 pixels away.
constexpr double kPlayerX = 320, kPlayerY = 240;

class NearestEnemiesAlert : public ::testing::Test, public AttackRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    // The table tests restart the world for each case, so this closes the last world; the ones
    // before it are checked by the Stop() inside the loop.
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    // An open room with its path grid (walls put later do not block it).
    GMLInstance* Player()
    {
        path_grid_build();
        return Put(ObjectId::objPlayerWithUseKey, kPlayerX, kPlayerY);
    }
    // A state of 0 is idle, the one state here from which an enemy is sent. The enemy gets its own
    // path at once, but counts as walking only when its path_index is no longer negative.
    static GMLInstance* Enemy(ObjectId kind, double dx, double dy, double state)
    {
        GMLInstance* enemy = Put(kind, kPlayerX + dx, kPlayerY + dy);
        own_path_create(enemy);
        SetVar(enemy, VariableId::chase_state, state);
        return enemy;
    }
    static bool Walking(GMLInstance* enemy) { return script::get(enemy, Builtin::path_index) >= 0; }
    static gml::PathCoordinates Goal(GMLInstance* enemy)
    {
        const gml::Path* path =
            gml::HandleRegistry::Get().Paths().Get(static_cast<int32_t>(script::get(enemy, Builtin::path_index)));
        // Position 1.0 is the end of the path. Without a path the result is (-1, -1), far from
        // every goal the tests expect, so a missing path cannot pass for a right one.
        return path ? path->PositionToPoint(1.0) : gml::PathCoordinates{-1, -1};
    }
    static bool Undefined(GMLInstance* enemy, VariableId variable)
    {
        // Checks the tag and not the number, because a variable holding 0 must be told apart from
        // one without a value.
        return gml::value_tag(script::slot(enemy, variable)) == gml::ValueTag::Undefined;
    }
};

TEST_F(NearestEnemiesAlert, SendsTheIdleEnemiesOfTheThreeNearestDistances)
{
    constexpr ObjectId kAlertable = ObjectId::objBulletproofMelee;
    constexpr ObjectId kNeverAlerted = ObjectId::objGangGunStatic;
    constexpr double kSprite207 = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_207);
    struct Placed {
        double dx, dy, state;
        ObjectId kind = kAlertable;
        double sprite = 0;  // 0: the object's own
        bool sent = false;
        // An exempt enemy is expected to be marked with alert_exempt and to get no measured
        // distance.
        bool exempt = false;
    };
    // Ranks go to distances, not to enemies. With a busy enemy at 50 and idle ones at 60, 70 and
    // 80, the ranks are 50, 60 and 70, so two are sent and the one at 80 is not. Four enemies at
    // 100 share the first rank and all go.
    struct Case {
        const char* name;
        std::vector<Placed> enemies;
    } cases[] = {
        {"one at 150", {{150, 0, 0, kAlertable, 0, true}}},
        {"one at 210 exactly", {{0, 210, 0}}},
        {"one farther", {{-300, 0, 0}}},
        {"four at 50, 60, 70 and 80",
         {{50, 0, 0, kAlertable, 0, true},
          {0, 60, 0, kAlertable, 0, true},
          {-70, 0, 0, kAlertable, 0, true},
          {0, -80, 0}}},
        {"the nearest busy keeps its rank",
         {{50, 0, 2}, {60, 0, 0, kAlertable, 0, true}, {0, 70, 0, kAlertable, 0, true}, {-80, 0, 0}}},
        {"four tied at 100",
         {{100, 0, 0, kAlertable, 0, true},
          {-100, 0, 0, kAlertable, 0, true},
          {0, 100, 0, kAlertable, 0, true},
          {0, -100, 0, kAlertable, 0, true}}},
        {"a kind never alerted takes no rank",
         {{10, 0, 0, kNeverAlerted, 0, false, true},
          {50, 0, 0, kAlertable, 0, true},
          {0, 60, 0, kAlertable, 0, true},
          {-70, 0, 0, kAlertable, 0, true}}},
        {"sprite 207 is never alerted",
         {{20, 0, 0, kAlertable, kSprite207, false, true}, {50, 0, 0, kAlertable, 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already started a world, so each pass stops before it starts. The last case
        // leaves its world running for TearDown.
        ASSERT_TRUE(Stop());
        ASSERT_TRUE(Start());
        GMLInstance* player = Player();
        std::vector<GMLInstance*> enemies;
        for (const Placed& p : c.enemies) {
            enemies.push_back(Enemy(p.kind, p.dx, p.dy, p.state));
            if (p.sprite != 0) script::set(enemies.back(), Builtin::sprite_index, p.sprite);
        }

        alert_nearest_enemies(player, player);

        for (size_t i = 0; i < enemies.size(); ++i) {
            const Placed& p = c.enemies[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(Walking(enemies[i]), p.sent);
            // An enemy that is sent goes to state 3; any other keeps its own, so the busy one
            // stays at 2.
            EXPECT_EQ(Var(enemies[i], VariableId::chase_state), p.sent ? 3 : p.state);
            if (p.exempt) {
                EXPECT_EQ(Var(enemies[i], VariableId::alert_exempt), 1);
                EXPECT_TRUE(Undefined(enemies[i], VariableId::measured_distance));
            } else {
                EXPECT_TRUE(Undefined(enemies[i], VariableId::alert_exempt));
                // Also holds for enemies that are not sent, such as the one at 300. The offsets
                // lie along one axis, so the distances are whole numbers and can be compared
                // exactly.
                EXPECT_EQ(Var(enemies[i], VariableId::measured_distance), std::hypot(p.dx, p.dy));
            }
        }
        EXPECT_EQ(X(player), kPlayerX);
        EXPECT_EQ(Y(player), kPlayerY);
    }
}

TEST_F(NearestEnemiesAlert, PushesTheGoalOffTheWallsBesideThePlayer)
{
    // Solid walls (16 x 16 from their corner) beside the player, whose box
    // is 16 x 16 around it: the goal of the enemy sent, and the player back
    // where it was.
    struct Wall {
        double dx, dy;
    };
    // The player's box spans 312 to 328. A wall at +12 starts at 332 and is met 9 pixels to the
    // right (337), so the goal moves to 311. The wall at -40 ends at 296: it is clear of a step
    // left from 320 (303) but met by one from 311 (294), which moves the goal back to 320.
    struct Case {
        const char* name;
        std::vector<Wall> walls;
        double goalDx, goalDy;
    } cases[] = {
        {"no wall", {}, 0, 0},
        {"a wall met 9 pixels to the right", {{12, -8}}, -9, 0},
        {"then a wall met 9 pixels further left", {{12, -8}, {-40, -8}}, 0, 0},
        {"a wall met 9 pixels below", {{-8, 12}}, 0, -9},
        {"a wall met 9 pixels above", {{-8, -28}}, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Stop());
        ASSERT_TRUE(Start());
        GMLInstance* player = Player();
        for (const Wall& w : c.walls) Put(ObjectId::objWall, kPlayerX + w.dx, kPlayerY + w.dy, 1);
        // About 108 pixels away, below the limit of 210, and the only enemy, so it must be sent.
        GMLInstance* enemy = Enemy(ObjectId::objBulletproofMelee, -100, 40, 0);

        alert_nearest_enemies(player, player);

        // Stops the test here if no path was started, since Goal() would then have nothing to
        // report.
        ASSERT_TRUE(Walking(enemy));
        // The path search puts the goal on a free point 1 pixel from it.
        const gml::PathCoordinates goal = Goal(enemy);
        EXPECT_NEAR(goal.x, kPlayerX + c.goalDx, 1.0 + 1e-9);
        EXPECT_NEAR(goal.y, kPlayerY + c.goalDy, 1.0 + 1e-9);
        EXPECT_EQ(X(player), kPlayerX);
        EXPECT_EQ(Y(player), kPlayerY);
        // Holds the player's own x even in the cases where the goal was moved by 9.
        EXPECT_EQ(Var(player, VariableId::saved_x), kPlayerX);
    }
}

TEST_F(NearestEnemiesAlert, WithoutAPlayerNothingHappens)
{
    GMLInstance* near = Enemy(ObjectId::objBulletproofMelee, 50, 0, 0);
    // At 20 pixels this kind would be marked exempt if the alert looked at it, so the missing mark
    // shows that the marking is skipped too, not just the sending.
    GMLInstance* exempt = Enemy(ObjectId::objGangGunStatic, 20, 0, 0);
    alert_nearest_enemies(nullptr, nullptr);
    EXPECT_FALSE(Walking(near));
    EXPECT_EQ(Var(near, VariableId::chase_state), 0);
    EXPECT_TRUE(Undefined(near, VariableId::measured_distance));
    EXPECT_TRUE(Undefined(exempt, VariableId::alert_exempt));
}

}  // namespace

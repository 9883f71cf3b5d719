// A knocked-down body getting up: every body sprite against the enemy and
// sprite that stand up, the restart controller's mafia sprite, the
// waypoint enemy's hand-back of the player's attack, aim and heading, the
// fall-back to where the body was made when it lies in a wall, and a body
// no row names, which is only destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/characters/enemy_scripts/EnemyGetUp.h"
#include "tests/Software/Code/characters/enemy_scripts/ScriptsWorld.h"

namespace {

using namespace attack_test;

// A test chooses both where the body lies and where it was made, because the enemy that gets up
// may stand at either.
class EnemyGetUp : public ScriptsWorld {
protected:
    // A body with the sprite at (x, y), lying at angle 200, made at (ox, oy).
    GMLInstance* Body(double sprite, double x, double y, double ox, double oy)
    {
        GMLInstance* body = Put(ObjectId::objEnemyDowned, x, y);
        script::set(body, Builtin::sprite_index, sprite);
        script::set(body, Builtin::image_angle, 200);
        script::set(body, VariableId::origin_x, ox);
        script::set(body, VariableId::origin_y, oy);
        return body;
    }
};

TEST_F(EnemyGetUp, EveryBodySpriteStandsUpAsItsKind)
{
    using enum ObjectId;
    // The restart controller matters to sprite 1454: the same body stands up with 1453 without it
    // and with 3218 when it is present. Several body sprites may share one result, as 296 and 297
    // do.
    struct Case {
        double body;
        bool restartController;
        ObjectId enemy;
        double sprite;
    } cases[] = {
        {28, false, objFleeingEnemy, 31},
        {35, false, objSoloMeleeB, 32},
        {231, false, objChaserEnemy, 230},
        {296, false, objGangGunnerB, 207},
        {297, false, objGangGunnerB, 207},
        {2191, false, objSpecialMeleeC, 2194},
        {2889, false, objSpecialMeleeD, 2596},
        {1455, false, objMafiaGunnerB, 1453},
        {1454, false, objMafiaGunnerB, 1453},
        {1454, true, objMafiaGunnerB, 3218},
        {3220, false, objMafiaGunnerB, 3218},
        {3264, false, objMafiaGunnerB, 3218},
        {2298, false, objCartelGunnerB, 2295},
        {2299, false, objCartelGunnerB, 2295},
        {1176, false, objTrooperGunnerB, 1116},
        {1555, false, objPoliceGunnerB, 1550},
        {1556, false, objPoliceGunnerB, 1550},
        {2683, false, objGuardGunnerB, 2682},
        {2684, false, objGuardGunnerB, 2682},
        {3270, false, objWaypointEnemy, 3272},
        {3580, false, objUnlistedFactionGunnerB, 3579},
        {3581, false, objUnlistedFactionGunnerB, 3579},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        SCOPED_TRACE(c.restartController ? "with the restart controller" : "");
        if (c.restartController) Put(objDeathRestartController, 0, 0);
        // The body lies at (300, 200) but was made at (280, 190), so taking one place for the
        // other would fail the checks below.
        GMLInstance* body = Body(c.body, 300, 200, 280, 190);
        enemy_get_up(body);

        EXPECT_FALSE(Alive(body));
        const std::vector<GMLInstance*> enemies = Live(c.enemy);
        ASSERT_EQ(enemies.size(), 1u);
        GMLInstance* enemy = enemies[0];
        // The body can still be read here: destroying it has merely queued it, and its record
        // stays until Clear flushes the queue.
        EXPECT_EQ(Var(body, VariableId::spawned), script::get(enemy, Builtin::id));
        EXPECT_EQ(script::get(enemy, Builtin::sprite_index), c.sprite);
        // The new enemy faces the way the body lay, taking its direction from the body's image
        // angle of 200.
        EXPECT_EQ(script::get(enemy, Builtin::direction), 200);
        EXPECT_EQ(Var(enemy, VariableId::got_up), 1);
        // The origin is handed on from the body, so an enemy that is knocked down and gets up
        // keeps the place where it was first made.
        EXPECT_EQ(Var(enemy, VariableId::origin_x), 280);
        EXPECT_EQ(Var(enemy, VariableId::origin_y), 190);
        EXPECT_EQ(X(enemy), 300) << "a free spot keeps the body's place";
        EXPECT_EQ(Y(enemy), 200);
        // This takes the restart controller away too, so that a row with it does not affect the
        // rows after it.
        Clear();
    }
}

TEST_F(EnemyGetUp, TheWaypointEnemyLeavesThePlayerItsControls)
{
    GMLInstance* player = Put(ObjectId::objPlayerParent, 50, 50);
    // The player's 135 differs from the 200 at which the body lies, so a heading taken over from
    // the body would be noticed.
    script::set(player, VariableId::heading, 135);
    // Both permissions start at 0, which shows that getting up sets them to 1 rather than leaving
    // them alone.
    script::set(player, VariableId::can_attack, 0);
    script::set(player, VariableId::can_aim, 0);
    enemy_get_up(Body(3270, 300, 200, 300, 200));
    EXPECT_EQ(Var(player, VariableId::can_attack), 1);
    EXPECT_EQ(Var(player, VariableId::can_aim), 1);
    EXPECT_EQ(Var(player, VariableId::heading), 135);
}

TEST_F(EnemyGetUp, OneStandingInAWallStandsWhereTheBodyWasMade)
{
    Put(ObjectId::objWall, 96, 96);  // fills (96..112, 96..112)
    // The spot (104, 104) is the middle of the wall, while (40, 30) is clear of it, so the enemy
    // has to end at the body's origin.
    GMLInstance* body = Body(1176, 104, 104, 40, 30);
    enemy_get_up(body);
    const std::vector<GMLInstance*> enemies = Live(ObjectId::objTrooperGunnerB);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(X(enemies[0]), 40);
    EXPECT_EQ(Y(enemies[0]), 30);
    // The walls are solid just for the test of the spot; left solid, they would go on blocking
    // later movement.
    EXPECT_EQ(script::get(script::first_instance(ObjectId::objWall), Builtin::solid), 0) << "walls passable again";
}

TEST_F(EnemyGetUp, ABodyNoRowNamesIsOnlyDestroyed)
{
    GMLInstance* earlier = Put(ObjectId::objGangGunnerB, 10, 10);
    GMLInstance* body = Body(999, 300, 200, 280, 190);
    // The body already names an enemy from before. If an unknown sprite went on to the common
    // steps after creation, they would turn that enemy to 200, mark it as got up and move it.
    script::set(body, VariableId::spawned, script::get(earlier, Builtin::id));
    script::set(earlier, Builtin::direction, 0);
    enemy_get_up(body);
    EXPECT_FALSE(Alive(body));
    // Counting the live instances of every object shows that the earlier enemy is the one thing
    // left, whatever kind a wrong row might have made.
    EXPECT_EQ(Others(nullptr).size(), 1u) << "no enemy made";
    EXPECT_EQ(script::get(earlier, Builtin::direction), 0) << "what the body made before is left alone";
    EXPECT_EQ(Var(earlier, VariableId::got_up), 0);
    EXPECT_EQ(X(earlier), 10);
}

}  // namespace

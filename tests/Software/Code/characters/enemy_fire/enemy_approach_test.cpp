// The gunman's and the melee fighter's engagement steps and the chase
// decision that ends both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/characters/enemy_fire/EnemyApproach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/support/worlds/ChaserPathingWorld.h"
#include "Software/Code/kit/paths/SightLines.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;

// The map is open here too, so lines of sight are clear unless a test places a wall or a sight
// blocker.
class EnemyApproach : public ChaserPathingWorld {
protected:
    void SetUp() override
    {
        ChaserPathingWorld::SetUp();
        Draw(std::vector<std::string>(30, std::string(40, '.')));
        path_grid_build();
    }
    // By default the enemy stands still and faces right, toward the targets that the distance
    // tables place to its right.
    GMLInstance* Enemy(double x, double y, double speed = 0, double direction = 0)
    {
        GMLInstance* enemy = Put(ObjectId::objEnemyChaserA, x, y);
        script::set(enemy, Builtin::direction, direction);
        script::set(enemy, Builtin::speed, speed);
        return enemy;
    }
    static double Speed(GMLInstance* i) { return script::get(i, Builtin::speed); }
};

TEST_F(EnemyApproach, TheGunmanClosesInBrakesOrHoldsByDistance)
{
    // Past 120 the aim jumps from 90 to 0 in one call; from 120 inward it turns by 10, so 90 gives
    // 80 and 30 gives 20. The last row expects 360 and not 0: from 355 the target is 5 degrees
    // ahead, and the stored aim is not wrapped back.
    struct Case {
        const char* name;
        double distance;  // target straight right of the enemy
        double speed;
        double aim;
        double speedAfter;
        double aimAfter;
    } cases[] = {
        {"beyond 120: accelerates and aims straight at it", 121, 0, 90, 0.25, 0},
        {"top speed 3 while approaching", 200, 3, 90, 3, 0},
        {"exactly 120: holds and turns its aim by 10", 120, 0, 90, 0, 80},
        {"moving inside 120: brakes by 0.25", 60, 1, 30, 0.75, 20},
        {"aim within 10 degrees snaps onto the target", 60, 0, 355, 0, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* gunman = Enemy(100, 200, c.speed, 0);
        SetVar(gunman, VariableId::enemy_aim_direction, c.aim);
        // A cooldown of 5 drops to 4 in the one call, so no row gets as far as a shot.
        SetVar(gunman, VariableId::fire_cooldown, 5);
        enemy_aim_and_shoot(gunman, 100 + c.distance, 200);
        EXPECT_NEAR(Speed(gunman), c.speedAfter, 1e-9);
        EXPECT_NEAR(Var(gunman, VariableId::enemy_aim_direction), c.aimAfter, 1e-9);
        // The call changes the speed but does not move the enemy by it, so a changed x could come
        // from the back-off alone.
        EXPECT_EQ(X(gunman), 100) << "no back-off beyond 32 pixels";
        EXPECT_EQ(Var(gunman, VariableId::fire_cooldown), 4);
        EXPECT_EQ(Var(gunman, VariableId::approach_mark), 0);
        // The engagement step hands over to the chase decision before it returns, and on the open
        // map that yields state 1.
        EXPECT_EQ(Var(gunman, VariableId::chase_state), 1) << "clear line";
        // The walls are made passable again before the next case, so that no solid state carries
        // over from this call.
        walls_make_passable();
        gml::instance_destroy(gunman);
    }
}

TEST_F(EnemyApproach, TheGunmanBacksOffOnlyAlongTheFreeAxis)
{
    // Target 20 pixels away up and left; a wall touches the enemy's right
    // side, so the back-off step in x (+1.2) is refused and the one in y
    // (+0.9) taken.
    GMLInstance* gunman = Enemy(100, 100);
    // The step away is 1.5 long; the offset (-16, -12) at distance 20 gives 1.5 * 16 / 20 = 1.2
    // and 1.5 * 12 / 20 = 0.9.
    Put(ObjectId::objWall, 108, 92);
    enemy_aim_and_shoot(gunman, 84, 88);
    EXPECT_EQ(X(gunman), 100);
    EXPECT_NEAR(Y(gunman), 100.9, 0.01);
    // The back-off shifts the position directly and leaves the speed at 0.
    EXPECT_EQ(Speed(gunman), 0);
    walls_make_passable();

    // With the wall away both axes back off.
    GMLInstance* free = Enemy(300, 100);
    // This target lies at the same offset of (-16, -12), so the two expected steps are again 1.2
    // and 0.9.
    enemy_aim_and_shoot(free, 284, 88);
    EXPECT_NEAR(X(free), 301.2, 0.01);
    EXPECT_NEAR(Y(free), 100.9, 0.01);
}

TEST_F(EnemyApproach, TheGunmanFiresOnTheCallAfterItsCooldownRanOut)
{
    // The slow single-shot gun (sprite 201) sets a delay of 20 when it fires.
    GMLInstance* gunman = Enemy(100, 200);
    script::set(gunman, Builtin::sprite_index, 201);
    SetVar(gunman, VariableId::ammo, 5);
    SetVar(gunman, VariableId::fire_cooldown, 3);
    std::vector<double> left;
    for (int call = 0; call < 4; ++call) {
        // At 80 pixels the target is inside the 120 where the gunman holds and beyond the 32 where
        // he backs off, so the call comes down to aiming and the cooldown.
        enemy_aim_and_shoot(gunman, 180, 200);
        left.push_back(Var(gunman, VariableId::fire_cooldown));
    }
    // The third call brings the cooldown to 0 without firing. The fourth finds it at 0, fires, and
    // loads 20, which is why the list ends in 20 and one of the 5 rounds is gone.
    EXPECT_EQ(left, (std::vector<double>{2, 1, 0, 20}));
    EXPECT_EQ(Var(gunman, VariableId::ammo), 4);
}

TEST_F(EnemyApproach, TheMeleeFighterRunsInBeyond12PixelsAndTurnsWithin)
{
    // The limit of 12 belongs to the inner band: 12.5 still accelerates, by 0.5, while 12 brakes
    // by 0.25. The turn of 20 takes the shorter way round to 0, so 90 falls to 70 but 300 climbs
    // to 320.
    struct Case {
        const char* name;
        double distance;
        double speed;
        double direction;
        double speedAfter;
        double directionAfter;
    } cases[] = {
        {"12.5 away: accelerates toward it", 12.5, 0, 0, 0.5, 0},
        {"capped at 3", 40, 3, 0, 3, 0},
        {"12 away: brakes and turns by 20", 12, 1, 90, 0.75, 70},
        {"12 away and standing: only turns", 12, 0, 300, 0, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* fighter = Enemy(100, 200, c.speed, c.direction);
        enemy_move_towards(fighter, 100 + c.distance, 200);
        EXPECT_NEAR(Speed(fighter), c.speedAfter, 1e-9);
        EXPECT_NEAR(script::get(fighter, Builtin::direction), c.directionAfter, 1e-9);
        EXPECT_EQ(Var(fighter, VariableId::approach_mark), 0);
        walls_make_passable();
        gml::instance_destroy(fighter);
    }
}

TEST_F(EnemyApproach, TheChaseDecisionFollowsTheSightTest)
{
    // The enemy stands at the target's own height, so the line of sight is level. At y 308 it
    // crosses the sight blocker put at 300, at y 408 the wall put at 400, and at y 250 neither.
    Put(ObjectId::objSightBlocker, 200, 300);
    Put(ObjectId::objWall, 200, 400);
    // The last row has nothing in the way, but its target is 450 - 150 = 300 pixels off, and the
    // decision treats it just as it treats a wall.
    struct Case {
        const char* name;
        double tx, ty;
        double state;
        bool pathRuns;
    } cases[] = {
        {"clear line", 260, 250, 1, false},
        {"only a sight blocker", 260, 308, 2, false},
        {"a wall: stop and plan around it", 260, 408, 3, true},
        {"out of sight range counts as blocked", 450, 250, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Enemy(150, c.ty, 2, 0);
        // A path is running from an earlier decision.
        grid_path_start_default(enemy, Var(enemy, VariableId::own_path), 300, 100);
        // Without a path running beforehand, the rows that expect none afterwards would pass even
        // if the decision ended nothing.
        ASSERT_GE(script::get(enemy, Builtin::path_index), 0);
        script::set(enemy, Builtin::speed, 2);
        chase_decision(enemy, c.tx, c.ty);
        EXPECT_EQ(Var(enemy, VariableId::chase_state), c.state);
        EXPECT_EQ(script::get(enemy, Builtin::path_index) >= 0, c.pathRuns);
        // The two numberings differ: state 3 goes with sight_blocked 1, state 2 with 2, and state
        // 1 with 0. Being out of range reads 1 as well, the same as a wall.
        EXPECT_EQ(Var(enemy, VariableId::sight_blocked), c.state == 3 ? 1 : c.state == 2 ? 2 : 0);
        if (c.pathRuns) {
            // The new path runs at its own speed of 2.5, not at the 2 the enemy had before the
            // decision.
            EXPECT_EQ(script::get(enemy, Builtin::path_speed), 2.5);
        }
        walls_make_passable();
        gml::instance_destroy(enemy);
    }
}

}  // namespace

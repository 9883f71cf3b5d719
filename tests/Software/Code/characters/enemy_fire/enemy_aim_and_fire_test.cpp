// The gun enemies' attack step: the distance bands, the back-off, the aim's
// turn and the fire delay, which the older attack step counts too.
#include <cmath>
#include <string>
#include <vector>

#include "Software/Code/characters/enemy_fire/EnemyAimAndFire.h"
#include "tests/support/worlds/ChaserPathingWorld.h"
#include "Software/Code/characters/enemy_fire/EnemyApproach.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;

constexpr double kGunSprite = 201;  // the slow single-shot gun: delay 20

// Each test starts on an open map of 30 rows by 40 columns, so a wall that matters to a case is
// one the test puts there itself. The map is drawn first and the path grid built after it.
class EnemyAimAndFire : public ChaserPathingWorld {
protected:
    void SetUp() override
    {
        ChaserPathingWorld::SetUp();
        Draw(std::vector<std::string>(30, std::string(40, '.')));
        path_grid_build();
    }
    // An attacking enemy holding the gun; with no ammunition it keeps the
    // world's actor sprite, whose mask the back-off tests.
    GMLInstance* Gunman(double x, double y, double aim = 0, double ammo = 10)
    {
        // The state starts at 2, so a case that ends in 3 shows a real change, and a fire delay of
        // 0 lets the first call shoot.
        GMLInstance* enemy = Put(ObjectId::objEnemyChaserA, x, y);
        if (ammo > 0) script::set(enemy, Builtin::sprite_index, kGunSprite);
        // A speed of 1 gives the attack step something to stop: the distance test reads 0 back
        // when the enemy stays in state 2.
        script::set(enemy, Builtin::speed, 1);
        SetVar(enemy, VariableId::fire_dir, aim);
        SetVar(enemy, VariableId::ammo, ammo);
        SetVar(enemy, VariableId::fire_delay, 0);
        SetVar(enemy, VariableId::enemy_state, 2);
        return enemy;
    }
    static size_t Bullets()
    {
        size_t n = 0;
        script::with_object(ObjectId::objEnemyBullet, [&n](GMLInstance*) { ++n; });
        return n;
    }
    static void Clear()
    {
        for (ObjectId object : {ObjectId::objEnemyBullet, ObjectId::objShellCasing, ObjectId::objEnemyChaserA,
                                ObjectId::objPlayerWalkerTwin})
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        // Destroyed instances are queued, and the flush takes them out before the next case counts
        // its bullets from zero.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        walls_make_passable();
    }
};

TEST_F(EnemyAimAndFire, TheDistanceDecidesChaseSnapTurnAndBackOff)
{
    // With the player straight right, the wanted aim is 0. At 97 an aim of 170 reaches 0 in one
    // call, where a turn by 10 would have left 160; at 96 an aim of 90 gets no further than 80.
    // The rows from 96 inward still fire, so a shot does not wait for the aim to reach the target.
    struct Case {
        const char* name;
        double distance;  // the player straight right of the enemy at (200, 200)
        double aim;
        double stateAfter, aimAfter, xAfter;
        bool fires;
    } cases[] = {
        {"281: chases, neither aims nor fires", 281, 90, 3, 90, 200, false},
        {"exactly 280: stops, snaps and fires", 280, 90, 2, 0, 200, true},
        {"97: snaps", 97, 170, 2, 0, 200, true},
        {"exactly 96: turns by 10", 96, 90, 2, 80, 200, true},
        {"exactly 48: no back-off", 48, 90, 2, 80, 200, true},
        {"47: steps 1.5 away", 47, 90, 2, 80, 198.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(ObjectId::objPlayerWalkerTwin, 200 + c.distance, 200);
        GMLInstance* gunman = Gunman(200, 200, c.aim);
        enemy_aim_and_fire(gunman, 200 + c.distance, 200);
        EXPECT_EQ(Var(gunman, VariableId::enemy_state), c.stateAfter);
        EXPECT_NEAR(Var(gunman, VariableId::fire_dir), c.aimAfter, 1e-9);
        EXPECT_NEAR(X(gunman), c.xAfter, 1e-9);
        EXPECT_EQ(Bullets(), c.fires ? 1u : 0u);
        // A shot loads the gun's delay of 20 in the same call; the chasing enemy keeps the 0 it
        // began with.
        EXPECT_EQ(Var(gunman, VariableId::fire_delay), c.fires ? 20 : 0);
        if (c.stateAfter == 2) {
            EXPECT_EQ(script::get(gunman, Builtin::speed), 0);
        }
        Clear();
    }
}

TEST_F(EnemyAimAndFire, FiresOnTheCallAfterItsDelayRanOutAndNeverWithoutAmmo)
{
    Put(ObjectId::objPlayerWalkerTwin, 350, 200);
    GMLInstance* gunman = Gunman(200, 200);
    // Three calls take the delay 3, 2, 1, 0 without a shot, and the fourth finds 0 and fires. The
    // call that reaches 0 does not shoot itself.
    SetVar(gunman, VariableId::fire_delay, 3);
    std::vector<size_t> bullets;
    for (int32_t call = 0; call < 4; ++call) {
        enemy_aim_and_fire(gunman, 350, 200);
        bullets.push_back(Bullets());
    }
    EXPECT_EQ(bullets, (std::vector<size_t>{0, 0, 0, 1}));
    // Out of range the delay left from the shot waits.
    enemy_aim_and_fire(gunman, 600, 200);
    // The target passed in is 400 away, past the 280 limit, although the player instance still
    // stands at 350. The distance comes from the arguments, and the 20 is left uncounted.
    EXPECT_EQ(Var(gunman, VariableId::fire_delay), 20);
    Clear();

    Put(ObjectId::objPlayerWalkerTwin, 350, 200);
    GMLInstance* empty = Gunman(200, 200, 0, 0);
    SetVar(empty, VariableId::fire_delay, 3);
    // Six calls are more than the four an armed gunman needs to run down a delay of 3 and fire.
    for (int32_t call = 0; call < 6; ++call) enemy_aim_and_fire(empty, 350, 200);
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_EQ(Var(empty, VariableId::fire_delay), 3) << "no countdown without ammunition";
    EXPECT_EQ(Var(empty, VariableId::fire_dir), 0) << "it still aims";
}

TEST_F(EnemyAimAndFire, BacksOffAlongTheFreeAxisOnly)
{
    // The target 20 up and left; a wall touches the enemy's right side, so
    // the step in x is refused and the one in y taken.
    GMLInstance* gunman = Gunman(100, 100, 0, 0);
    // The offset to the target is (-16, -12), a distance of 20. The step of 1.5 away from it
    // splits into 1.5 * 16 / 20 = 1.2 in x and 1.5 * 12 / 20 = 0.9 in y, and each axis is tested
    // by itself.
    Put(ObjectId::objWall, 108, 92);
    enemy_aim_and_fire(gunman, 84, 88);
    EXPECT_EQ(X(gunman), 100);
    EXPECT_NEAR(Y(gunman), 100.9, 0.01);
    walls_make_passable();
}

TEST_F(EnemyAimAndFire, OneFireDelayIsCountedByBothAttackSteps)
{
    Put(ObjectId::objPlayerWalkerTwin, 350, 200);
    GMLInstance* gunman = Gunman(200, 200);
    SetVar(gunman, VariableId::fire_delay, 2);
    // Both steps work on the same fire_delay: this call takes it from 2 to 1, the next step takes
    // it to 0, and the third call finds 0 and shoots, spending one of the 10 rounds.
    enemy_aim_and_shoot(gunman, 350, 200);
    EXPECT_EQ(Var(gunman, VariableId::fire_delay), 1);
    enemy_aim_and_fire(gunman, 350, 200);
    EXPECT_EQ(Var(gunman, VariableId::fire_delay), 0);
    EXPECT_EQ(Bullets(), 0u);
    enemy_aim_and_shoot(gunman, 350, 200);
    EXPECT_EQ(Bullets(), 1u) << "the older step fires on the delay the newer one ran out";
    EXPECT_EQ(Var(gunman, VariableId::fire_delay), 20);
    EXPECT_EQ(Var(gunman, VariableId::ammo), 9);
    Clear();
}

}  // namespace

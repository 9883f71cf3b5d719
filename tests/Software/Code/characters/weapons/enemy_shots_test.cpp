// An enemy holding a gun fires through its attack step in a room run by the
// real update phases and collision pass: its bullets fly at the player and
// stop at the wall between them, each with its puff and sparks.
#include <algorithm>

#include "Software/Code/characters/enemy_fire/EnemyAimAndFire.h"
#include "tests/Software/Code/characters/weapons/ProjectileWorld.h"

namespace {

using namespace projectile_test;

class EnemyShots : public ProjectileWorld {};

TEST_F(EnemyShots, AnArmedEnemysBulletsStopAtTheWallBeforeThePlayer)
{
    Put(ObjectId::objPlayerWalkerTwin, 300, 240);
    for (double y = 176; y <= 304; y += 16) Put(ObjectId::objWall, 200, y);
    GMLInstance* enemy = Put(ObjectId::objGangGunStatic, 100, 240);
    script::set(enemy, Builtin::sprite_index, 201);  // the slow single-shot gun, delay 20
    SetVar(enemy, VariableId::ammo, 3);
    SetVar(enemy, VariableId::fire_delay, 0);
    SetVar(enemy, VariableId::enemy_state, 2);
    SetVar(enemy, VariableId::fire_dir, 90);

    double farthest = 0;
    size_t puffs = 0, sparks = 0, casings = 0;
    for (int32_t step = 0; step < 90; ++step) {
        enemy_aim_and_fire(enemy, 300, 240);
        Step();
        for (GMLInstance* bullet : All(ObjectId::objEnemyBullet)) farthest = std::max(farthest, X(bullet));
        puffs = std::max(puffs, Count(ObjectId::objShotImpactEffect));
        sparks = std::max(sparks, Count(ObjectId::objImpactSpark));
        casings = std::max(casings, Count(ObjectId::objShellCasing));
    }
    EXPECT_EQ(Var(enemy, VariableId::ammo), 0) << "three shots, 21 steps apart";
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0u) << "every bullet stopped";
    EXPECT_LT(farthest, 200) << "none passed the wall";
    EXPECT_GE(puffs, 1u);
    EXPECT_GE(sparks, 4u);
    EXPECT_GE(casings, 1u);
    EXPECT_NEAR(Var(enemy, VariableId::fire_dir), 0, 1e-9) << "aimed straight at the player";
}

}  // namespace

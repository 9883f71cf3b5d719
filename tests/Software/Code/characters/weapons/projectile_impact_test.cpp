// The projectiles' strikes against walls and doors: the puff, the sparks,
// the door push and the shooting bonuses, through the real collision pass
// and, for the thresholds, through the handlers themselves.
#include <cmath>

#include "Software/Code/characters/weapons/EnemyBullet.h"
#include "Software/Code/characters/weapons/PlayerBullet.h"
#include "catalogue/InstanceVariables.h"
#include "tests/Software/Code/characters/weapons/ProjectileWorld.h"

namespace {

using namespace projectile_test;

// Lets shots strike walls and doors and reads the result from the effects made, the door's
// swing_speed and swing_cause, and the no_shot_missed global. That global is -1 before a player
// shot, 1 once one has been fired and 0 after a miss, and it links firing to striking across
// several tests. One test lets the collision pass find the wall; the others call the handlers
// directly, so wall, door and bullet can stand far apart. Effects are destroyed and flushed
// between strikes wherever they are counted or measured again.
class ProjectileImpact : public ProjectileWorld {};

TEST_F(ProjectileImpact, EachProjectileStopsAtBothWallKindsWithAPuffAndSparks)
{
    struct Case {
        const char* name;
        ObjectId shot, wall;
        // Player shots go from -1 to 1 when fired and to 0 when they hit a wall. Enemy bullets
        // leave the value at -1 throughout.
        double missedAfter;  // no_shot_missed after the strike (from -1)
    } cases[] = {
        {"player bullet, wall", ObjectId::objPlayerBullet, ObjectId::objWall, 0},
        {"player bullet, secondary wall", ObjectId::objPlayerBullet, ObjectId::objWallSecondary, 0},
        {"enemy bullet, wall", ObjectId::objEnemyBullet, ObjectId::objWall, -1},
        {"enemy bullet, secondary wall", ObjectId::objEnemyBullet, ObjectId::objWallSecondary, -1},
        {"secondary shot, wall", ObjectId::objPlayerSecondaryShot, ObjectId::objWall, 0},
        {"secondary shot, secondary wall", ObjectId::objPlayerSecondaryShot, ObjectId::objWallSecondary, 0},
    };
    double y = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set back for each row, because a 0 left by an earlier miss would stay 0 when the next
        // shot is fired.
        script::set_global(GlobalSlot::no_shot_missed, -1);
        // Effects of the previous row would otherwise be added to this row's counts of puffs and
        // sparks.
        for (ObjectId effect : {ObjectId::objImpactSpark, ObjectId::objShotImpactEffect})
            for (GMLInstance* e : All(effect)) gml::instance_destroy(e);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        Put(c.wall, 160, y - 8);
        GMLInstance* shot = Fire(c.shot, 100, y, 0, 12);
        if (c.shot == ObjectId::objEnemyBullet) EXPECT_EQ(Global(GlobalSlot::no_shot_missed), -1);
        else EXPECT_EQ(Global(GlobalSlot::no_shot_missed), 1) << "the first shot arms the bonus";
        // The strike's effects are counted in the step it happens, before
        // their own steps run.
        for (int32_t i = 0; i < 8 && Alive(shot, c.shot); ++i) Step();
        EXPECT_FALSE(Alive(shot, c.shot));
        EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 1u);
        // The number is random from 4 to 10, so only the range can be checked on a single strike;
        // the next test looks at how the counts are spread.
        const size_t made = Count(ObjectId::objImpactSpark);
        EXPECT_GE(made, 4u);
        EXPECT_LE(made, 10u);
        EXPECT_EQ(Global(GlobalSlot::no_shot_missed), c.missedAfter);
        // The walls stay in place, so each row moves 60 pixels down to a lane of its own.
        y += 60;
    }
}

TEST_F(ProjectileImpact, SparkCountsRunFromFourToTenAroundSixPointSevenSeven)
{
    GMLInstance* wall = Put(ObjectId::objWall, 300, 300);
    int32_t fewest = 100, most = 0, total = 0, five = 0;
    // Enough strikes for the rare cases: ten sparks need five further draws to succeed, 5/6 x 4/6
    // x 3/6 x 2/6 x 1/6, or about 0.015, which is some 46 strikes in 3000.
    constexpr int32_t kStrikes = 3000;
    for (int32_t n = 0; n < kStrikes; ++n) {
        // Speed 0 means the door handler's push, 0.2 times hspeed, is 0, so the strike comes down
        // to its effects.
        GMLInstance* bullet = Fire(ObjectId::objEnemyBullet, 100, 100, 0, 0);
        objEnemyBullet_Collision_Door(bullet, wall);
        const int32_t made = static_cast<int32_t>(Count(ObjectId::objImpactSpark));
        fewest = std::min(fewest, made);
        most = std::max(most, made);
        total += made;
        // Adds 1 when the comparison is true.
        five += made == 5;
        for (ObjectId effect : {ObjectId::objImpactSpark, ObjectId::objShotImpactEffect})
            for (GMLInstance* e : All(effect)) gml::instance_destroy(e);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // The fifth spark's test fails only when random(6) draws exactly 0, so
    // four sparks are possible but five is the rule; the sixth is made in
    // five strikes of six, and so on up to ten.
    EXPECT_GE(fewest, 4);
    // Can be exact, since ten is the most a strike makes and 3000 strikes will practically always
    // include one.
    EXPECT_EQ(most, 10);
    // Exactly five sparks means the sixth draw failed, a chance of 1 in 6. The standard error over
    // 3000 strikes is about 0.007, so 0.03 leaves ample room for luck.
    EXPECT_NEAR(static_cast<double>(five) / kStrikes, 1.0 / 6.0, 0.03);
    // 4 + 1 + 5/6 + 5/6 * 4/6 + ... = 6.775 sparks a strike.
    EXPECT_NEAR(static_cast<double>(total) / kStrikes, 6.775, 0.1);
}

// A bullet flying at 30 degrees makes straight back 210. The puff is drawn at the bullet's angle
// but drifts toward 210, and the sparks spread around that same direction.
TEST_F(ProjectileImpact, ThePuffDriftsBackAndTheSparksFanBackTowardTheShooter)
{
    GMLInstance* wall = Put(ObjectId::objWall, 300, 300);
    GMLInstance* bullet = Fire(ObjectId::objPlayerBullet, 100, 100, 30, 0);
    objPlayerBullet_Collision_Wall(bullet, wall);
    GMLInstance* puff = All(ObjectId::objShotImpactEffect).at(0);
    EXPECT_EQ(script::get(puff, Builtin::image_angle), 30);
    EXPECT_NEAR(script::get(puff, Builtin::direction), 210, 1e-9);
    EXPECT_LT(script::get(puff, Builtin::speed), 1);
    // The bullet has been destroyed by its strike, but its variables can still be read because the
    // destroy queue has not been flushed.
    const double shade = Var(bullet, VariableId::impact_shade);
    EXPECT_GE(shade, 0);
    EXPECT_LT(shade, 0.5);
    // One shade drives both colours, and the two blends share 4210752: the start colour moves
    // toward it and the end colour moves away from it toward 0. A shade below 0.5 keeps each
    // colour nearer to its first value.
    EXPECT_EQ(Var(puff, VariableId::colour_start), script::merge_colour(8421504, 4210752, shade));
    EXPECT_EQ(Var(puff, VariableId::colour_end), script::merge_colour(4210752, 0, shade));
    for (GMLInstance* spark : All(ObjectId::objImpactSpark)) {
        const double a = script::get(spark, Builtin::direction);
        // The signed angle from straight back, wrapped as a turn. A spark at 150 gives 150 - 210 +
        // 540 = 480, then 120, then -60, which is within the 65 allowed.
        const double back = std::fmod(a - 210 + 540, 360) - 180;
        EXPECT_LE(std::fabs(back), 65) << "within 65 degrees of straight back";
        EXPECT_NEAR(std::hypot(X(spark) - 100, Y(spark) - 100), 8, 0.05) << "8 pixels back";
        EXPECT_GE(script::get(spark, Builtin::speed), 2);
        EXPECT_LT(script::get(spark, Builtin::speed), 7);
    }
}

// At a wall the sparks fan out from where the bullet would be one step later, 100 + 12 = 112,
// while at a door they start from the bullet itself. The puff is at x 100 in both cases.
TEST_F(ProjectileImpact, AnEnemyBulletsSparksStartOneFlightStepOnAtWallsButNotAtDoors)
{
    GMLInstance* wall = Put(ObjectId::objWall, 300, 300);
    GMLInstance* door = Put(ObjectId::objSwingDoorB, 300, 200);
    struct Case {
        const char* name;
        bool wall;
        double sparkX;  // where the sparks fan out from
    } cases[] = {{"wall", true, 112}, {"door", false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* bullet = Fire(ObjectId::objEnemyBullet, 100, 100, 0, 12);
        if (c.wall) objEnemyBullet_Collision_Wall(bullet, wall);
        else objEnemyBullet_Collision_Door(bullet, door);
        EXPECT_EQ(X(All(ObjectId::objShotImpactEffect).back()), 100) << "the puff stays where it struck";
        for (GMLInstance* spark : All(ObjectId::objImpactSpark))
            EXPECT_NEAR(std::hypot(X(spark) - c.sparkX, Y(spark) - 100), 8, 0.05);
        for (ObjectId effect : {ObjectId::objImpactSpark, ObjectId::objShotImpactEffect})
            for (GMLInstance* e : All(effect)) gml::instance_destroy(e);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ProjectileImpact, APlayerProjectileOverAnEnemyLeavesTheWallStrikeToTheEnemy)
{
    // The enemy parent's own handler is not in this world, so the bullet
    // stays; the enemy bullet has no such guard.
    GMLInstance* wall = Put(ObjectId::objWall, 300, 300);
    // Put on the very spot where the bullets are fired, so the player's shots overlap an enemy at
    // the moment the wall handler is called.
    Put(ObjectId::objGangGunStatic, 100, 100);
    for (ObjectId shot : {ObjectId::objPlayerBullet, ObjectId::objPlayerSecondaryShot}) {
        GMLInstance* bullet = Fire(shot, 100, 100, 0, 12);
        if (shot == ObjectId::objPlayerBullet) objPlayerBullet_Collision_Wall(bullet, wall);
        else player_projectile_door_b(bullet, wall);
        EXPECT_TRUE(Alive(bullet, shot));
        EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 0u);
        // Still the 1 that firing set; a counted miss would have made it 0.
        EXPECT_EQ(Global(GlobalSlot::no_shot_missed), 1) << "a miss is not counted";
        gml::instance_destroy(bullet);
    }
    // Same place and same enemy underneath, yet this bullet strikes the wall: it is destroyed and
    // leaves its puff.
    GMLInstance* enemyBullet = Fire(ObjectId::objEnemyBullet, 100, 100, 0, 12);
    objEnemyBullet_Collision_Wall(enemyBullet, wall);
    EXPECT_FALSE(Alive(enemyBullet, ObjectId::objEnemyBullet));
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 1u);
}

// A push is added only if the door is not solid and its swing is between -8 and 8, both ends
// excluded. The mark in swing_cause needs a result above 3.5: 1 + 3 = 4 marks, 0 + 17.5 x 0.2 =
// 3.5 does not, and -1 - 3 = -4 does not either, since the sign counts. The bullet is used up
// whether or not the door moves.
TEST_F(ProjectileImpact, DoorPushesFollowTheDoorsSolidityTheirSwingAndTheShotsSpeed)
{
    using Handler = void (*)(GMLInstance*, GMLInstance*);
    struct Case {
        const char* name;
        Handler handler;
        double direction, speed;
        int32_t solid;
        // The limit of 8 is tested on the swing before the push, not after it, so 7.9 may rise to
        // 10.9.
        double swingBefore, swingAfter, causeAfter;
    } cases[] = {
        {"player bullet at door B: 0.2 x hspeed", player_projectile_door_b, 0, 15, 0, 0, 3, 0},
        {"a push to exactly 3.5 marks nothing", player_projectile_door_b, 0, 17.5, 0, 0, 3.5, 0},
        {"a push past 3.5 marks the shot", player_projectile_door_b, 0, 15, 0, 1, 4, 1},
        {"a push toward negative values marks nothing", player_projectile_door_b, 180, 15, 0, -1, -4, 0},
        {"a solid door takes no push", player_projectile_door_b, 0, 15, 1, 0, 0, 0},
        {"a door swinging at 8 takes no push", player_projectile_door_b, 0, 15, 0, 8, 8, 0},
        {"a door swinging at -8 takes no push", player_projectile_door_b, 0, 15, 0, -8, -8, 0},
        {"at 7.9 it still takes it", player_projectile_door_b, 0, 15, 0, 7.9, 10.9, 1},
        {"player bullet at door A: 0.2 x -vspeed", player_projectile_door_a, 90, 15, 0, 0, 3, 0},
        {"enemy bullet at door A: 0.2 x hspeed", objEnemyBullet_Collision_Door, 0, 15, 0, 0, 3, 0},
        {"a vertical enemy bullet gives no push", objEnemyBullet_Collision_Door, 90, 15, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One kind of door serves every row, as the handler under test is called directly and not
        // chosen by the collision pass.
        GMLInstance* door = Put(ObjectId::objSwingDoorA, 300, 300, c.solid);
        SetVar(door, VariableId::swing_speed, c.swingBefore);
        // Starts at 0 so that a 1 afterwards can only come from this strike.
        SetVar(door, VariableId::swing_cause, 0);
        // The handler decides which kind of bullet is fired, and the same choice is needed again
        // below to check that this bullet is gone.
        const bool enemy = c.handler == objEnemyBullet_Collision_Door;
        GMLInstance* bullet =
            Fire(enemy ? ObjectId::objEnemyBullet : ObjectId::objPlayerBullet, 100, 100, c.direction, c.speed);
        c.handler(bullet, door);
        EXPECT_NEAR(Var(door, VariableId::swing_speed), c.swingAfter, 1e-9);
        EXPECT_EQ(Var(door, VariableId::swing_cause), c.causeAfter);
        EXPECT_FALSE(Alive(bullet, enemy ? ObjectId::objEnemyBullet : ObjectId::objPlayerBullet))
            << "the strike is made either way";
        gml::instance_destroy(door);
    }
}

// Follows both globals through three shots. An enemy bullet changes neither, a player shot clears
// special_bonus_4000 and turns no_shot_missed from -1 to 1, and a later player shot must not lift
// a recorded miss from 0 back to 1.
TEST_F(ProjectileImpact, PlayerShotsKeepTheLevelsShootingBonuses)
{
    EXPECT_EQ(Global(GlobalSlot::special_bonus_4000), 1);
    Fire(ObjectId::objEnemyBullet, 100, 100, 0, 12);
    EXPECT_EQ(Global(GlobalSlot::special_bonus_4000), 1) << "enemy bullets touch neither";
    EXPECT_EQ(Global(GlobalSlot::no_shot_missed), -1);
    Fire(ObjectId::objPlayerSecondaryShot, 100, 140, 0, 12);
    EXPECT_EQ(Global(GlobalSlot::special_bonus_4000), 0);
    EXPECT_EQ(Global(GlobalSlot::no_shot_missed), 1);
    // Written by hand to stand for an earlier miss, without needing a wall and a strike.
    script::set_global(GlobalSlot::no_shot_missed, 0);
    script::set_global(GlobalSlot::no_shot_achievement, 1);
    Fire(ObjectId::objPlayerBullet, 100, 180, 0, 12);
    EXPECT_EQ(Global(GlobalSlot::no_shot_missed), 0) << "a miss stays for the level";
    EXPECT_EQ(Global(GlobalSlot::no_shot_achievement), 1) << "this room is not one of the achievement's";
}

TEST_F(ProjectileImpact, AFullPoolMakesAStrikeWithoutWritingToAnyOtherInstance)
{
    GMLInstance* wall = Put(ObjectId::objWall, 300, 300);
    GMLInstance* bystander = Put(ObjectId::objGangGunStatic, 500, 400);
    GMLInstance* bullet = Fire(ObjectId::objEnemyBullet, 100, 100, 0, 12);
    // Wall, bystander and bullet must exist before this, as no place is left for them afterwards.
    FillPool(0);
    objEnemyBullet_Collision_Wall(bullet, wall);
    // The strike still uses up the bullet although none of its effects could be made.
    EXPECT_FALSE(Alive(bullet, ObjectId::objEnemyBullet));
    EXPECT_EQ(Count(ObjectId::objImpactSpark), 0u);
    // Position, speed and angle are what a strike gives to its puff and sparks, so these would
    // change if an effect were written into an existing instance by mistake.
    EXPECT_EQ(X(bystander), 500);
    EXPECT_EQ(script::get(bystander, Builtin::speed), 0);
    EXPECT_EQ(script::get(bystander, Builtin::image_angle), 0);
}

}  // namespace

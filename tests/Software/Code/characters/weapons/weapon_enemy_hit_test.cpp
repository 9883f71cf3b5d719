// Weapons meeting enemies: the parent's handler with its speed threshold of
// 5, the kinds it spares, the one-hit enemy and the rush character's
// outright kill; the blades' roll from speed 4; the glass kinds' shatter
// after a hurt.
#include <gtest/gtest.h>

#include "Software/Code/characters/weapons/WeaponEnemyHit.h"
#include "tests/Software/Code/characters/weapons/WeaponsWorld.h"

namespace {

using namespace weapons_test;

// Each test throws a weapon at an enemy, sends the pair through Touch and reads the outcome from
// what is left: a downed body, a corpse, shards and the weapon's remaining speed. The blades add a
// random roll, so their tests look at hit_roll first and then check the branch that it chose.
class WeaponEnemyHit : public WeaponsWorld {
protected:
    void Clear()
    {
        for (ObjectId object : {ObjectId::objWeaponParent, ObjectId::objEnemyParent, ObjectId::objEnemyDowned,
                                ObjectId::objEnemyCorpse, ObjectId::objPlayerParent, ObjectId::objShard,
                                ObjectId::objComboScorePopup, ObjectId::objHitSpray, ObjectId::objHitParticle})
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        Flush();
        Heard();
    }
};

TEST_F(WeaponEnemyHit, TheParentsHandlerHurtsFromSpeedFive)
{
    // A hurt leaves either a downed body or a corpse. The touched column says whether the weapon
    // bounced, which is separate from hurting: a bat at 4.9 leaves the enemy standing but still
    // loses four fifths of its speed.
    struct Case {
        const char* name;
        ObjectId kind;
        ObjectId enemy;
        double speed;
        bool viper;
        double sceneMode;
        size_t downed, corpses, shards;
        bool enemyAlive, weaponAlive, touched;
    } cases[] = {
        {"a bat at 12", ObjectId::objWeaponBat, ObjectId::objMafiaMeleeRandom, 12, false, 0, 1, 0, 0, false, true,
         true},
        {"a bat at 4.9", ObjectId::objWeaponBat, ObjectId::objMafiaMeleeRandom, 4.9, false, 0, 0, 0, 0, true, true,
         true},
        {"a bat at exactly 5", ObjectId::objWeaponBat, ObjectId::objMafiaMeleeRandom, 5, false, 0, 1, 0, 0, false, true,
         true},
        {"a brush passes", ObjectId::objWeaponBrush, ObjectId::objMafiaMeleeRandom, 12, false, 0, 0, 0, 0, true, true,
         false},
        {"a spared heavy", ObjectId::objWeaponBat, ObjectId::objMafiaFat, 12, false, 0, 0, 0, 0, true, true, false},
        {"a spared common kind", ObjectId::objWeaponBat, ObjectId::objEnemyCommonKind, 12, false, 0, 0, 0, 0, true,
         true, false},
        {"object 1880 spared by the parent", ObjectId::objWeaponBat, ObjectId::objPatrolLookout, 12, false, 0, 0, 0, 0,
         true, true, false},
        {"a fast bottle knocks down and shatters", ObjectId::objWeaponBottle, ObjectId::objMafiaMeleeRandom, 8, false,
         0, 1, 0, 12, false, false, true},
        {"a slow bottle only bounces", ObjectId::objWeaponBottle, ObjectId::objMafiaMeleeRandom, 4, false, 0, 0, 0, 0,
         true, true, true},
        {"a bottle kills the one-hit enemy without shattering", ObjectId::objWeaponBottle, ObjectId::objEnemyOneHit, 8,
         false, 0, 0, 1, 0, false, true, true},
        {"the rush character outside scenes kills", ObjectId::objWeaponBat, ObjectId::objMafiaMeleeRandom, 12, true, 0,
         0, 1, 0, false, true, true},
        {"the rush character in scene mode 1 knocks down", ObjectId::objWeaponBat, ObjectId::objMafiaMeleeRandom, 12,
         true, 1, 1, 0, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Merely being in the room is enough to change the outcome; it stands at (20, 20), away
        // from the hit.
        if (c.viper) Put(ObjectId::objPlayerViper, 20, 20);
        // Clear does not reset this, and the last two rows differ in nothing else: mode 0 leaves a
        // corpse and mode 1 a downed body.
        script::set_global(GlobalSlot::scene_mode, c.sceneMode);
        GMLInstance* enemy = Put(c.enemy, 300, 300);
        GMLInstance* weapon = Throw(c.kind, 300, 300, 30, c.speed);
        Touch(weapon, enemy, ObjectId::objEnemyParent);
        EXPECT_EQ(Alive(enemy), c.enemyAlive);
        EXPECT_EQ(Alive(weapon), c.weaponAlive);
        EXPECT_EQ(Count(ObjectId::objEnemyDowned), c.downed);
        EXPECT_EQ(Count(ObjectId::objEnemyCorpse), c.corpses);
        EXPECT_EQ(Count(ObjectId::objShard), c.shards);
        // A touch at 12 leaves 2.4, and a spared enemy leaves the full 12. The shattered bottle is
        // read too, at 8 * 0.2 = 1.6, so this has to run before Clear.
        EXPECT_NEAR(Get(weapon, Builtin::speed), c.touched ? c.speed * 0.2 : c.speed, 1e-9);
        if (c.downed == 1) {
            GMLInstance* body = script::first_instance(ObjectId::objEnemyDowned);
            EXPECT_NEAR(Get(body, Builtin::direction), 30, 1e-9) << "the weapon's direction before the bounce";
        }
        // The one-hit enemy has a corpse sprite of its own, turned to the weapon's flight
        // direction of 30.
        if (c.enemy == ObjectId::objEnemyOneHit) {
            GMLInstance* corpse = script::first_instance(ObjectId::objEnemyCorpse);
            EXPECT_EQ(Get(corpse, Builtin::sprite_index), 390);
            EXPECT_NEAR(Get(corpse, Builtin::image_angle), 30, 1e-9);
        }
        Clear();
    }
}

// A roll of 0 kills outright and uses up the knife. Any other roll makes the knife behave like an
// ordinary weapon, with the parent's limit of 5 deciding whether the enemy is hurt.
TEST_F(WeaponEnemyHit, BladesKillOnARollOfZero)
{
    struct Case {
        const char* name;
        ObjectId enemy;
        double speed;
        uint32_t seed;
    } cases[] = {
        {"a knife at 4.5", ObjectId::objMafiaMeleeRandom, 4.5, 1},
        {"a knife at 4.5, the other roll", ObjectId::objMafiaMeleeRandom, 4.5, 10000},
        {"a knife at 12", ObjectId::objMafiaMeleeRandom, 12, 2},
        {"a knife at 12, the other roll", ObjectId::objMafiaMeleeRandom, 12, 20000},
        {"object 1854, which only blades touch", ObjectId::objFatOnPath, 12, 3},
        {"a gang enemy", ObjectId::objGangGunStatic, 12, 4},
    };
    // Counted so that the end of the test can tell whether both outcomes were really seen.
    int32_t kills = 0, bounces = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded before anything is created, so that the draws made by the creates also repeat
        // from run to run.
        platform::CSrand(c.seed);
        script::set_global(GlobalSlot::kill_count, 0);
        script::set_global(GlobalSlot::kill_score, 0);
        script::set_global(GlobalSlot::level_score, 0);
        script::set_global(GlobalSlot::combo_multiplier, 2);
        script::set_global(GlobalSlot::combo_bonus, 0);
        script::set_global(GlobalSlot::special_bonus_2000, 1);
        GMLInstance* enemy = Put(c.enemy, 300, 300);
        GMLInstance* knife = Throw(ObjectId::objWeaponKnife, 296, 300, 0, c.speed);
        Touch(knife, enemy, ObjectId::objEnemyParent);
        // States that a roll of 0 can't leave the enemy alive; a living enemy is allowed only with
        // another roll.
        EXPECT_FALSE(Alive(enemy) && Get(knife, VariableId::hit_roll) == 0);
        if (Get(knife, VariableId::hit_roll) == 0) {
            ++kills;
            EXPECT_FALSE(Alive(knife));
            EXPECT_EQ(Global(GlobalSlot::kill_score), 800);
            EXPECT_EQ(Global(GlobalSlot::level_score), 800);
            EXPECT_EQ(Global(GlobalSlot::kill_count), 1);
            // The knife starts at 296 and the enemy at 300, which tells the two apart.
            EXPECT_EQ(Element(GlobalSlot::kill_x, 0), 296) << "the blade's position";
            // The multiplier of 2 times 80.
            EXPECT_EQ(Global(GlobalSlot::combo_bonus), 160);
            EXPECT_EQ(Global(GlobalSlot::special_bonus_2000), 0);
            GMLInstance* corpse = script::first_instance(ObjectId::objEnemyCorpse);
            ASSERT_NE(corpse, nullptr);
            // Flight direction 0 less 180. The angle is compared as stored, so wrapping it to +180
            // would fail although it looks the same.
            EXPECT_NEAR(Get(corpse, Builtin::image_angle), -180, 1e-9) << "back along the knife's flight";
            EXPECT_EQ(Get(corpse, Builtin::sprite_index), c.enemy == ObjectId::objGangGunStatic ? 3992 : 3991);
            EXPECT_EQ(Get(corpse, VariableId::thrown_kill), 1);
            GMLInstance* popup = script::first_instance(ObjectId::objComboScorePopup);
            ASSERT_NE(popup, nullptr);
            // 24 pixels above the hit at y 300.
            EXPECT_EQ(Get(popup, Builtin::y), 276);
            EXPECT_EQ(Text(popup, VariableId::popup_text), "800pts");
            const std::vector<int32_t> heard = Heard();
            EXPECT_EQ(heard, (std::vector<int32_t>{22, 103}));
        } else {
            ++bounces;
            EXPECT_NEAR(Get(knife, Builtin::speed), c.speed * 0.2, 1e-9);
            // At 4.5 the knife bounces off and the enemy lives; at 12 it passes the limit of 5 and
            // the enemy is knocked down.
            EXPECT_EQ(Alive(enemy), c.speed < 5);
        }
        Clear();
    }
    // Without these two checks the loop could pass with one branch never run.
    EXPECT_GT(kills, 0);
    EXPECT_GT(bounces, 0);
}

TEST_F(WeaponEnemyHit, ABladeRollingOneKnocksTheOneHitEnemyDown)
{
    // The first seed whose roll is 1: the one-hit enemy is the parent
    // handler's special case only, so the blade knocks it down.
    for (uint32_t seed : {1u, 10000u, 20000u, 30000u}) {
        platform::CSrand(seed);
        GMLInstance* enemy = Put(ObjectId::objEnemyOneHit, 300, 300);
        // Speed 8 is above the parent's limit of 5, so a roll of 1 hurts and does not just bounce.
        GMLInstance* knife = Throw(ObjectId::objWeaponKnife, 300, 300, 0, 8);
        Touch(knife, enemy, ObjectId::objEnemyParent);
        // Kept in a local because it is needed again after Clear has destroyed the knife.
        const bool rolledOne = Get(knife, VariableId::hit_roll) == 1;
        if (rolledOne) {
            EXPECT_EQ(Count(ObjectId::objEnemyDowned), 1u);
            EXPECT_EQ(Count(ObjectId::objEnemyCorpse), 0u);
            EXPECT_TRUE(Alive(knife));
        }
        Clear();
        // Returns only after Clear, so the room is emptied whichever seed succeeds.
        if (rolledOne) return;
    }
    // Reached only when no seed gave a 1, so the test can't pass without having checked anything.
    FAIL() << "no seed rolled 1";
}

TEST_F(WeaponEnemyHit, SlowBladesAndSparedEnemiesAreLeftAlone)
{
    struct Case {
        const char* name;
        ObjectId enemy;
        double speed;
    } cases[] = {
        {"below 4", ObjectId::objMafiaMeleeRandom, 3.9},
        {"a heavy", ObjectId::objPoliceFat, 12},
        {"a weapon grabber", ObjectId::objBulletproofStatic, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(c.enemy, 300, 300);
        GMLInstance* blade = Throw(ObjectId::objWeaponBlade, 300, 300, 0, c.speed);
        Touch(blade, enemy, ObjectId::objEnemyParent);
        EXPECT_TRUE(Alive(enemy));
        // Exact equality shows that there was no bounce at all. A blade below 4 passes through,
        // unlike the bat at 4.9, which is slowed.
        EXPECT_EQ(Get(blade, Builtin::speed), c.speed);
        Clear();
    }
}

}  // namespace

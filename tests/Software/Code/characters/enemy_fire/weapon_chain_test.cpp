// The weapon chain of the two fire routines, block by block with the muzzle
// free and in a wall: what a shot makes, the delay it sets, the sound, the
// shell, the mask it leaves and the instance it names last; then the frame
// around the chain and the blocks' own turns.
#include <algorithm>
#include <cmath>

#include "Software/Code/characters/enemy_fire/EnemyWeaponFire.h"
#include "Software/Code/characters/enemy_fire/WeaponChain.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/Software/Code/characters/enemy_fire/FireWorld.h"

namespace {

using namespace fire_test;

// It must differ from the 219 that a block may leave behind, so that an untouched mask can be told
// from a changed one.
constexpr double kSentinelMask = 24;

// One row is what a single shot must leave behind for each sprite its block accepts. A new block
// in the chain needs a row here, since the first test holds this table to 25.
struct Block {
    std::vector<double> sprites;
    double delay, sound;
    // Projectiles per shot before doubling: a twin block makes two for each, so the blocks with
    // count 1 and twin set make 2.
    int32_t count;
    bool twin;
    double shell;  // 0: none
    // True when the shooter is left with mask 219, false when the block does not touch the mask.
    bool maskAfter;
    bool npc;  // in the armed character's chain
};

// The blocks in chain order, as the weapon groups give them.
const Block kBlocks[] = {
    {{2680, 2687}, 60, 20, 8, false, 311, true, true},       {{2679, 2686}, 20, 114, 1, true, 0, true, true},
    {{3576, 3583}, 20, 114, 1, true, 0, true, false},        {{3674, 3675}, 60, 20, 8, false, 311, true, false},
    {{1558, 1559}, 60, 20, 8, false, 311, true, true},       {{1551, 1552}, 20, 18, 1, false, 309, true, true},
    {{2288, 2297}, 5, 110, 1, false, 310, true, true},       {{2291, 2302}, 5, 111, 1, false, 310, true, true},
    {{2293, 2304}, 60, 20, 8, false, 311, true, true},       {{2294}, 10, 69, 1, false, 309, false, true},
    {{70, 1450}, 5, 19, 1, false, 310, true, true},          {{1500, 1501}, 5, 113, 1, false, 310, true, true},
    {{69, 1451}, 60, 20, 8, false, 311, true, true},         {{3217, 3221}, 3, 21, 1, false, 309, true, true},
    {{3224, 3223}, 60, 20, 8, false, 311, true, true},       {{3231, 3232}, 5, 113, 1, false, 310, true, true},
    {{68, 1447, 1448}, 15, 10, 16, false, 0, true, true},    {{75}, 10, 69, 1, false, 309, false, true},
    {{206, 199}, 60, 20, 8, false, 311, true, true},         {{208, 198}, 3, 21, 1, false, 309, true, true},
    {{201, 192}, 20, 18, 1, false, 309, true, true},         {{1117, 1120}, 4, 113, 1, false, 309, true, true},
    {{3977, 3974, 3978}, 7, 18, 1, false, 309, true, false}, {{2589}, 4, 113, 1, false, 309, true, true},
    {{1161, 1162}, 4, 21, 1, false, 309, true, true},
};

class WeaponChain : public FireWorld {
protected:
    // Ids grow as instances are made, so the highest one belongs to the newest instance of the
    // object; -1 means there is none.
    static double HighestId(ObjectId object)
    {
        double highest = -1;
        for (GMLInstance* i : All(object)) highest = std::max(highest, Id(i));
        return highest;
    }
};

TEST_F(WeaponChain, HasTwentyFiveBlocksTwentyTwoInTheArmedCharactersChain)
{
    EXPECT_EQ(qwv2::enemy_fire::weapon_chain().size(), 25u);
    size_t npc = 0;
    // The flag adds 0 or 1, so the sum counts the blocks that the armed character's chain shares.
    // The three left out are those with npc false in the table above.
    for (const qwv2::enemy_fire::WeaponBlock& block : qwv2::enemy_fire::weapon_chain()) npc += block.inNpcChain;
    EXPECT_EQ(npc, 22u);
    EXPECT_EQ(sizeof kBlocks / sizeof kBlocks[0], 25u);
}

TEST_F(WeaponChain, EveryBlockFiresItsWeaponWithTheMuzzleFreeOrInAWall)
{
    for (const Block& b : kBlocks) {
        for (double sprite : b.sprites) {
            for (bool npc : {false, true}) {
                // Sprite 2589 is left out for the armed character because its delay runs down
                // twice a call there: one call would leave 3 instead of the 4 in the table. Its
                // rhythm is covered by the test of firing calls further down.
                if (npc && (!b.npc || sprite == 2589)) continue;
                for (bool blocked : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "sprite " << sprite << (npc ? ", armed character" : ", enemy")
                                                    << (blocked ? ", muzzle in a wall" : ", muzzle free"));
                    const ObjectId projectile = npc ? ObjectId::objPlayerBullet : ObjectId::objEnemyBullet;
                    GMLInstance* shooter = Shooter(sprite);
                    script::set(shooter, Builtin::mask_index, kSentinelMask);
                    // The wall goes just right of the shooter, on its line of aim, so that the
                    // muzzle is blocked.
                    if (blocked) Put(ObjectId::objWallSecondary, 106, 92);
                    // Taking the sounds heard so far empties the list, and what is read after the
                    // shot belongs to that shot alone.
                    sounds_.TakeHeard();
                    if (npc) armed_npc_weapon_fire(shooter, ToIndex(projectile));
                    else enemy_weapon_fire(shooter);

                    // Sprite 68 makes 16 projectiles and 2679 makes 1 * 2 = 2; with the muzzle in
                    // a wall both make none.
                    const size_t shots = blocked ? 0u : static_cast<size_t>(b.count * (b.twin ? 2 : 1));
                    EXPECT_EQ(Count(projectile), shots);
                    // A blocked shot makes one impact for each count and ignores the twin: 2679
                    // leaves 1 impact, not 2, and 68 leaves 16.
                    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), blocked ? static_cast<size_t>(b.count) : 0u);
                    // The shell is thrown out whether or not the muzzle is blocked.
                    EXPECT_EQ(Count(ObjectId::objShellCasing), b.shell != 0 ? 1u : 0u);
                    if (b.shell != 0 && Count(ObjectId::objShellCasing) == 1) {
                        EXPECT_EQ(Get(All(ObjectId::objShellCasing)[0], Builtin::sprite_index), b.shell);
                    }
                    EXPECT_EQ(Var(shooter, VariableId::fire_delay), b.delay);
                    // A shot costs one round of the 10, however many projectiles it makes and even
                    // when a wall swallows it.
                    EXPECT_EQ(Var(shooter, VariableId::ammo), 9);
                    EXPECT_EQ(sounds_.TakeHeard(), (std::vector<int32_t>{static_cast<int32_t>(b.sound)}));
                    EXPECT_EQ(Get(shooter, Builtin::mask_index), b.maskAfter ? 219 : kSentinelMask);
                    // The shell is made after the projectiles, so where there is one its id is the
                    // last stored. Without a shell it is the newest impact or projectile.
                    double last = b.shell != 0 ? HighestId(ObjectId::objShellCasing)
                                               : HighestId(blocked ? ObjectId::objShotImpactEffect : projectile);
                    // For a free twin shot the id stored is that of the first of the pair, one
                    // below the highest; the second is kept in twin_shot.
                    if (b.twin && !blocked) last = HighestId(projectile) - 1;
                    EXPECT_EQ(Var(shooter, VariableId::last_created), last);
                    EXPECT_EQ(Get(shooter, Builtin::image_index), 0);
                    Clear({ObjectId::objGangGunStatic, ObjectId::objWallSecondary, projectile,
                           ObjectId::objShotImpactEffect, ObjectId::objShellCasing});
                }
            }
        }
    }
}

TEST_F(WeaponChain, TheFrameGatesOnAmmoAndAlwaysEndsInTheAttackPose)
{
    // The countdown and the shot exclude each other within a call: delay 1 becomes 0 without
    // firing, while 0 and -2 fire. The countdown belongs to the blocks, so sprite 2286, which none
    // of them tests, keeps its 5. A shooter with ammunition takes the pose in either case.
    struct Case {
        const char* name;
        double sprite, ammo, delay;
        double spriteAfter, delayAfter, ammoAfter;
        size_t bullets;
    } cases[] = {
        {"no ammunition: nothing at all", 206, 0, 0, 206, 0, 0, 0},
        {"the -1 of unarmed sprites: nothing", 206, -1, 0, 206, 0, -1, 0},
        {"delay 5: counted down, the pose all the same", 206, 3, 5, 199, 4, 3, 0},
        {"delay 1: down to 0, no shot", 201, 3, 1, 192, 0, 3, 0},
        {"delay 0: fires at once", 208, 1, 0, 198, 3, 0, 1},
        {"delay -2 fires too", 208, 2, -2, 198, 3, 1, 1},
        {"a sprite no block tests: no countdown, its counterpart", 2288 - 2, 3, 5, 2286, 5, 3, 0},
        {"a walking sprite switches to the attack sprite", 2288, 3, 0, 2297, 5, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* shooter = Shooter(c.sprite);
        SetVar(shooter, VariableId::ammo, c.ammo);
        SetVar(shooter, VariableId::fire_delay, c.delay);
        // Frame 3 at speed 1 differs from the pose's frame 0 at speed 0.25, so a call that does
        // nothing can be told from one that takes the pose.
        script::set(shooter, Builtin::image_index, 3);
        script::set(shooter, Builtin::image_speed, 1);
        enemy_weapon_fire(shooter);
        EXPECT_EQ(Get(shooter, Builtin::sprite_index), c.spriteAfter);
        EXPECT_EQ(Var(shooter, VariableId::fire_delay), c.delayAfter);
        EXPECT_EQ(Var(shooter, VariableId::ammo), c.ammoAfter);
        // Written as a negated comparison, this puts both 0 and -1 among the cases where nothing
        // may change.
        const bool gated = !(c.ammo > 0);
        EXPECT_EQ(Get(shooter, Builtin::image_index), gated ? 3 : 0);
        EXPECT_EQ(Get(shooter, Builtin::image_speed), gated ? 1 : 0.25);
        EXPECT_EQ(Count(ObjectId::objEnemyBullet), c.bullets);
        Clear({ObjectId::objGangGunStatic, ObjectId::objEnemyBullet, ObjectId::objShellCasing});
    }
}

TEST_F(WeaponChain, GunsFireOnOneCallInTheirDelayPlusOne)
{
    // A shot sets the delay, the following calls count it down, and the call after it reaches 0
    // fires: 208 with delay 3 fires on 1, 5, 9 and 2291 with delay 5 on 1, 7, 13. For the armed
    // character 2589 loses two steps a call. The shot on call 1 sets 4 and leaves 3, call 2 leaves
    // 1, and call 3 reaches 0 and fires in the same call, leaving 4 for calls 4 and 5.
    struct Case {
        double sprite;
        bool npc;
        std::vector<int32_t> firing;  // calls (from 1) on which a shot leaves
    } cases[] = {
        {2589, true, {1, 3, 6, 8, 11, 13}}, {2589, false, {1, 6, 11}}, {1117, true, {1, 6, 11}},
        {208, false, {1, 5, 9, 13}},        {2291, false, {1, 7, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sprite " << c.sprite << (c.npc ? ", armed character" : ", enemy"));
        GMLInstance* shooter = Shooter(c.sprite);
        // With 100 rounds the gun cannot run dry within 14 calls, so a call without a shot is due
        // to the delay.
        SetVar(shooter, VariableId::ammo, 100);
        std::vector<int32_t> firing;
        for (int32_t call = 1; call <= 14; ++call) {
            const double before = Var(shooter, VariableId::ammo);
            if (c.npc) armed_npc_weapon_fire(shooter, ToIndex(ObjectId::objPlayerBullet));
            else enemy_weapon_fire(shooter);
            // A shot is recognised by the round it spends, which needs no count of the bullets
            // still lying in the world.
            if (Var(shooter, VariableId::ammo) < before) firing.push_back(call);
            EXPECT_GE(Var(shooter, VariableId::ammo), before - 1) << "at most one shot a call";
        }
        EXPECT_EQ(firing, c.firing);
        Clear({ObjectId::objGangGunStatic, ObjectId::objEnemyBullet, ObjectId::objPlayerBullet,
               ObjectId::objShellCasing});
    }
}

TEST_F(WeaponChain, TheArmedCharacterHoldingTheTwoMuzzleGunFiresNothing)
{
    GMLInstance* shooter = Shooter(3977);
    // Ten calls are more than the 8 this gun's delay of 7 would need between shots, so a gun that
    // was merely waiting would have fired.
    for (int32_t call = 0; call < 10; ++call) armed_npc_weapon_fire(shooter, ToIndex(ObjectId::objPlayerBullet));
    EXPECT_EQ(Var(shooter, VariableId::ammo), 10);
    EXPECT_EQ(Count(ObjectId::objPlayerBullet), 0u);
    EXPECT_EQ(Get(shooter, Builtin::image_speed), 0.25) << "the pose is still taken";
}

TEST_F(WeaponChain, TheTwinShotLiesExactlyOnTheFirst)
{
    // An aim of 30 gives the shot both an x and a y part, so a difference between the two bullets
    // on either axis would show.
    GMLInstance* shooter = Shooter(2679, 100, 100, 30);
    enemy_weapon_fire(shooter);
    const std::vector<GMLInstance*> bullets = All(ObjectId::objEnemyBullet);
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(Var(shooter, VariableId::twin_shot), Id(bullets[1]));
    for (Builtin b : {Builtin::x, Builtin::y, Builtin::direction, Builtin::speed, Builtin::image_angle})
        EXPECT_EQ(Get(bullets[0], b), Get(bullets[1], b));
}

TEST_F(WeaponChain, TheTwoMuzzleGunAlternatesSidesByTheAmmoLeft)
{
    GMLInstance* shooter = Shooter(3977);
    // The side follows the rounds held before the shot: an even number gives +90 and an odd one
    // -90. With y growing downward, 10 rounds put the bullet at (126, 95) and 9 put it at (126,
    // 105).
    struct Case {
        double ammoBefore;
        double side;  // +90 or -90 from the aim
    } cases[] = {{10, 90}, {9, -90}, {1, -90}, {2, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ammoBefore);
        SetVar(shooter, VariableId::ammo, c.ammoBefore);
        // The shot before this one left a delay of 7, which would otherwise turn the call into a
        // countdown.
        SetVar(shooter, VariableId::fire_delay, 0);
        enemy_weapon_fire(shooter);
        GMLInstance* bullet = All(ObjectId::objEnemyBullet).at(0);
        EXPECT_NEAR(X(bullet), 100 + gml::lengthdir_x(26, 0) + gml::lengthdir_x(5, c.side), 1e-9);
        EXPECT_NEAR(Y(bullet), 100 + gml::lengthdir_y(26, 0) + gml::lengthdir_y(5, c.side), 1e-9);
        // The same shooter serves each case, so the clearing is limited to its bullet and shell.
        Clear({ObjectId::objEnemyBullet, ObjectId::objShellCasing});
    }
}

TEST_F(WeaponChain, TheAskewGunStartsOffTheAimAndSpreadsWider)
{
    GMLInstance* shooter = Shooter(1161);
    // The direction is drawn at random, so one shot proves little; 40 give a spread that is too
    // wide the chance to show.
    for (int32_t n = 0; n < 40; ++n) {
        SetVar(shooter, VariableId::fire_delay, 0);
        SetVar(shooter, VariableId::ammo, 10);
        enemy_weapon_fire(shooter);
        GMLInstance* bullet = All(ObjectId::objEnemyBullet).at(0);
        // The start is swung 16 degrees off the aim, to about (125, 107.2), but the flight is not:
        // its direction stays within 8 degrees of the aim, 0.
        EXPECT_NEAR(X(bullet), 100 + gml::lengthdir_x(26, -16), 1e-9);
        EXPECT_NEAR(Y(bullet), 100 + gml::lengthdir_y(26, -16), 1e-9);
        const double d = Get(bullet, Builtin::direction);
        // The range runs across 0, hence two comparisons: 352 up to 360, or 0 up to 8.
        EXPECT_TRUE(d >= 352 || d < 8) << d;
        Clear({ObjectId::objEnemyBullet, ObjectId::objShellCasing});
    }
}

TEST_F(WeaponChain, AShooterHeldMirroredEjectsItsShellsOnTheOtherSide)
{
    // Mirroring flips the sign of the start angle and moves the lowest direction by 180. Aimed at
    // 90, sprite 201 starts its shell at 85 and throws it from 340 upward; mirrored, it starts at
    // 95 and throws from 160.
    struct Case {
        double sprite, yscale, side, lowest;  // shell start angle; lowest direction
    } cases[] = {{201, 1, -5, -110}, {201, -1, 5, 70}, {75, 1, -4, -110}, {75, -1, 4, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprite << " yscale " << c.yscale);
        GMLInstance* shooter = Shooter(c.sprite, 100, 100, 90);
        script::set(shooter, Builtin::image_yscale, c.yscale);
        enemy_weapon_fire(shooter);
        GMLInstance* shell = All(ObjectId::objShellCasing).at(0);
        const double reach = c.sprite == 75 ? 16 : 5;
        EXPECT_NEAR(X(shell), 100 + gml::lengthdir_x(reach, 90 + c.side), 1e-9);
        EXPECT_NEAR(Y(shell), 100 + gml::lengthdir_y(reach, 90 + c.side), 1e-9);
        const double from = std::fmod(90 + c.lowest + 360, 360);
        // The offset is measured from the lowest direction and wrapped, so a range across 0 needs
        // one comparison. With 340 as the lowest, a direction of 5 gives 5 - 340 + 360 = 385,
        // which wraps to 25 and is inside the 30.
        const double d = std::fmod(Get(shell, Builtin::direction) - from + 360, 360);
        EXPECT_LT(d, 30);
        // The shell's picture is turned to the shooter's aim, not to the direction in which it
        // flies.
        EXPECT_EQ(Get(shell, Builtin::image_angle), 90);
        Clear({ObjectId::objGangGunStatic, ObjectId::objEnemyBullet, ObjectId::objShellCasing});
    }
}

TEST_F(WeaponChain, TheFarMuzzleIsTheEnemiesOnly)
{
    for (bool npc : {false, true}) {
        SCOPED_TRACE(npc ? "armed character" : "enemy");
        GMLInstance* shooter = Shooter(2288);
        const ObjectId projectile = npc ? ObjectId::objPlayerBullet : ObjectId::objEnemyBullet;
        if (npc) armed_npc_weapon_fire(shooter, ToIndex(projectile));
        else enemy_weapon_fire(shooter);
        GMLInstance* bullet = All(projectile).at(0);
        // The same sprite starts its bullet 32 ahead of an enemy but 26 ahead of the armed
        // character.
        EXPECT_NEAR(X(bullet), npc ? 126 : 132, 1e-9);
        const double d = Get(bullet, Builtin::direction);
        EXPECT_TRUE(d >= 350 || d < 10) << d;
        Clear({ObjectId::objGangGunStatic, projectile, ObjectId::objShellCasing});
    }
    GMLInstance* precise = Shooter(2294);
    enemy_weapon_fire(precise);
    GMLInstance* bullet = All(ObjectId::objEnemyBullet).at(0);
    // Sprite 2294 has a muzzle distance of its own, 20, even in an enemy's hands.
    EXPECT_NEAR(X(bullet), 120, 1e-9);
    EXPECT_EQ(Get(bullet, Builtin::speed), 16);
}

TEST_F(WeaponChain, AShotWithTheInstancePoolFullWritesToNoOtherInstance)
{
    // The bystander is made while the pool still has room. It is a bullet like those the shots
    // would make, so a write meant for a bullet that was not created would show on it.
    GMLInstance* bystander = Put(ObjectId::objEnemyBullet, 500, 400);
    const double bystanderSprite = Get(bystander, Builtin::sprite_index);
    // The three stand for the kinds of shot: 16 projectiles without a shell, a single one with a
    // shell, and a twin.
    for (double sprite : {68.0, 201.0, 2679.0}) {
        SCOPED_TRACE(sprite);
        GMLInstance* shooter = Shooter(sprite);
        // The shooter has to exist before the pool is filled, because nothing can be created
        // afterwards.
        const std::vector<GMLInstance*> fillers =
            worldsupport::fill_instance_pool(ToIndex(ObjectId::objStainParent), 0);
        enemy_weapon_fire(shooter);
        EXPECT_EQ(Var(shooter, VariableId::ammo), 9) << "the round is spent";
        EXPECT_GT(Var(shooter, VariableId::fire_delay), 0);
        // The failed creation leaves noone in the variable, and not the id of some instance made
        // earlier.
        EXPECT_EQ(Var(shooter, VariableId::last_created), gml::kNoone);
        EXPECT_EQ(Count(ObjectId::objEnemyBullet), 1u);
        EXPECT_EQ(Get(bystander, Builtin::speed), 0);
        EXPECT_EQ(Get(bystander, Builtin::direction), 0);
        EXPECT_EQ(Get(bystander, Builtin::image_angle), 0);
        EXPECT_EQ(Get(bystander, Builtin::sprite_index), bystanderSprite);
        // The fillers and the shooter are destroyed and flushed to give their places back, as the
        // next pass must create a new shooter before it fills the pool again.
        for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
        gml::instance_destroy(shooter);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace

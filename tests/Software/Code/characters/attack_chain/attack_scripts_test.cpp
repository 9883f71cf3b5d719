// The attack chain's scripts of the first five characters' sprite sets
// (the smoke guns, the dual gunner, the riser, the three sets of the swing
// and shoot script, the stream gunner): every swing and firearm row through
// the chain, and the rows that do more than the common blocks: the smoke
// puffs, the two-gun poses, the double barrel's sprite by ammo, the
// alternating swing, the re-aim, the heavy gun's random delay, the sniper
// rifle, the stream and the swinging prop's reach.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "tests/Software/Code/characters/attack_chain/AttackRun.h"

namespace {

using namespace attack_test;
using qwv2::attack::kKeep;

// Runs single attack steps in a small test world and compares the result with fixed rows. A test
// normally clears the world with Restart, spawns a fighter through Shooter with a held sprite,
// ammo and remaining delay, adjusts variables or adds a prop, then calls Attack, whose RunOutcome
// carries the resulting sprite, sounds, ammo, delay and spawned objects. The wide tables go
// through CheckSwingRows, CheckFirearmRows and CheckDoubleBarrels, which the CharacterAttacks
// tests use as well. Rows of one test share one world, so Restart has to come before the row's
// fighter is spawned.
class AttackScripts : public ::testing::Test, public AttackRun {
protected:
    // Begin and End bracket a whole test, not a row. A test that loops over rows calls Restart
    // itself.
    void SetUp() override { Begin(); }
    void TearDown() override { End(); }
};

TEST_F(AttackScripts, EverySwingRowSwings)
{
    // After the name, a row gives the held sprite, the swing sprite it must turn into, the image
    // speed and the delay left behind. Knives are the quick rows with 0.6 and 16, against 0.35 and
    // 25 to 32 for most other weapons. The flag is true for the Heir and Enforcer poses, whose
    // reach to the prop is measured in EmptyHandedPosesSwingBelow56PixelsFromTheProp, but false
    // for the gunner's empty hands. A trailing sound, as in the chainsaw row, replaces the usual
    // expectation about the swing sound.
    const SwingCase cases[] = {
        {"smoke guns' swing", ToIndex(SpriteId::sprite_3165), ToIndex(SpriteId::sprite_3164), 0.35, 25, false},
        {"dual gunner, empty-handed", ToIndex(SpriteId::sprPreviewHeir), ToIndex(SpriteId::sprite_2370), 0.35, 25,
         true},
        {"dual gunner, sword", ToIndex(SpriteId::sprStyleBodyguard), ToIndex(SpriteId::sprite_2366), 0.35, 32, false},
        {"dual gunner, stick", ToIndex(SpriteId::sprite_2357), ToIndex(SpriteId::sprite_2369), 0.35, 32, false},
        {"dual gunner, club", ToIndex(SpriteId::sprite_2347), ToIndex(SpriteId::sprite_2359), 0.35, 32, false},
        {"dual gunner, knife", ToIndex(SpriteId::sprite_2349), ToIndex(SpriteId::sprite_2361), 0.6, 16, false},
        {"dual gunner, machete", ToIndex(SpriteId::sprite_2350), ToIndex(SpriteId::sprite_2364), 0.35, 30, false},
        {"dual gunner, pipe", ToIndex(SpriteId::sprite_2353), ToIndex(SpriteId::sprite_2365), 0.35, 25, false},
        {"riser, empty-handed", ToIndex(SpriteId::sprPreviewEnforcer), ToIndex(SpriteId::sprite_1807), 0.35, 25, true},
        {"riser, chain", ToIndex(SpriteId::sprite_1781), ToIndex(SpriteId::sprite_1790), 0.35, 32, false},
        {"riser, skateboard", ToIndex(SpriteId::sprite_3894), ToIndex(SpriteId::sprite_3895), 0.35, 32, false},
        {"riser, knife", ToIndex(SpriteId::sprite_1782), ToIndex(SpriteId::sprite_1791), 0.6, 16, false},
        {"riser, bat", ToIndex(SpriteId::sprite_1780), ToIndex(SpriteId::sprite_1789), 0.35, 30, false},
        {"riser, pipe", ToIndex(SpriteId::sprite_1783), ToIndex(SpriteId::sprite_1792), 0.35, 25, false},
        {"set A, 326", ToIndex(SpriteId::sprPreviewCrew), ToIndex(SpriteId::sprite_319), 0.35, 25, true},
        {"set A, chain", ToIndex(SpriteId::sprite_322), ToIndex(SpriteId::sprite_316), 0.35, 32, false},
        {"set A, knife", ToIndex(SpriteId::sprite_323), ToIndex(SpriteId::sprite_340), 0.6, 16, false},
        {"set A, bat", ToIndex(SpriteId::sprite_321), ToIndex(SpriteId::sprite_315), 0.35, 30, false},
        {"set A, pipe", ToIndex(SpriteId::sprite_324), ToIndex(SpriteId::sprite_317), 0.35, 25, false},
        {"set A, club", ToIndex(SpriteId::sprite_2851), ToIndex(SpriteId::sprite_2853), 0.35, 25, false},
        {"set B, 462", ToIndex(SpriteId::sprite_462), ToIndex(SpriteId::sprite_1835), 0.35, 25, true},
        {"set B, chain", ToIndex(SpriteId::sprite_1833), ToIndex(SpriteId::sprite_1830), 0.35, 32, false},
        {"set B, knife", ToIndex(SpriteId::sprite_1812), ToIndex(SpriteId::sprite_1818), 0.6, 16, false},
        {"set B, bat", ToIndex(SpriteId::sprite_1811), ToIndex(SpriteId::sprite_1817), 0.35, 30, false},
        {"set B, pipe", ToIndex(SpriteId::sprite_465), ToIndex(SpriteId::sprite_1819), 0.35, 25, false},
        {"set B, club", ToIndex(SpriteId::sprite_2865), ToIndex(SpriteId::sprite_2881), 0.35, 25, false},
        {"set C, chainsaw with its own sound", ToIndex(SpriteId::sprite_1735), ToIndex(SpriteId::sprite_1736), 0.35, 20,
         false, ToIndex(SoundId::sound_85)},
        {"gunner, empty-handed", ToIndex(SpriteId::sprite_1108), ToIndex(SpriteId::sprite_1094), 0.5, 22, false},
        {"gunner, shotgun held as a club", ToIndex(SpriteId::sprite_1105), ToIndex(SpriteId::sprite_1097), 0.5, 22,
         false},
        {"gunner, M16 held as a club", ToIndex(SpriteId::sprite_1104), ToIndex(SpriteId::sprite_1098), 0.5, 22, false},
        {"gunner, heavy gun held as a club", ToIndex(SpriteId::sprite_1103), ToIndex(SpriteId::sprite_1096), 0.5, 22,
         false},
        {"gunner, flame thrower held as a club", ToIndex(SpriteId::sprite_1102), ToIndex(SpriteId::sprite_1095), 0.5,
         22, false},
        {"gunner, sniper rifle held as a club", ToIndex(SpriteId::sprite_1106), ToIndex(SpriteId::sprite_1099), 0.5, 22,
         false},
    };
    CheckSwingRows(cases);
}

TEST_F(AttackScripts, EveryFirearmRowShoots)
{
    // A row reads: held sprite, fired sprite, image speed, ammo before the shot, sound, whether
    // the shot alerts, delay, shake, bullet count, casing sprite, glow. A casing of 0 means none
    // is expected. The first row thus says that sprite_2355 at ammo 3 turns into sprite_2367,
    // plays sound_20, alerts, waits 30 steps, shakes by 6 and sends out 8 bullets. Double barrels
    // appear at ammo 2 because their fired sprite depends on the ammo; the other amounts are in
    // the next test. The gunner's reload pose must end in the same fired sprite as the plain
    // shotgun pose.
    const FirearmCase cases[] = {
        {"dual gunner, shotgun", ToIndex(SpriteId::sprite_2355), ToIndex(SpriteId::sprite_2367), 0.5, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, true},
        {"dual gunner, 2348", ToIndex(SpriteId::sprite_2348), ToIndex(SpriteId::sprite_2360), 0.5, 3,
         ToIndex(SoundId::sound_110), true, 3, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"dual gunner, 2352", ToIndex(SpriteId::sprite_2352), ToIndex(SpriteId::sprite_2363), 0.5, 3,
         ToIndex(SoundId::sound_111), true, 5, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"dual gunner, 3242", ToIndex(SpriteId::sprite_3242), ToIndex(SpriteId::sprite_3243), 0.5, 3,
         ToIndex(SoundId::sound_113), true, 6, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"dual gunner, 3229 shakes less", ToIndex(SpriteId::sprite_3229), ToIndex(SpriteId::sprite_3230), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 3, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"dual gunner, magnum: no casing, no glow", ToIndex(SpriteId::sprite_2351), ToIndex(SpriteId::sprite_2362), 0.5,
         3, ToIndex(SoundId::sound_114), true, 14, 6, 1, 0, false, true},
        {"dual gunner, silencer", ToIndex(SpriteId::sprite_2356), ToIndex(SpriteId::sprite_2368), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 14, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"riser, shotgun", ToIndex(SpriteId::sprite_1784), ToIndex(SpriteId::sprite_1793), 0.5, 1,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, true},
        {"riser, 1787", ToIndex(SpriteId::sprite_1787), ToIndex(SpriteId::sprite_1795), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"riser, 9mm", ToIndex(SpriteId::sprite_1779), ToIndex(SpriteId::sprite_1788), 0.5, 3,
         ToIndex(SoundId::sound_18), true, 14, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"riser, silencer", ToIndex(SpriteId::sprite_1785), ToIndex(SpriteId::sprite_1794), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 14, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set A, shotgun", ToIndex(SpriteId::sprite_325), ToIndex(SpriteId::sprite_337), 0.5, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, true},
        {"set A, 327", ToIndex(SpriteId::sprite_327), ToIndex(SpriteId::sprite_318), 0.5, 3, ToIndex(SoundId::sound_21),
         true, 3, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set A, 9mm", ToIndex(SpriteId::sprite_320), ToIndex(SpriteId::sprite_314), 0.5, 3, ToIndex(SoundId::sound_18),
         true, 14, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set A, double barrel at ammo 2", ToIndex(SpriteId::sprite_2849), ToIndex(SpriteId::sprite_2855), 0.5, 2,
         ToIndex(SoundId::sound_20), true, 12, 8, 12, 0, true, true},
        {"set A, 2850", ToIndex(SpriteId::sprite_2850), ToIndex(SpriteId::sprite_2857), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_310), true, true},
        {"set A, silencer", ToIndex(SpriteId::sprite_2852), ToIndex(SpriteId::sprite_2854), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 12, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set A, 2848", ToIndex(SpriteId::sprite_2848), ToIndex(SpriteId::sprite_2858), 0.5, 3,
         ToIndex(SoundId::sound_113), true, 6, 6, 1, ToIndex(SpriteId::sprite_310), true, true},
        {"set B, shotgun", ToIndex(SpriteId::sprite_1832), ToIndex(SpriteId::sprite_1831), 0.5, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, true},
        {"set B, 1815", ToIndex(SpriteId::sprite_1815), ToIndex(SpriteId::sprite_1820), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set B, 9mm", ToIndex(SpriteId::sprite_1810), ToIndex(SpriteId::sprite_1816), 0.5, 3,
         ToIndex(SoundId::sound_18), true, 14, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set B, double barrel at ammo 2", ToIndex(SpriteId::sprite_2868), ToIndex(SpriteId::sprite_2869), 0.5, 2,
         ToIndex(SoundId::sound_20), true, 12, 8, 12, 0, true, true},
        {"set B, 2867", ToIndex(SpriteId::sprite_2867), ToIndex(SpriteId::sprite_2871), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_310), true, true},
        {"set B, silencer", ToIndex(SpriteId::sprite_2883), ToIndex(SpriteId::sprite_2882), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 12, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set B, 2866", ToIndex(SpriteId::sprite_2866), ToIndex(SpriteId::sprite_2872), 0.5, 3,
         ToIndex(SoundId::sound_113), true, 6, 6, 1, ToIndex(SpriteId::sprite_310), true, true},
        {"set C, double barrel at ammo 2", ToIndex(SpriteId::sprite_2897), ToIndex(SpriteId::sprite_2901), 0.5, 2,
         ToIndex(SoundId::sound_20), true, 12, 8, 12, 0, true, true},
        {"set C, 2899", ToIndex(SpriteId::sprite_2899), ToIndex(SpriteId::sprite_2904), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_310), true, true},
        {"set C, silencer", ToIndex(SpriteId::sprite_2900), ToIndex(SpriteId::sprite_2905), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 12, 6, 1, ToIndex(SpriteId::sprite_309), true, true},
        {"set C, 2898", ToIndex(SpriteId::sprite_2898), ToIndex(SpriteId::sprite_2903), 0.5, 3,
         ToIndex(SoundId::sound_113), true, 6, 6, 1, ToIndex(SpriteId::sprite_310), true, true},
        {"gunner, M16", ToIndex(SpriteId::sprWeaponMachineGun), ToIndex(SpriteId::sprite_1100), 0.5, 3,
         ToIndex(SoundId::sound_19), true, 3, 6, 1, ToIndex(SpriteId::sprite_310), true, true},
        {"gunner, shotgun", ToIndex(SpriteId::sprWeaponShotgun), ToIndex(SpriteId::sprite_1107), 0.5, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, true},
        {"gunner, shotgun from its reload pose", ToIndex(SpriteId::sprite_1263), ToIndex(SpriteId::sprite_1107), 0.5, 2,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, true},
    };
    CheckFirearmRows(cases);
}

TEST_F(AttackScripts, DoubleBarrelsShowTheirSecondSpriteUnlessAmmoIsTwo)
{
    // A row holds the held sprite, the ammo before the shot and the sprite expected after it. The
    // rows for sprite_2849 at 1 and at 3 pin the condition to exactly two: a check for at least
    // two would show the first sprite at 3 and fail here. The last row is the counterpart, where
    // sprite_2897 at 2 shows its first sprite.
    const DoubleBarrelCase cases[] = {
        {ToIndex(SpriteId::sprite_2849), 1, ToIndex(SpriteId::sprite_2856)},
        {ToIndex(SpriteId::sprite_2849), 3, ToIndex(SpriteId::sprite_2856)},
        {ToIndex(SpriteId::sprite_2868), 1, ToIndex(SpriteId::sprite_2870)},
        {ToIndex(SpriteId::sprite_2897), 1, ToIndex(SpriteId::sprite_2902)},
        {ToIndex(SpriteId::sprite_2897), 2, ToIndex(SpriteId::sprite_2901)},
    };
    CheckDoubleBarrels(cases);
}

TEST_F(AttackScripts, SmokeGunsBlowPuffsAndFireTheirBulletSprite)
{
    // The expectations that differ between the two guns are fields here; those they share, such as
    // the delay of 30 and the shake of 6, are written out in the loop.
    struct Case {
        const char* name;
        double held;
        // The shooter's own tint_mix before the shot. The scatter gun's puffs come out stronger
        // than this, 0.6 for 0.3, and stop at 1 for 0.8.
        double tint;
        // Whether something blocks the muzzle. A blocked shot must still cost ammo, make its sound
        // and blow its puffs, but leaves impacts in place of bullets.
        Muzzle muzzle;
        double fired;
        int32_t sound;
        // Bullets and impacts exclude each other. The scatter gun trades them one for one, 8
        // bullets or 8 impacts, while the single-shot gun gives 1 bullet when free but 3 impacts
        // when blocked.
        size_t puffs, bullets, impacts;
        // The puff tint is 0 for the single-shot gun although its shooter has a tint of 0.3, so
        // that gun does not pass the shooter's tint on.
        double puffTint, casing;
    } cases[] = {
        {"scatter gun", ToIndex(SpriteId::sprite_2046), 0.3, Muzzle::kFree, ToIndex(SpriteId::sprite_2056),
         ToIndex(SoundId::sound_102), 8, 8, 0, 0.6, ToIndex(SpriteId::sprite_311)},
        {"scatter gun, tint capped at 1", ToIndex(SpriteId::sprite_2046), 0.8, Muzzle::kFree,
         ToIndex(SpriteId::sprite_2056), ToIndex(SoundId::sound_102), 8, 8, 0, 1, ToIndex(SpriteId::sprite_311)},
        {"scatter gun, blocked", ToIndex(SpriteId::sprite_2046), 0.3, Muzzle::kDoorAt12, ToIndex(SpriteId::sprite_2056),
         ToIndex(SoundId::sound_102), 8, 0, 8, 0.6, ToIndex(SpriteId::sprite_311)},
        {"single-shot gun", ToIndex(SpriteId::sprite_3192), 0.3, Muzzle::kFree, ToIndex(SpriteId::sprite_3193),
         ToIndex(SoundId::sound_128), 3, 1, 0, 0, ToIndex(SpriteId::sprite_309)},
        {"single-shot gun, blocked: three impacts", ToIndex(SpriteId::sprite_3192), 0.3, Muzzle::kWallAt13,
         ToIndex(SpriteId::sprite_3193), ToIndex(SoundId::sound_128), 3, 0, 3, 0, ToIndex(SpriteId::sprite_309)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The puffs are counted over the whole world. Without this reset the second scatter gun
        // row would find 16 of them instead of 8.
        Restart();
        GMLInstance* self = Shooter(c.held, 3, 0, Company::kEnemy, c.muzzle);
        // Has to be set before Attack, because the puffs take their tint during the shot.
        SetVar(self, VariableId::tint_mix, c.tint);
        const RunOutcome run = Attack(self);
        EXPECT_EQ(run.sprite, c.fired);
        EXPECT_EQ(run.imageSpeed, 0.35);
        // Comparing the whole list also rules out a second sound, so eight pellets must still be
        // heard as one shot.
        EXPECT_EQ(run.heard, std::vector<int32_t>{c.sound});
        EXPECT_TRUE(run.alerted);
        // One shot costs one unit of ammo, from 3 to 2, whatever the number of pellets and also
        // when the muzzle is blocked.
        EXPECT_EQ(run.ammo, 2);
        EXPECT_EQ(run.delay, 30);
        EXPECT_EQ(run.shake, 6);
        EXPECT_EQ(run.recoil, 3);
        EXPECT_EQ(run.glow, 20);
        EXPECT_EQ(run.mask, ToIndex(SpriteId::sprite_219));
        // RunOutcome is not used for the puffs, so they are collected from the world by object
        // type.
        const std::vector<GMLInstance*> puffs = All(ObjectId::objShotSmoke);
        ASSERT_EQ(puffs.size(), c.puffs);
        for (GMLInstance* puff : puffs) {
            // The puffs start 16 pixels ahead of the shooter, which faces 0, so the offset lies
            // wholly on the x axis.
            EXPECT_NEAR(X(puff), kRunX + 16, 1e-9);
            // Directions wrap at 360, so the angle is compared through Turn: a puff heading 350 is
            // 10 degrees off the facing and within the limit of 20, not 350 degrees off.
            EXPECT_LE(std::abs(Turn(0, script::get(puff, Builtin::direction))), 20);
            EXPECT_DOUBLE_EQ(Var(puff, VariableId::tint_mix), c.puffTint);
        }
        // When the muzzle is blocked the expected count is 0 and the sprite loop below has nothing
        // to visit.
        ASSERT_EQ(run.bullets.size(), c.bullets);
        for (GMLInstance* bullet : run.bullets) {
            EXPECT_EQ(script::get(bullet, Builtin::sprite_index), ToIndex(SpriteId::sprite_2061));
        }
        EXPECT_EQ(run.impacts.size(), c.impacts);
        // One casing falls per shot, not per pellet, and a blocked muzzle does not prevent it. The
        // assertion also protects the access to element 0 on the next line.
        ASSERT_EQ(run.casings.size(), 1u);
        EXPECT_EQ(script::get(run.casings[0], Builtin::sprite_index), c.casing);
    }
}

TEST_F(AttackScripts, TwoGunPosesFireOneGunPerUnitOfAmmo)
{
    // Both guns aim along the facing (0); the first gun's bullet sits toward
    // facing + 90 (up), the second's toward facing - 90 (down).
    struct Case {
        const char* name;
        double held;
        double ammo;
        // Expected y of the bullets in firing order, with the first gun at index 0. Smaller y is
        // further up, so kRunY - 5 lies above the shooter. The dual gunner's guns are uneven, 5 up
        // and 7 down, while the dual pistols use 7 on both sides.
        std::vector<double> bulletYs;
        // Two guns use at most two units per attack. Ammo 3 therefore ends at 1 with two bullets,
        // and ammo 1 ends at 0 with one.
        double ammoAfter;
    } cases[] = {
        {"dual gunner at ammo 1: the first gun", ToIndex(SpriteId::sprStyleLineage), 1, {kRunY - 5}, 0},
        {"dual gunner at ammo 2: both guns", ToIndex(SpriteId::sprite_2436), 2, {kRunY - 5, kRunY + 7}, 0},
        {"dual pistols at ammo 1", ToIndex(SpriteId::sprite_1773), 1, {kRunY - 7}, 0},
        {"dual pistols at ammo 3", ToIndex(SpriteId::sprite_1837), 3, {kRunY - 7, kRunY + 7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GMLInstance* self = Shooter(c.held, c.ammo, 0);
        // Each gun has its own aim variable. With both at 0 the bullets leave along x and the
        // expected y values are plain offsets.
        SetVar(self, VariableId::dual_aim_1, 0);
        SetVar(self, VariableId::dual_aim_2, 0);
        const RunOutcome run = Attack(self);
        // Unlike the single-gun rows, these poses have no separate fired sprite, so both the
        // sprite and the image speed must come through the attack unchanged.
        EXPECT_EQ(run.sprite, c.held) << "the pose stays";
        EXPECT_EQ(run.imageSpeed, kRunImageSpeed);
        EXPECT_EQ(run.heard, std::vector<int32_t>{ToIndex(SoundId::sound_21)}) << "one sound for both guns";
        EXPECT_TRUE(run.alerted);
        EXPECT_EQ(run.ammo, c.ammoAfter);
        EXPECT_EQ(run.delay, 3);
        EXPECT_EQ(run.shake, 6);
        EXPECT_EQ(run.glow, 20);
        EXPECT_EQ(run.mask, ToIndex(SpriteId::sprite_219));
        // Must stop the test on a mismatch, because the loop indexes bulletYs with positions taken
        // from run.bullets.
        ASSERT_EQ(run.bullets.size(), c.bulletYs.size());
        for (size_t i = 0; i < run.bullets.size(); ++i) {
            EXPECT_NEAR(X(run.bullets[i]), kRunX + 32, 1e-9);
            EXPECT_NEAR(Y(run.bullets[i]), c.bulletYs[i], 1e-9);
            // The random spread may turn a bullet by up to 4 degrees to either side. It affects
            // the direction alone; the start positions above are exact.
            EXPECT_LE(std::abs(Turn(0, script::get(run.bullets[i], Builtin::direction))), 4);
        }
        // Each gun that fires drops its own casing, although the two share one sound.
        EXPECT_EQ(run.casings.size(), c.bulletYs.size());
    }
    // The same pose with 3 steps of delay left: the attack may only count the delay down to 2.
    // Ammo stays at 2 and the sprite is kept.
    Restart();
    GMLInstance* waiting = Shooter(ToIndex(SpriteId::sprStyleLineage), 2, 3);
    const RunOutcome run = Attack(waiting);
    ExpectUntouched(run, ToIndex(SpriteId::sprStyleLineage), 2);
    EXPECT_EQ(run.delay, 2);
}

TEST_F(AttackScripts, TheAlternatingSwingTakesItsSideFromTheFlippedMirror)
{
    // The mirror sign is flipped first and the swing is chosen from the new value. Starting at -1
    // it becomes 1 and gives sprite_291; starting at 1 it becomes -1 and gives sprite_298. A sign
    // of 0 stays 0 when flipped and falls on the sprite_298 side, so the choice is whether the
    // flipped sign is above zero.
    struct Case {
        double mirror;
        double mirrorAfter, swing;
    } cases[] = {{1, -1, ToIndex(SpriteId::sprite_298)},
                 {-1, 1, ToIndex(SpriteId::sprite_291)},
                 {0, 0, ToIndex(SpriteId::sprite_298)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mirror);
        Restart();
        // A knocked-down enemy is enough company to set off this swing, and the pose needs no
        // ammo.
        GMLInstance* self = Shooter(ToIndex(SpriteId::sprite_293), 0, 0, Company::kDowned);
        SetVar(self, VariableId::mirror_sign, c.mirror);
        const RunOutcome run = Attack(self);
        EXPECT_EQ(run.sprite, c.swing);
        EXPECT_EQ(Var(self, VariableId::mirror_sign), c.mirrorAfter);
        EXPECT_EQ(run.delay, 20);
        EXPECT_TRUE(HeardOneSwingSound(run));
    }
    // With nobody near there is no swing, and the mirror must not flip either. Otherwise an idle
    // fighter would change sides on each step and the next swing would start from an arbitrary
    // one.
    Restart();
    GMLInstance* alone = Shooter(ToIndex(SpriteId::sprite_293), 0, 0, Company::kAlone);
    ExpectUntouched(Attack(alone), ToIndex(SpriteId::sprite_293), 0);
    EXPECT_EQ(Var(alone, VariableId::mirror_sign), 1);
}

TEST_F(AttackScripts, SetCFirstThreeGunsTurnTowardTheLockTargetOrTheAimPoint)
{
    // The facing is the direction expected after the shot, from a start of 0. Directions run
    // counterclockwise while y grows downward, so a target 100 pixels below gives 270 and a point
    // 100 pixels above gives 90.
    struct Case {
        const char* name;
        double held;
        bool locked;
        double facing;
    } cases[] = {
        {"shotgun toward the lock target", ToIndex(SpriteId::sprite_1742), true, 270},
        {"1741 toward the aim point", ToIndex(SpriteId::sprite_1741), false, 90},
        {"9mm toward the aim point", ToIndex(SpriteId::sprite_1740), false, 90},
        {"2898 keeps its facing", ToIndex(SpriteId::sprite_2898), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two unlocked rows follow a locked one. A lock target still alive from the shotgun row
        // would pull sprite_1741 to 270 instead of 90.
        Restart();
        GMLInstance* self = Shooter(c.held, 3, 0);
        // The smoke object merely serves as an instance with a position; the lock is stored as its
        // id.
        if (c.locked) {
            script::set_global(GlobalSlot::aim_target,
                               script::get(Put(ObjectId::objShotSmoke, kRunX, kRunY + 100), Builtin::id));
        }
        // Set for the locked rows too, on the side opposite the target. The shotgun ending at 270
        // thus shows that the lock target wins over the aim point, and sprite_2898 staying at 0
        // shows that it follows neither.
        script::set_global(GlobalSlot::aim_x, kRunX);
        script::set_global(GlobalSlot::aim_y, kRunY - 100);
        const RunOutcome run = Attack(self);
        EXPECT_EQ(Var(self, VariableId::aim_direction), c.facing);
        // Without a bullet the loop below would pass without checking anything.
        ASSERT_FALSE(run.bullets.empty());
        for (GMLInstance* bullet : run.bullets) {
            // The spread is measured from the new facing, so a gun that turned the shooter but
            // fired along the old direction would fail here.
            EXPECT_LE(std::abs(Turn(c.facing, script::get(bullet, Builtin::direction))), 6);
        }
    }
}

TEST_F(AttackScripts, HeavyGunWaitsFourToSixStepsAndSniperFiresOneStretchedBullet)
{
    // Keeps duplicates, because the checks after the loop compare how often each delay came up.
    std::multiset<double> delays;
    for (int shot = 0; shot < 40; ++shot) {
        Restart();
        // Gives each of the 40 shots its own fixed seed, 1 to 40, so the counts below repeat from
        // run to run. It follows Restart so that nothing done by the reset can use up or replace
        // the seed.
        platform::CSrand(static_cast<uint32_t>(shot + 1));
        const RunOutcome run = Attack(Shooter(ToIndex(SpriteId::sprWeaponBigMachineGun), 3, 0));
        EXPECT_EQ(run.sprite, ToIndex(SpriteId::sprite_538));
        EXPECT_EQ(run.heard, std::vector<int32_t>{ToIndex(SoundId::sound_66)});
        delays.insert(run.delay);
        ASSERT_EQ(run.bullets.size(), 1u);
        EXPECT_LE(std::abs(Turn(0, script::get(run.bullets[0], Builtin::direction))), 2);
        const double speed = script::get(run.bullets[0], Builtin::speed);
        // The speed is random as well, from 15 up to but not including 19.
        EXPECT_TRUE(speed >= 15 && speed < 19) << speed;
        ASSERT_EQ(run.casings.size(), 1u);
        EXPECT_EQ(script::get(run.casings[0], Builtin::sprite_index), ToIndex(SpriteId::sprite_310));
    }
    // The three counts add up to the number of shots only if no other value occurred, which also
    // excludes fractions such as 4.5.
    EXPECT_EQ(delays.count(4) + delays.count(5) + delays.count(6), delays.size());
    // The middle delay must be the most frequent. A uniform draw between 4 and 6 has this shape
    // once rounded: 4.5 to 5.5 becomes 5, half of the range, while 4 and 6 get a quarter each. An
    // even choice among three whole numbers would not favour 5. Changing the seeds or the number
    // of shots changes the sample these strict comparisons rest on.
    EXPECT_GT(delays.count(5), delays.count(4));
    EXPECT_GT(delays.count(5), delays.count(6));

    Restart();
    const RunOutcome sniper = Attack(Shooter(ToIndex(SpriteId::sprWeaponSniperRifle), 3, 0));
    EXPECT_EQ(sniper.sprite, ToIndex(SpriteId::sprite_1093));
    EXPECT_EQ(sniper.imageSpeed, 0.35);
    EXPECT_EQ(sniper.heard, std::vector<int32_t>{ToIndex(SoundId::sound_64)});
    EXPECT_EQ(sniper.delay, 45);
    ASSERT_EQ(sniper.bullets.size(), 1u);
    // Compared exactly, not within a spread: the sniper rifle has no random turn, and its speed of
    // 32 is fixed too.
    EXPECT_EQ(script::get(sniper.bullets[0], Builtin::direction), 0);
    EXPECT_EQ(script::get(sniper.bullets[0], Builtin::image_angle), 0);
    EXPECT_EQ(script::get(sniper.bullets[0], Builtin::speed), 32);
    // The stretch is along the bullet's own x axis, which is its flight direction because the
    // image angle matches the direction above.
    EXPECT_EQ(script::get(sniper.bullets[0], Builtin::image_xscale), 2);
}

TEST_F(AttackScripts, TheStreamLinksEachShotToTheOneBefore)
{
    // Two held sprites feed the same stream, and both must turn into sprite_537.
    for (const double held : {ToIndex(SpriteId::sprWeaponFlamethrower), ToIndex(SpriteId::sprite_3872)}) {
        SCOPED_TRACE(held);
        Restart();
        GMLInstance* self = Shooter(held, 3, 0);
        // A value that belongs to no shot, so any change to it is visible. The blocked case at the
        // end relies on finding it untouched.
        SetVar(self, VariableId::stream_last_shot, -1234);
        SetVar(self, VariableId::stream_sound_on, 0);
        std::vector<std::vector<int32_t>> heard;
        for (int call = 0; call < 3; ++call) {
            // The attack replaces the held sprite with sprite_537, so the pose is put back before
            // each of the three calls.
            script::set(self, Builtin::sprite_index, held);
            const RunOutcome run = Attack(self);
            EXPECT_EQ(run.sprite, ToIndex(SpriteId::sprite_537));
            EXPECT_EQ(run.imageSpeed, 1);
            // The stream leaves no delay, which lets the next call fire at once without resetting
            // attack_delay.
            EXPECT_EQ(run.delay, 0);
            EXPECT_EQ(run.recoil, 0);
            EXPECT_EQ(run.shake, kRunShake);
            EXPECT_EQ(run.glow, 20);
            EXPECT_TRUE(run.casings.empty());
            // Kept per call, because the sounds of the first call differ from those of the two
            // that follow.
            heard.push_back(run.heard);
        }
        // The first shot starts two sounds and sets stream_sound_on. While that flag stays set the
        // later calls start none, or the loop would pile up with each step.
        EXPECT_EQ(heard[0], (std::vector<int32_t>{ToIndex(SoundId::sound_112), ToIndex(SoundId::sound_141)}));
        EXPECT_TRUE(heard[1].empty() && heard[2].empty()) << "the loop starts once";
        EXPECT_EQ(Var(self, VariableId::stream_sound_on), 1);
        // Three calls at one unit each use up the ammo of 3.
        EXPECT_EQ(Var(self, VariableId::ammo), 0);
        // All three shots are still in the world and are expected in the order they were fired;
        // the link checks below depend on that order.
        const std::vector<GMLInstance*> shots = All(ObjectId::objMouseGunShot);
        ASSERT_EQ(shots.size(), 3u);
        for (GMLInstance* shot : shots) {
            EXPECT_NEAR(X(shot), kRunX + 20, 1e-9);
            EXPECT_EQ(script::get(shot, Builtin::speed), 8);
            EXPECT_LE(std::abs(Turn(0, script::get(shot, Builtin::direction))), 1);
        }
        // Each new shot stores the id of the one before it, and the shooter remembers the latest
        // for the next call. The chain therefore runs from shots[2] back to shots[0].
        EXPECT_EQ(Var(shots[1], VariableId::stream_link), script::get(shots[0], Builtin::id));
        EXPECT_EQ(Var(shots[2], VariableId::stream_link), script::get(shots[1], Builtin::id));
        EXPECT_EQ(Var(self, VariableId::stream_last_shot), script::get(shots[2], Builtin::id));
    }
    // A blocked stream spends its ammo and glows but creates no shot. There is nothing to link to,
    // so the remembered last shot must stay as it was.
    Restart();
    GMLInstance* blocked = Shooter(ToIndex(SpriteId::sprWeaponFlamethrower), 3, 0, Company::kEnemy, Muzzle::kWallAt13);
    SetVar(blocked, VariableId::stream_last_shot, -1234);
    const RunOutcome run = Attack(blocked);
    EXPECT_TRUE(All(ObjectId::objMouseGunShot).empty());
    EXPECT_EQ(run.impacts.size(), 1u);
    EXPECT_EQ(run.ammo, 2);
    EXPECT_EQ(run.glow, 20);
    EXPECT_EQ(Var(blocked, VariableId::stream_last_shot), -1234);
}

TEST_F(AttackScripts, EmptyHandedPosesSwingBelow56PixelsFromTheProp)
{
    // The two distances lie on either side of the limit: 55.9 swings and exactly 56 does not, so
    // the comparison has to be strictly below.
    struct Case {
        double held, swing, distance;
        bool swings;
    } cases[] = {
        {ToIndex(SpriteId::sprPreviewHeir), ToIndex(SpriteId::sprite_2370), 55.9, true},
        {ToIndex(SpriteId::sprPreviewHeir), ToIndex(SpriteId::sprite_2370), 56, false},
        {ToIndex(SpriteId::sprPreviewEnforcer), ToIndex(SpriteId::sprite_1807), 55.9, true},
        {ToIndex(SpriteId::sprPreviewEnforcer), ToIndex(SpriteId::sprite_1807), 56, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Restart();
        // No enemy is placed, so the prop is the sole reason for a swing.
        GMLInstance* self = Shooter(c.held, 0, 0, Company::kAlone);
        Put(ObjectId::objBumpProp, kRunX, kRunY + c.distance);
        const RunOutcome run = Attack(self);
        // Without a swing the held sprite stays and, as the next check requires, no sound is
        // heard.
        EXPECT_EQ(run.sprite, c.swings ? c.swing : c.held);
        EXPECT_EQ(run.heard.size(), c.swings ? 1u : 0u);
    }
}

}  // namespace

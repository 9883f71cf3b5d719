// The weapon an enemy drops: every key sprite against the object it leaves,
// the rounds handed over (and the poses that hand over none), the random
// gun, the two-instance rows, the spinning piece's sprite, the collectible,
// and the sprites that drop nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "tests/Software/Code/characters/enemy_scripts/ScriptsWorld.h"

namespace {

using namespace attack_test;

// Builds an enemy that shows a chosen sprite and has a chosen number of rounds, lets it drop its
// weapon and looks at what else is in the room. The enemy is of the same kind throughout, so the
// differences between the rows come from the sprite alone.
class EnemyWeaponDrop : public ScriptsWorld {
protected:
    // An enemy showing the sprite with the rounds given, at (200, 150).
    GMLInstance* Holder(double sprite, double ammo)
    {
        GMLInstance* enemy = Put(ObjectId::objMafiaGunRandom, 200, 150);
        script::set(enemy, Builtin::sprite_index, sprite);
        script::set(enemy, VariableId::ammo, ammo);
        // The angled effect takes this direction as its image angle, which is why
        // RowsWithAnExtraAction expects 45.
        script::set(enemy, Builtin::direction, 45);
        return enemy;
    }
};

// Every key sprite, grouped by the object it leaves.
TEST_F(EnemyWeaponDrop, EveryKeySpriteLeavesItsWeaponThrownWithTheRounds)
{
    using enum ObjectId;
    // One dropped object with the sprites that lead to it. Several sprites share an object, and
    // each of them is tried on its own.
    struct Group {
        ObjectId object;
        std::vector<int32_t> sprites;
    } groups[] = {
        {objMeleeWeaponA, {40, 27, 202, 4003, 193, 67, 4009, 1445}},
        {objGunTwoRounds, {68, 4012, 1447, 1448}},
        {objMeleeWeaponB, {1163, 1164, 73, 4014}},
        {objMeleeWeaponC, {203, 4004, 194}},
        {objMeleeWeaponD, {204, 4005, 2289, 4023}},
        {objMeleeWeaponE, {205, 4006, 74, 2292, 4026}},
        {objGunSixRoundsA, {206,  4007, 199,  69,   4016, 1451, 3224, 3223, 2293, 4027,
                            2304, 1558, 4029, 1559, 2680, 4032, 2687, 3674, 4037, 3675}},
        {objGunThirtyRoundsA, {208, 4008, 198, 1161, 1162, 3217, 3221}},
        {objGunFifteenRounds, {201, 4001, 192, 1551, 4028, 1552}},
        {objGunThirtyRoundsB, {1117, 4019, 1120, 2589, 1500, 4013, 1501, 3232, 3231}},
        {objGunTwentyRoundsA, {70, 4015, 1450}},
        {objMeleeWeaponF, {1118, 4020, 1121, 2290, 4024, 2301}},
        {objGunTwelveRounds, {75, 4017, 1456, 1521, 2294, 4021, 2305}},
        {objMeleeWeaponG, {66, 4011, 3219, 3222}},
        {objMeleeWeaponH, {1553, 4030, 1560, 2681, 4033, 3650, 2688, 3578, 4038, 3585}},
        {objGunTwentyRoundsB, {2288, 4022, 2297, 3009}},
        {objGunThirtyTwoRounds, {2291, 4025, 2302}},
        {objMeleeWeaponI, {3577, 4036, 3584}},
        {objGunSixRoundsB, {2679, 4031, 2686, 3576, 4035, 3583}},
        {objGunTwentyRoundsC, {3575, 4034, 3582}},
        {objMeleeWeaponJ, {3632, 4039, 3631}},
    };
    for (const Group& g : groups) {
        for (int32_t sprite : g.sprites) {
            SCOPED_TRACE(sprite);
            // The number 7 is handed to the melee objects too, so the drop copies the rounds
            // without asking whether the weapon uses them.
            GMLInstance* enemy = Holder(sprite, 7);
            enemy_drop_weapon(enemy);
            // Looks at everything in the room except the enemy, so an extra instance of any kind
            // fails the count.
            const std::vector<GMLInstance*> made = Others(enemy);
            ASSERT_EQ(made.size(), 1u);
            GMLInstance* drop = made[0];
            EXPECT_EQ(script::get(drop, Builtin::object_index), ToIndex(g.object));
            EXPECT_EQ(script::get(enemy, VariableId::spawned), script::get(drop, Builtin::id));
            EXPECT_EQ(X(drop), 200);
            EXPECT_EQ(Y(drop), 150);
            // Friction takes 0.25 off the speed in each step, so a drop thrown at 2.5 comes to
            // rest after 10 steps.
            EXPECT_EQ(script::get(drop, Builtin::speed), 2.5);
            EXPECT_EQ(drop->core->friction, 0.25);
            EXPECT_EQ(Var(drop, VariableId::ammo), 7) << "the enemy's rounds";
            EXPECT_TRUE(Alive(enemy)) << "the caller removes the enemy";
            Clear();
        }
    }
}

// The rows that do more than throw one weapon with the enemy's rounds: some hand over no rounds,
// two add an effect beside the gun, and one changes the sprite of what it throws.
TEST_F(EnemyWeaponDrop, RowsWithAnExtraAction)
{
    using enum ObjectId;
    struct Case {
        int32_t sprite;
        ObjectId weapon;
        // The holder has 9 rounds in every row, so a 0 here means that the pose left them out, not
        // that there were none.
        double rounds;
    } cases[] = {
        {196, objMeleeWeaponD, 0},      {211, objMeleeWeaponD, 0},      {197, objMeleeWeaponE, 0},
        {195, objMeleeWeaponE, 0},      {1449, objMeleeWeaponB, 0},     {1452, objMeleeWeaponE, 0},
        {2300, objMeleeWeaponB, 0},     {2303, objMeleeWeaponE, 0},     {2324, objMeleeWeaponE, 0},
        {1178, objGunThirtyRoundsB, 9}, {1179, objGunThirtyRoundsB, 9}, {3285, objSpinningPiece, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        GMLInstance* enemy = Holder(c.sprite, 9);
        enemy_drop_weapon(enemy);
        // Looks for the weapon's own object and not for everything made, because sprites 1178 and
        // 1179 leave a second instance.
        const std::vector<GMLInstance*> weapons = Live(c.weapon);
        ASSERT_EQ(weapons.size(), 1u);
        EXPECT_EQ(Var(weapons[0], VariableId::ammo), c.rounds);
        EXPECT_EQ(script::get(weapons[0], Builtin::speed), 2.5) << "the weapon is thrown";
        const std::vector<GMLInstance*> effects = Live(objAngledDropEffect);
        if (c.sprite == 1178 || c.sprite == 1179) {
            ASSERT_EQ(effects.size(), 1u) << "an angled effect beside the gun";
            EXPECT_EQ(script::get(effects[0], Builtin::image_angle), 45);
            // The throw applies to the gun alone; the effect stays where it was made.
            EXPECT_EQ(script::get(effects[0], Builtin::speed), 0) << "the effect is not thrown";
        } else {
            EXPECT_TRUE(effects.empty());
        }
        if (c.weapon == objSpinningPiece) {
            EXPECT_EQ(script::get(weapons[0], Builtin::sprite_index), 2444);
        }
        Clear();
    }
}

// Sprite 210 draws one of three guns at random. Sixty drops are made so that each of the three can
// turn up, and the set at the end must hold exactly those.
TEST_F(EnemyWeaponDrop, TheRandomGunCarriesItsOwnRounds)
{
    using enum ObjectId;
    std::set<int32_t> seen;
    for (int32_t i = 0; i < 60; ++i) {
        // The enemy's 3 rounds differ from all the expected loads, so a gun that took over the
        // enemy's count would be noticed.
        GMLInstance* enemy = Holder(210, 3);
        enemy_drop_weapon(enemy);
        const std::vector<GMLInstance*> made = Others(enemy);
        ASSERT_EQ(made.size(), 1u);
        const int32_t gun = static_cast<int32_t>(script::get(made[0], Builtin::object_index));
        seen.insert(gun);
        // The last value, 20, is for objGunFifteenRounds. An object outside the three would be
        // compared with 20 as well and is then caught by the set.
        const double rounds = gun == ToIndex(objGunSixRoundsA) ? 6 : gun == ToIndex(objGunThirtyRoundsA) ? 30 : 20;
        EXPECT_EQ(Var(made[0], VariableId::ammo), rounds) << gun;
        Clear();
    }
    EXPECT_EQ(seen, (std::set<int32_t>{ToIndex(objGunSixRoundsA), ToIndex(objGunThirtyRoundsA),
                                       ToIndex(objGunFifteenRounds)}));
}

TEST_F(EnemyWeaponDrop, SpritesWithoutAWeapon)
{
    struct Case {
        const char* name;
        double sprite;
        // Also the total number of instances expected besides the enemy, so the unarmed row
        // requires that nothing at all was made.
        size_t collectibles;
    } cases[] = {
        {"an unarmed sprite", 207, 0},
        {"the collectible's sprite", 1927, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Holder(c.sprite, 5);
        enemy_drop_weapon(enemy);
        // Even the row that makes a collectible expects -1234 here and not the new instance's id.
        // Unlike a weapon drop, the collectible cannot be reached through spawned.
        EXPECT_EQ(Var(enemy, VariableId::spawned), -1234);
        const std::vector<GMLInstance*> made = Others(enemy);
        EXPECT_EQ(made.size(), c.collectibles);
        if (c.collectibles == 1) {
            EXPECT_EQ(script::get(made[0], Builtin::object_index), ToIndex(ObjectId::objClearRoomCollectible));
            // The collectible is set 2 to the right of the enemy and 8 below it: 200 + 2 and 150 +
            // 8. It lies still, where a weapon is thrown.
            EXPECT_EQ(X(made[0]), 202);
            EXPECT_EQ(Y(made[0]), 158);
            EXPECT_EQ(script::get(made[0], Builtin::speed), 0);
        }
        Clear();
    }
}

}  // namespace

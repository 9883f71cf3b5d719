// The enemy kinds' small scripts: the attack poses returning to walking
// (every row, the melee swings mirroring the body), the wander alarm of a
// calm and of a busy enemy, the sprite kind of attack sprites (with the two
// sprites the player's frame decides) and the block sprites.
#include <cstdint>

#include "Software/Code/characters/enemy_scripts/EnemyWanderAndPose.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace {

using namespace enemies_test;

using EnemySmallScripts = EnemyWorld;

TEST_F(EnemySmallScripts, AnAttackPoseReturnsToItsWalkingSpriteAndAMeleeSwingMirrorsTheBody)
{
    struct Row {
        double attack, walking;
        bool mirrors;
    } rows[] = {
        {193, 202, true},
        {194, 203, true},
        {196, 204, true},
        {197, 205, true},
        {1445, 67, true},
        {1446, 66, true},
        {1449, 73, true},
        {1452, 74, true},
        {1560, 1553, true},
        {2187, 2194, true},
        {2300, 2289, true},
        {2301, 2290, true},
        {2303, 2292, true},
        {2688, 2681, true},
        {3222, 3219, true},
        {27, 40, false},
        {192, 201, false},
        {198, 208, false},
        {199, 206, false},
        {209, 301, false},
        {1120, 1117, false},
        {1121, 1118, false},
        {1162, 1161, false},
        {1164, 1163, false},
        {1447, 68, false},
        {1448, 68, false},
        {1450, 70, false},
        {1451, 69, false},
        {1456, 75, false},
        {1552, 1551, false},
        {1559, 1558, false},
        {1572, 1570, false},
        {2297, 2288, false},
        {2302, 2291, false},
        {2304, 2293, false},
        {2305, 2294, false},
        {2597, 2596, false},
        {2686, 2679, false},
        {2687, 2680, false},
        {3221, 3217, false},
        {3223, 3224, false},
        {3227, 3226, false},
        {3232, 3231, false},
        {3285, 3287, false},
        {3582, 3575, false},
        {3583, 3576, false},
        {3584, 3577, false},
        {3585, 3578, false},
        {3631, 3632, false},
        {3683, 3680, false},
        {3970, 3973, false},
        {3974, 3977, false},
        {3978, 3977, false},
        // Walking sprites and others are left as they are.
        {201, 201, false},
        {204, 204, false},
        {1, 1, false},
    };
    // One enemy goes through all the rows, so sprite, image speed and draw_yscale are set anew for
    // each. If draw_yscale were left alone, the first two swings, 193 and 194, would cancel out
    // and the second row would end at 1 instead of -1.
    GMLInstance* enemy = Put(ObjectId::objEnemyParent, 100, 100);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.attack);
        Set(enemy, Builtin::sprite_index, row.attack);
        Set(enemy, Builtin::image_speed, 0.5);
        Set(enemy, VariableId::draw_yscale, 1);
        enemy_attack_anim_end(enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), row.walking);
        // The animation stops only when the pose really changes. A row whose two sprites are
        // equal, such as 201, keeps its 0.5.
        EXPECT_EQ(Get(enemy, Builtin::image_speed), row.walking == row.attack ? 0.5 : 0.0);
        EXPECT_EQ(Get(enemy, VariableId::draw_yscale), row.mirrors ? -1 : 1);
    }
    // The next swing mirrors the body back.
    Set(enemy, Builtin::sprite_index, 196);
    enemy_attack_anim_end(enemy);
    // The attack sprite has to be put back because the first end already turned 196 into 204,
    // which mirrors nothing. The last table row leaves draw_yscale at 1, so two swings take it to
    // -1 and back to 1.
    Set(enemy, Builtin::sprite_index, 196);
    enemy_attack_anim_end(enemy);
    EXPECT_EQ(Get(enemy, VariableId::draw_yscale), 1);
}

TEST_F(EnemySmallScripts, TheWanderAlarmRerollsACalmEnemyAndOnlyRearmsABusyOne)
{
    // Busy depends on the sprite as well as the state: sprite 4001 counts as busy even at alert
    // state 0, while a searching enemy, state 3, is rerolled just like a calm one.
    struct Case {
        const char* name;
        double state, sprite;
        bool busy;
    } cases[] = {
        {"calm", 0, 201, false},
        {"searching", 3, 201, false},
        {"alerted", 1, 201, true},
        {"seen through a blocker", 2, 201, true},
        {"in its opening animation", 0, 4001, true},
    };
    int32_t standing = 0, walking = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reroll is random, so each case is repeated on a fresh enemy and the limits must hold
        // for every roll.
        for (int32_t n = 0; n < 20; ++n) {
            GMLInstance* enemy = Put(ObjectId::objEnemyParent, 100, 100);
            Set(enemy, VariableId::alert_state, c.state);
            Set(enemy, Builtin::sprite_index, c.sprite);
            Set(enemy, Builtin::direction, 45);
            // Speed 3 can't come out of a reroll, which gives 0 or 1, so finding it afterwards
            // proves that a busy enemy was left alone.
            Set(enemy, Builtin::speed, 3);
            Set(enemy, Builtin::image_index, 2);
            enemy_alarm_wander(enemy);
            if (c.busy) {
                EXPECT_EQ(Alarm(enemy, 0), 5);
                EXPECT_EQ(Get(enemy, Builtin::speed), 3);
                EXPECT_EQ(Get(enemy, Builtin::direction), 45);
            } else {
                EXPECT_GE(Alarm(enemy, 0), 60);
                EXPECT_LE(Alarm(enemy, 0), 119);
                const double speed = Get(enemy, Builtin::speed);
                EXPECT_TRUE(speed == 0 || speed == 1) << speed;
                (speed == 0 ? standing : walking) += 1;
                // The animation follows the walk: 0.1 for a walking enemy and 0 for a standing
                // one. Standing also goes back to frame 0, while walking carries on from the frame
                // 2 set above.
                EXPECT_EQ(Get(enemy, Builtin::image_speed), speed * 0.1);
                EXPECT_NEAR(Get(enemy, Builtin::direction), Get(enemy, VariableId::facing), 1e-9);
                EXPECT_EQ(Get(enemy, Builtin::image_index), speed == 0 ? 0 : 2);
            }
            gml::instance_destroy(enemy);
        }
    }
    // The two rerolled cases give 40 rolls together, and each outcome must turn up at least 6
    // times, so a roll that nearly always lands on one side fails.
    EXPECT_GT(standing, 5);
    EXPECT_GT(walking, 5);
}

TEST_F(EnemySmallScripts, AttackSpritesAreOfKindOneAndThePlayersFrameDecidesTwo)
{
    // sprite_kind_of is handed only the sprite and finds the player's frame by itself, so a player
    // must be in the world before it is called.
    GMLInstance* player = Put(ObjectId::objPlayerParent, 10, 10);
    // Sprite 3871 is of kind 1 from player frame 15 to 135, both included, and 0 at 14 and 136.
    // Sprite 3870 needs a frame above 2: 2 gives 0 and 2.5 gives 1. A sprite number with a
    // fraction still matches, as 193.7 does.
    struct Case {
        double sprite, playerFrame, kind;
    } cases[] = {
        {193, 0, 1},   {192, 0, 0},    {193.7, 0, 1},  {3994, 0, 1}, {1, 0, 0},      {3871, 14, 0},
        {3871, 15, 1}, {3871, 135, 1}, {3871, 136, 0}, {3870, 2, 0}, {3870, 2.5, 1}, {3870.5, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprite << " at player frame " << c.playerFrame);
        Set(player, Builtin::image_index, c.playerFrame);
        EXPECT_EQ(sprite_kind_of(c.sprite), c.kind);
    }
    // 3976.5 counts as 3976 and not as 3977, which the next line expects to be outside the set.
    for (double sprite : {3286.0, 3724.0, 3972.0, 3976.5}) EXPECT_EQ(sprite_in_fixed_set(sprite), 1) << sprite;
    for (double sprite : {3287.0, 3973.0, 3977.0, 3288.0, 0.0}) EXPECT_EQ(sprite_in_fixed_set(sprite), 0) << sprite;
}

}  // namespace

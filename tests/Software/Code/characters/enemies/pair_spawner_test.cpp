// The pair spawner and the bystander through the real update phases: the
// split on step 101, through a sight blocker but not through a wall, the
// spawner's sprite per cycle; the bystander's far and near loops at 44
// pixels, its death by melee (only while the player attacks) and by a
// bullet, and both without a player character.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/characters/enemies/PairSpawner.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/Software/Code/characters/enemies/OwnStepFiguresWorld.h"

namespace {

using namespace enemies_test;

constexpr double kAttackingSprite = 16;  // a sprite of the sprite-kind table

// The objects run through Step() here, except where a test calls one handler directly to look at
// that event alone.
class PairSpawner : public OwnStepFiguresWorld {
protected:
    void SetUp() override
    {
        OwnStepFiguresWorld::SetUp();
        OpenGriddedRoom();
    }
    GMLInstance* Spawner(double x, double y) { return Put(ObjectId::objPairSpawner, x, y); }
};

TEST_F(PairSpawner, ASpawnerThatSeesThePlayerSplitsOnStep101)
{
    // `between` counts only when `put` is true: the clear-sight row names a wall but places none.
    struct Case {
        const char* name;
        ObjectId between;  // the column between them (objWall for a wall)
        bool put;
        bool splits;
    } cases[] = {
        {"clear sight", ObjectId::objWall, false, true},
        {"past a sight blocker", ObjectId::objSightBlocker, true, true},
        {"behind a wall", ObjectId::objWall, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The column at x 304 stands between the spawner at 200 and the player at 400. It runs
        // from y 16 to 448 without gaps, so the sight line at y 200 has to cross it.
        if (c.put)
            for (double y = 16; y < 464; y += 16) Put(c.between, 304, y);
        Player(400, 200);
        GMLInstance* spawner = Spawner(200, 200);
        for (int32_t step = 1; step <= 100; ++step) {
            Step();
            // The assertion stops the whole test, as the steps after an early split would be run
            // for a spawner that is gone.
            ASSERT_TRUE(Alive(spawner)) << "step " << step;
        }
        // The timer has run out after step 100, but the spawner acts on it only in the following
        // step. That is why the split falls on step 101.
        EXPECT_EQ(Get(spawner, VariableId::wake_timer), 0);
        Step();
        EXPECT_EQ(Alive(spawner), !c.splits);
        if (!c.splits) {
            // Behind the wall the sight check leaves 1, which stands for a blocked view, and the
            // spawner stays alive.
            EXPECT_EQ(Get(spawner, VariableId::check_result), 1);
        }
        const std::vector<GMLInstance*> attackers = All(ObjectId::objStunAttacker);
        const std::vector<GMLInstance*> bystanders = All(ObjectId::objBystander);
        // The sizes are asserted before the first elements are read below, since indexing an empty
        // list would be undefined.
        ASSERT_EQ(attackers.size(), c.splits ? 1u : 0u);
        ASSERT_EQ(bystanders.size(), c.splits ? 1u : 0u);
        if (c.splits) {
            // The two come out on either side of the spawner's y of 200: 200 - 12 is 188 and 200 +
            // 12 is 212.
            EXPECT_EQ(Get(attackers[0], VariableId::home_y), 188) << "12 px above";
            EXPECT_EQ(Get(bystanders[0], VariableId::home_y), 212) << "12 px below";
            EXPECT_EQ(Get(attackers[0], VariableId::stuns_left), 3);
        }
        // Walls are left out of this list because Clear takes a whole kind. The loop below removes
        // only those at x 304, so walls elsewhere in the room stay for the next row.
        for (ObjectId kind : {ObjectId::objPairSpawner, ObjectId::objStunAttacker, ObjectId::objBystander,
                              ObjectId::objPlayerParent, ObjectId::objSightBlocker})
            Clear(kind);
        Flush();
        for (GMLInstance* wall : All(ObjectId::objWall))
            if (Get(wall, Builtin::x) == 304) gml::instance_destroy(wall);
        Flush();
    }
}

TEST_F(PairSpawner, EachCycleShowsSprite257ThreeTimesInFour)
{
    GMLInstance* spawner = Spawner(200, 200);
    EXPECT_DOUBLE_EQ(Get(spawner, Builtin::image_speed), 0.15);
    int32_t rare = 0;
    for (int32_t i = 0; i < 400; ++i) {
        // The handler is called directly, which gives 400 choices without playing 400 animations.
        pair_spawner_animation_end(spawner, nullptr);
        const double sprite = Get(spawner, Builtin::sprite_index);
        ASSERT_TRUE(sprite == 257 || sprite == 181);
        rare += sprite == 181 ? 1 : 0;
    }
    // One choice in four should be sprite 181, about 100 of 400. The limits lie 40 away on both
    // sides, more than four standard deviations of about 8.7, so chance alone hardly ever fails
    // the test.
    EXPECT_GT(rare, 60);
    EXPECT_LT(rare, 140);
}

TEST_F(PairSpawner, TheBystanderLoopsItsFarAndNearAnimations)
{
    // The wrap takes a step of its own: 8.9 goes to 9.05, the next step sets 2 without adding
    // 0.15, and the one after gives 2.15. The near loop does the same from 7.05 back to 0.
    struct Case {
        const char* name;
        double gap;
        double sprite;
        double frame;
        std::vector<double> frames;  // after each step
    } cases[] = {
        {"far: 8.9 goes to 9.05, then 2", 60, 268, 8.9, {9.05, 2, 2.15}},
        {"exactly 44 px is near", 44, 268, 6.9, {7.05, 0, 0.15}},
        {"near, from the far sprite, keeps the frame", 30, 268, 3, {3.15, 3.3}},
        {"far again from the near sprite", 45, 269, 1, {1.15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player stands on the bystander's row, so the distance is exactly `gap` and the row
        // with 44 tests the limit itself.
        Player(200 + c.gap, 200);
        GMLInstance* bystander = Put(ObjectId::objBystander, 200, 200);
        EXPECT_EQ(Get(bystander, Builtin::image_speed), 0) << "its frame is pushed on by its step";
        // Sprite and frame are set after the creation, which would otherwise choose them. A sprite
        // of the other loop makes the first step switch, and the frame must survive it: 3 goes on
        // to 3.15.
        Set(bystander, Builtin::sprite_index, c.sprite);
        Set(bystander, Builtin::image_index, c.frame);
        for (double frame : c.frames) {
            Step();
            // Repeated additions of 0.15 are not exact in binary, so the frames are compared with
            // a small tolerance.
            EXPECT_NEAR(Get(bystander, Builtin::image_index), frame, 1e-9);
        }
        EXPECT_EQ(Get(bystander, Builtin::sprite_index), c.gap > 44 ? 268 : 269);
        Clear(ObjectId::objBystander);
        Clear(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(PairSpawner, TheBystanderTurnsTowardThePlayerByEightDegrees)
{
    Player(200, 100);  // straight up the screen
    GMLInstance* bystander = Put(ObjectId::objBystander, 200, 200);
    EXPECT_EQ(Get(bystander, Builtin::direction), 90) << "its create faces the player";
    // The player is at 90 degrees, as y grows downward and 90 points up. From 0 the turn is far
    // larger than one step allows, so the step gives the full 8.
    Set(bystander, Builtin::direction, 0);
    Step();
    EXPECT_EQ(Get(bystander, Builtin::direction), 8);
}

TEST_F(PairSpawner, OnlyThePlayersAttackInReachKillsTheBystander)
{
    // The test means nothing unless this sprite counts as an attack, so that is checked against
    // the table first.
    ASSERT_GT(sprite_kind_of(kAttackingSprite), 0);
    struct Case {
        const char* name;
        double sprite;
        bool dies;
    } cases[] = {{"walking into it", 7, false}, {"attacking into it", kAttackingSprite, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* player = Player(208, 200);  // overlapping it
        Set(player, Builtin::sprite_index, c.sprite);
        Set(player, VariableId::knock_direction, 0);
        GMLInstance* bystander = Put(ObjectId::objBystander, 200, 200);
        // The call drops the sounds noted so far, so the check below sees only those of this
        // death. The shake is a global and is set back for the same reason.
        Heard();
        script::set_global(GlobalSlot::screen_shake, 0);
        Step();
        EXPECT_EQ(Alive(bystander), !c.dies);
        const std::vector<GMLInstance*> bodies = All(ObjectId::objFlungBody);
        ASSERT_EQ(bodies.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            EXPECT_EQ(Get(bodies[0], Builtin::sprite_index), 37);
            // The player at x 208 is to the right of the bystander at 200, so away from it is 180
            // degrees.
            EXPECT_EQ(Get(bodies[0], Builtin::direction), 180) << "away from the player";
            EXPECT_EQ(Get(bodies[0], Builtin::image_angle), 180);
            EXPECT_EQ(Alarm(bodies[0], 0), 6);
            EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), 8);
            EXPECT_EQ(Heard(), (std::vector<int32_t>{13, 17}));
        }
        for (ObjectId kind :
             {ObjectId::objBystander, ObjectId::objPlayerParent, ObjectId::objFlungBody, ObjectId::objHitParticle})
            Clear(kind);
        Flush();
    }
}

TEST_F(PairSpawner, ABulletDeathShakesLessAndIsSilent)
{
    Player(400, 400);
    GMLInstance* bystander = Put(ObjectId::objBystander, 200, 200);
    GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 195, 200);
    Set(bullet, Builtin::direction, 30);
    Heard();
    // The handler is called directly with the bullet as the other instance. The player is far off,
    // so melee plays no part in this death.
    bystander_shot(bystander, bullet);
    EXPECT_FALSE(Alive(bystander));
    const std::vector<GMLInstance*> bodies = All(ObjectId::objFlungBody);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(Get(bodies[0], Builtin::direction), 30) << "along the bullet";
    // The bystander is already destroyed, yet its variables are still read here: `spawned` keeps
    // the id of the body it left.
    EXPECT_EQ(Get(bystander, VariableId::spawned), Get(bodies[0], Builtin::id));
    EXPECT_GE(Get(bodies[0], Builtin::speed), 1);
    EXPECT_LT(Get(bodies[0], Builtin::speed), 3);
    EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), 5);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(Alive(bullet)) << "the bullet is left to its own handlers";
}

TEST_F(PairSpawner, WithoutAPlayerCharacterTheSpawnerWaitsOnAndTheBystanderStands)
{
    GMLInstance* spawner = Spawner(200, 200);
    GMLInstance* bystander = Put(ObjectId::objBystander, 300, 300);
    Set(bystander, Builtin::image_index, 4);
    // This runs well past step 101, on which a spawner that sees a player splits. The timer must
    // rest at 0 and not count on below it.
    Step(120);
    EXPECT_TRUE(Alive(spawner));
    EXPECT_EQ(Get(spawner, VariableId::wake_timer), 0);
    EXPECT_TRUE(All(ObjectId::objStunAttacker).empty());
    // Without a player there is no distance to choose a loop by, so the frame set above is not
    // pushed on and the sprite stays the far one.
    EXPECT_EQ(Get(bystander, Builtin::image_index), 4);
    EXPECT_EQ(Get(bystander, Builtin::sprite_index), 268);
}

}  // namespace

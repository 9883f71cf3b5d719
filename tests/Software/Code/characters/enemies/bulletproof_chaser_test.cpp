// The bulletproof kinds' contacts and the bulletproof chaser, through the
// real update phases: the block started by a bullet or a weapon at 4 or
// more, renewed past frame 3, held under fire and released 48 steps after
// the last bullet; the mouse-gun shot on the static kind only; the
// chaser's five states, its 16 straight steps and re-aim, its wall bounce, its opening
// animation, the dead body, its touch, and a room without a player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Software/Code/characters/enemies/BulletproofHits.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace bulletproof_chaser_test {

using namespace enemies_test;

// Checks how four bulletproof enemy kinds block hits and how the bulletproof chaser hunts. Some
// tests call the contact handlers directly, so the result depends on the values set just before;
// the others let Step run the update phases and read the variables afterwards. The tests drive the
// chaser through its sight timer: 0 makes it look in the next step, and 1000 keeps looks out of
// the test. Rooms are drawn as text with 16-pixel cells, so column 1 has its centre at x 24. Where
// a test loops over cases in one world, it clears up and steps once before the next case.
constexpr double kRunSprite = 3672;

// Pairs a kind with its two sprites: `block` shows while it blocks, and `after` is the one it
// returns to when the block has run out. The tests also use `after` as the sprite of an enemy that
// is free to start a block.
struct BlockKind {
    ObjectId kind;
    double block, after;
};
// The chaser breaks the pattern of the other kinds: their second sprite is the first plus one, but
// 3724 goes back to 3672, the run sprite. The pairs must therefore be spelled out and can't be
// computed.
constexpr BlockKind kBlockKinds[] = {
    {ObjectId::objBulletproofMelee, 3286, 3287},
    {ObjectId::objBulletproofMeleeAlt, 3972, 3973},
    {ObjectId::objBulletproofStatic, 3976, 3977},
    {ObjectId::objBulletproofChaser, 3724, 3672},
};

class BulletproofKinds : public EnemyWorld {
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        worldsupport::use_content_collision_lists();
    }
    // A path of two points started on the instance.
    static void OnPath(GMLInstance* enemy)
    {
        // The path runs from (0, 0) to (300, 0), and the 100 at each point is the speed factor in
        // percent. It starts at speed 2, stops at its end and uses room coordinates. `ignored`
        // takes the results nobody needs.
        script::Value path, ignored;
        gml::path_add(path.out());
        gml::path_add_point(ignored.out(), path.get(), script::Value(0), script::Value(0), script::Value(100));
        gml::path_add_point(ignored.out(), path.get(), script::Value(300), script::Value(0), script::Value(100));
        gml::path_start(ignored.out(), enemy, path.get(), script::Value(2), script::Value(0), script::Value(1));
    }
    // The chaser's map: 'C' the chaser.
    GMLInstance* ChaserRoom(const std::vector<std::string>& map)
    {
        const std::vector<GMLInstance*> made = Draw(map, {{'C', ObjectId::objBulletproofChaser}});
        // The grid must be built after Draw, when the walls of the map exist. Whatever a test adds
        // with Put later comes after this build. A map without a 'C' makes the function return
        // null, so such a test places its own chaser.
        path_grid_build();
        return made.empty() ? nullptr : made[0];
    }
};

TEST_F(BulletproofKinds, WhatStartsOrRenewsTheBlock)
{
    struct Case {
        const char* name;
        bool weapon;
        double otherSpeed;
        double frame;  // -1: free (its sprite after the block), else blocking at this frame
        bool onPath;
        double frameAfter;  // -1: still free
    } cases[] = {
        {"a weapon at 4", true, 4, -1, false, 0},
        {"a weapon at 3.99", true, 3.99, -1, false, -1},
        {"a weapon on the floor", true, 0, -1, false, -1},
        {"a bullet on a free enemy", false, 20, -1, false, 0},
        {"a bullet on a free enemy on a path", false, 20, -1, true, 0},
        {"a bullet at frame 2.5", false, 20, 2.5, false, 2.5},
        {"a bullet at frame 9.25", false, 20, 9.25, false, 3},
        {"a weapon at frame 9.25", true, 5, 9.25, false, 3},
    };
    for (const BlockKind& kind : kBlockKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << ToIndex(kind.kind) << ": " << c.name);
            GMLInstance* enemy = Put(kind.kind, 100, 100);
            Set(enemy, Builtin::sprite_index, c.frame < 0 ? kind.after : kind.block);
            // A free enemy begins at frame 0.5, not 0, so that the reset to frame 0 by a new block
            // can be seen. The speed of 2 below serves the same end for the stop.
            Set(enemy, Builtin::image_index, c.frame < 0 ? 0.5 : c.frame);
            Set(enemy, Builtin::speed, 2);
            if (c.onPath) OnPath(enemy);
            GMLInstance* other = Put(c.weapon ? ObjectId::objThrownWeapon : ObjectId::objPlayerBullet, 100, 100);
            Set(other, Builtin::speed, c.otherSpeed);
            // The handlers are called directly, without a step, so no movement or animation mixes
            // into the values read afterwards. The same two handlers serve the four kinds and must
            // pick the block sprite from the enemy's own kind.
            if (c.weapon) bulletproof_hit_by_weapon(enemy, other);
            else bulletproof_hit_by_bullet(enemy, other);
            if (c.frameAfter < 0) {
                EXPECT_EQ(Get(enemy, Builtin::sprite_index), kind.after);
                EXPECT_EQ(Get(enemy, Builtin::speed), 2);
            } else {
                EXPECT_EQ(Get(enemy, Builtin::sprite_index), kind.block);
                EXPECT_EQ(Get(enemy, Builtin::image_index), c.frameAfter);
                // The stop is checked just for a block that begins here. With a renewed block the
                // test gives the enemy speed 2 itself, and makes no claim about what becomes of
                // it.
                if (c.frame < 0) {
                    EXPECT_EQ(Get(enemy, Builtin::speed), 0);
                }
            }
            if (c.onPath) {
                // -1 means that no path is running. Path motion doesn't depend on `speed`, so an
                // enemy set to speed 0 but left on its path would slide along while it blocks.
                EXPECT_EQ(Get(enemy, Builtin::path_index), -1);
            }
            EXPECT_EQ(Get(other, Builtin::speed), c.otherSpeed) << "the other instance flies on";
            gml::instance_destroy(enemy);
            gml::instance_destroy(other);
            // Destroying queues an instance, so one step is run to let both go before the next
            // case puts a new pair at the same spot.
            Step();
        }
    }
}

// A melee enemy carrying the chaser's block sprite, 3724, is taken as already blocking: its frame
// goes from 7 back to 3, and the sprite isn't replaced by its own 3286. The handler thus tests for
// the block sprites as a set, not for the one of the enemy's kind.
TEST_F(BulletproofKinds, AnotherKindsBlockSpriteCountsAsBlocking)
{
    GMLInstance* enemy = Put(ObjectId::objBulletproofMelee, 100, 100);
    Set(enemy, Builtin::sprite_index, 3724);
    Set(enemy, Builtin::image_index, 7);
    // The enemy is passed as the second instance too, as this outcome needs nothing from a bullet.
    bulletproof_hit_by_bullet(enemy, enemy);
    EXPECT_EQ(Get(enemy, Builtin::sprite_index), 3724);
    EXPECT_EQ(Get(enemy, Builtin::image_index), 3);
}

TEST_F(BulletproofKinds, TheBlockHoldsUnderFireAndEnds48StepsAfterTheLastBullet)
{
    Put(ObjectId::objPlayerParent, 600, 460);
    for (const BlockKind& kind : kBlockKinds) {
        SCOPED_TRACE(ToIndex(kind.kind));
        GMLInstance* enemy = Put(kind.kind, 100, 100);
        // 1000 lies well beyond the 130 steps that one kind can take at most here (30 under fire
        // and up to 100 after), so no look changes the sprite or the movement during the count.
        Set(enemy, VariableId::sight_timer, 1000);
        Set(enemy, VariableId::sight_countdown, 1000);
        // A bullet that stays on the enemy: it meets it every step.
        GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 100, 100);
        double highest = 0;
        for (int32_t step = 0; step < 30; ++step) {
            Step();
            EXPECT_EQ(Get(enemy, Builtin::sprite_index), kind.block);
            highest = std::max(highest, Get(enemy, Builtin::image_index));
        }
        // 12 frames in 48 steps make a quarter of a frame per step. A block that is set back to 3
        // as soon as it has passed 3 therefore stays close above it, and 3.5 leaves a small
        // margin.
        EXPECT_LE(highest, 3.5) << "frames 0 to 3 while the bullets keep coming";
        EXPECT_EQ(Get(bullet, Builtin::x), 100) << "the bullet is not consumed";
        gml::instance_destroy(bullet);
        // Under fire the frame can be slightly off 3 when the bullet goes. Setting it to exactly 3
        // gives the count a fixed start: 3 + 48 x 0.25 = 15, and the step after that changes the
        // sprite.
        Set(enemy, Builtin::image_index, 3);
        int32_t steps = 0;
        // The limit of 100 keeps a block that doesn't end from hanging the test; the count below
        // would then fail instead.
        while (Get(enemy, Builtin::sprite_index) == kind.block && steps < 100) {
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, 49) << "48 steps from frame 3 to 15, then the sprite";
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), kind.after);
        EXPECT_EQ(Get(enemy, Builtin::x), 100) << "it stood still";
        gml::instance_destroy(enemy);
        Step();
    }
}

TEST_F(BulletproofKinds, OnlyTheStaticKindBlocksTheMouseGunShot)
{
    for (const BlockKind& kind : kBlockKinds) {
        SCOPED_TRACE(ToIndex(kind.kind));
        GMLInstance* enemy = Put(kind.kind, 100, 100);
        Set(enemy, Builtin::sprite_index, kind.after);
        Set(enemy, VariableId::sight_timer, 1000);
        GMLInstance* shot = Put(ObjectId::objMouseGunShot, 100, 100);
        Step();
        const bool blocks = kind.kind == ObjectId::objBulletproofStatic;
        // The comparison is itself compared with `blocks`, so the line demands the block sprite
        // from the static kind and its absence from the other three. The shot must survive the
        // contact in both cases.
        EXPECT_EQ(Get(enemy, Builtin::sprite_index) == kind.block, blocks);
        EXPECT_FALSE(shot->queuedForDestroy);
        gml::instance_destroy(shot);
        gml::instance_destroy(enemy);
        Step();
    }
}

// One look is made from the same starting point under three conditions, and the outcome is read
// one step later. State 0 is waiting, 1 running and 3 following a path. The timer shows which
// branch was taken: 15 steps to the next look after a run or a fruitless look, 30 after a path was
// started.
TEST_F(BulletproofKinds, TheChasersStates)
{
    // Row 2: the chaser at column 1, the player at column 12; a wall at
    // column 6 hides the player when `wall`, a sight blocker when `blocker`.
    struct Case {
        const char* name;
        char between;  // '.', '#' wall or 'B' sight blocker
        double state, sprite, speed, timer;
        bool onPath;
    } cases[] = {
        {"clear sight: runs at the player", '.', 1, kRunSprite, 4, 15, false},
        {"past a sight blocker: a path at once", 'B', 3, kRunSprite, 0, 30, true},
        {"behind a wall: keeps waiting", '#', 0, 1, 0, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string row = "#C..........P..#";
        // A wall is drawn into the map as a character, but the sight blocker is an instance put in
        // later, so its cell stays open here. Its position below is the centre of that cell: 6 x
        // 16 + 8 = 104 across and 2 x 16 + 8 = 40 down.
        row[6] = c.between == 'B' ? '.' : c.between;
        std::vector<std::string> map = {"################", "#..............#", row,
                                        "#..............#", "#..............#", "################"};
        GMLInstance* chaser = ChaserRoom(map);
        if (c.between == 'B') Put(ObjectId::objSightBlocker, 6 * 16 + 8, 2 * 16 + 8);
        if (c.between == '#') {
            // These two walls extend the map's own '#' at column 6 upwards and downwards, so that
            // more than a single cell separates the chaser from the player.
            Put(ObjectId::objWall, 6 * 16, 16);
            Put(ObjectId::objWall, 6 * 16, 48);
        }
        ASSERT_NE(chaser, nullptr);
        EXPECT_EQ(Get(chaser, VariableId::alert_state), 0);
        EXPECT_EQ(Get(chaser, VariableId::sight_result), 1);
        Set(chaser, VariableId::sight_timer, 0);
        Step();
        EXPECT_EQ(Get(chaser, VariableId::alert_state), c.state);
        EXPECT_EQ(Get(chaser, Builtin::sprite_index), c.sprite);
        // On a path `speed` is 0, because the path moves the chaser through `path_speed`, which is
        // checked below. A value in both would add two movements together.
        EXPECT_NEAR(Get(chaser, Builtin::speed), c.speed, 1e-9);
        EXPECT_EQ(Get(chaser, VariableId::sight_timer), c.timer);
        EXPECT_EQ(Get(chaser, Builtin::path_index) >= 0, c.onPath);
        if (c.onPath) {
            EXPECT_EQ(Get(chaser, Builtin::path_speed), 4);
        }
        if (c.state == 1) {
            EXPECT_NEAR(Get(chaser, Builtin::direction), 0, 1e-9) << "facing the player";
        }
        if (c.state == 0) {
            // With 15 steps on the timer, 40 steps hold at least two more looks, so this covers
            // repeated failure and not just the first. 24 is the centre of column 1, where it was
            // drawn.
            Step(40);
            EXPECT_EQ(Get(chaser, Builtin::x), 24) << "out of sight it never moves";
        }
        for (ObjectId left :
             {ObjectId::objBulletproofChaser, ObjectId::objWall, ObjectId::objPlayerParent, ObjectId::objSightBlocker})
            Clear(left);
        Step();
    }
}

// The first look sets the timer to 15. Steps 2 to 16 count it down to 0 while the direction stays
// fixed, and step 17 looks again. From then on the chaser turns by at most 5 degrees a step
// instead of facing the player at once.
TEST_F(BulletproofKinds, TheChaserRunsStraightFor16StepsThenReAimsEveryStep)
{
    GMLInstance* chaser = ChaserRoom({"##############################", "#............................#",
                                      "#C...........................#", "#............................#",
                                      "#............................#", "#............................#",
                                      "#............................#", "##############################"});
    GMLInstance* player = Put(ObjectId::objPlayerParent, 250, 40);
    Set(chaser, VariableId::sight_timer, 0);
    Step();
    ASSERT_EQ(Get(chaser, VariableId::alert_state), 1);
    // The player moves down the room: the run keeps its direction until
    // the next look, 16 steps after the first.
    Set(player, Builtin::y, 100);
    for (int32_t step = 2; step <= 16; ++step) {
        Step();
        EXPECT_NEAR(Get(chaser, Builtin::direction), 0, 1e-9) << step;
    }
    Step();
    // Angles grow counterclockwise, so turning down from 0 gives 355. The chaser is then near x 88
    // and the player at (250, 100), about 340 degrees away, so neither this turn nor the next
    // reaches the full aim.
    EXPECT_NEAR(Get(chaser, Builtin::direction), 355, 1e-9) << "5 degrees toward the player at the 17th step";
    Step();
    EXPECT_NEAR(Get(chaser, Builtin::direction), 350, 1e-9) << "and 5 more in the next";
    EXPECT_GT(Get(chaser, VariableId::legs_frame), 0) << "the legs follow the run";
}

// Follows one hunt from run to path and back to run. The timer is set to 0 by hand where waiting
// adds nothing, but the 30 steps on the path are run in full, because their count is part of what
// is tested.
TEST_F(BulletproofKinds, TheChaserTracksByPathAndRunsAgainOnClearSight)
{
    GMLInstance* chaser = ChaserRoom({"################", "#..............#", "#C.....#.......#", "#......#.......#",
                                      "#......#.......#", "#..............#", "################"});
    GMLInstance* player = Put(ObjectId::objPlayerParent, 24, 88);  // below the chaser in clear sight
    Set(chaser, VariableId::sight_timer, 0);
    Step();
    ASSERT_EQ(Get(chaser, VariableId::alert_state), 1);
    // The player hides behind the wall: the next look loses it and starts a
    // path to it.
    Set(player, Builtin::x, 11 * 16 + 8);
    Set(player, Builtin::y, 3 * 16 + 8);
    Set(chaser, VariableId::sight_timer, 0);
    Step();
    // Losing the player while running leads to state 2, and a successful path start raises it to 3
    // in the same step. Without a player there is no path, and it stays at 2, as the last test
    // here shows.
    EXPECT_EQ(Get(chaser, VariableId::alert_state), 3) << "the path start sets 3";
    EXPECT_GE(Get(chaser, Builtin::path_index), 0);
    EXPECT_EQ(Get(chaser, VariableId::sight_timer), 30);
    // On the path for 30 steps; the next look plans again.
    const double x0 = Get(chaser, Builtin::x), y0 = Get(chaser, Builtin::y);
    Step(30);
    EXPECT_TRUE(Get(chaser, Builtin::x) != x0 || Get(chaser, Builtin::y) != y0) << "it follows the path";
    EXPECT_EQ(Get(chaser, VariableId::sight_timer), 0);
    // The player steps into clear sight: the look ends the path and the
    // run starts at the next look, in the next step.
    Set(player, Builtin::x, Get(chaser, Builtin::x));
    Set(player, Builtin::y, Get(chaser, Builtin::y) + 40);
    Step();
    EXPECT_EQ(Get(chaser, VariableId::alert_state), 1);
    EXPECT_EQ(Get(chaser, Builtin::path_index), -1);
    Step();
    EXPECT_NEAR(Get(chaser, Builtin::speed), 4, 1e-9);
}

TEST_F(BulletproofKinds, TheChaserBouncesOffAWallAlongItsRun)
{
    ChaserRoom({"################", "#..............#", "#..............#", "#..............#", "#..............#",
                "################"});
    GMLInstance* chaser = Put(ObjectId::objBulletproofChaser, 26, 56);
    Put(ObjectId::objPlayerParent, 200, 56);
    Set(chaser, Builtin::x, 26);
    Set(chaser, Builtin::y, 56);
    Set(chaser, VariableId::alert_state, 1);
    Set(chaser, Builtin::sprite_index, kRunSprite);
    // At the run speed of 4 this direction gives about -2.8 on both axes, so the chaser heads for
    // the left wall and has open floor above. The bounce must reverse just the first of the two.
    Set(chaser, Builtin::direction, 135);  // up and to the left: the wall is one step of 4 away
    Set(chaser, VariableId::sight_timer, 0);
    Step();
    // The left wall turns the horizontal component; the vertical one stays.
    EXPECT_GT(HSpeed(chaser), 0);
    EXPECT_LT(VSpeed(chaser), 0);
}

// Frames advance by a quarter a step, so 20 steps reach frame 5 and step 21 switches to the run
// sprite at frame 0. The sight timer has been at 0 since the start, so the look held back until
// then comes in step 22 and finds the player.
TEST_F(BulletproofKinds, TheChasersOpeningAnimationHoldsTheHunt)
{
    GMLInstance* chaser = ChaserRoom({"##########", "#C.....P.#", "##########"});
    Set(chaser, Builtin::sprite_index, 3725);
    Set(chaser, Builtin::image_index, 0);
    Set(chaser, VariableId::sight_timer, 0);
    // A value other than 0, so that the reset of the legs during the opening can be seen.
    Set(chaser, VariableId::legs_frame, 3);
    Step(20);
    EXPECT_EQ(Get(chaser, Builtin::sprite_index), 3725);
    EXPECT_EQ(Get(chaser, Builtin::image_index), 5);
    EXPECT_EQ(Get(chaser, VariableId::legs_frame), 0);
    EXPECT_EQ(Get(chaser, VariableId::alert_state), 0) << "no look while it opens";
    Step();
    EXPECT_EQ(Get(chaser, Builtin::sprite_index), kRunSprite);
    EXPECT_EQ(Get(chaser, Builtin::image_index), 0);
    Step();
    EXPECT_EQ(Get(chaser, VariableId::alert_state), 1);
}

// State 4 is final: 20 further steps bring no movement, no animation and no other state. A waiting
// chaser in state 0 isn't affected, so the body's presence matters just to one already alerted.
TEST_F(BulletproofKinds, ADeadBodyFreezesAnAlertedChaserForGood)
{
    struct Case {
        const char* name;
        double state;
        bool freezes;
    } cases[] = {{"waiting", 0, false}, {"running", 1, true}, {"tracking", 2, true}, {"on its path", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* chaser = ChaserRoom({"##########", "#C.......#", "##########"});
        Put(ObjectId::objDeadBody, 120, 24);
        Set(chaser, VariableId::alert_state, c.state);
        // Keeps a look from changing the state in the tested step, so that a change to 4 can come
        // from the body alone.
        Set(chaser, VariableId::sight_timer, 1000);
        Set(chaser, Builtin::speed, c.state == 1 ? 4 : 0);
        Step();
        EXPECT_EQ(Get(chaser, VariableId::alert_state), c.freezes ? 4 : c.state);
        if (c.freezes) {
            EXPECT_EQ(Get(chaser, Builtin::sprite_index), 3579);
            Step(20);
            EXPECT_EQ(Get(chaser, Builtin::speed), 0);
            EXPECT_EQ(Get(chaser, Builtin::image_index), 0);
            EXPECT_EQ(Get(chaser, VariableId::legs_frame), 0);
            EXPECT_EQ(Get(chaser, VariableId::alert_state), 4);
        }
        for (ObjectId left : {ObjectId::objBulletproofChaser, ObjectId::objWall, ObjectId::objDeadBody}) Clear(left);
        Step();
    }
}

TEST_F(BulletproofKinds, TheChasersTouchKillsThePlayerButNotADeadBody)
{
    GMLInstance* chaser = ChaserRoom({"##########", "#........#", "##########"});
    Set(chaser, VariableId::sight_timer, 1000);
    chaser = Put(ObjectId::objBulletproofChaser, 60, 24);
    Set(chaser, VariableId::sight_timer, 1000);
    // The body lies exactly on the chaser, so the two surely meet in the next step, and both have
    // to survive it.
    GMLInstance* body = Put(ObjectId::objDeadBody, 60, 24);
    Step();
    EXPECT_FALSE(chaser->queuedForDestroy) << "a plain dead body is left alone";
    EXPECT_FALSE(body->queuedForDestroy);
    // The body is removed and a step run before the player arrives, so the kill is tested without
    // it.
    gml::instance_destroy(body);
    Step();
    Put(ObjectId::objPlayerParent, 60, 24);
    Step();
    EXPECT_TRUE(All(ObjectId::objBulletproofChaser).empty()) << "removed in the event of the kill";
    EXPECT_EQ(All(ObjectId::objDeadBodyVariant).size(), 1u) << "the player's thrown body";
    // A lookup by the parent object also returns instances of its children, so the object index is
    // compared: whatever still counts as a player may be nothing but the thrown body.
    for (GMLInstance* each : All(ObjectId::objPlayerParent))
        EXPECT_EQ(Get(each, Builtin::object_index), ToIndex(ObjectId::objDeadBodyVariant));
}

// A missing player must count as not seen. The waiting chaser keeps a sight result of 1, the value
// it also has before its first look, and stays in state 0 through several looks.
TEST_F(BulletproofKinds, WithoutAPlayerTheChasersLooksSeeNothing)
{
    GMLInstance* chaser = ChaserRoom({"##########", "#C.......#", "##########"});
    Set(chaser, VariableId::sight_timer, 0);
    Step(40);
    EXPECT_EQ(Get(chaser, VariableId::alert_state), 0);
    EXPECT_EQ(Get(chaser, VariableId::sight_result), 1);
    EXPECT_EQ(Get(chaser, Builtin::x), 24);
    // A running chaser that loses its player stands and looks again soon.
    Set(chaser, VariableId::alert_state, 1);
    Set(chaser, Builtin::speed, 4);
    Set(chaser, VariableId::sight_timer, 0);
    Step();
    // The run is given up, but with no target no path can start, so the state stops at 2 and the
    // path index remains -1.
    EXPECT_EQ(Get(chaser, VariableId::alert_state), 2);
    EXPECT_EQ(Get(chaser, Builtin::speed), 0);
    EXPECT_EQ(Get(chaser, Builtin::path_index), -1);
}

}  // namespace bulletproof_chaser_test

// The door runner, the posed enemy and the door-struck target through the
// real update phases: the run to the door at 29 and 29.5 pixels, the
// player's first approach and the lasting sight of it, the got-up runner at
// 63 and 64 pixels and against a wall, the posed enemy's single animation,
// the knock-down by a door, and a room without a player character.
#include <gtest/gtest.h>

#include "Software/Code/characters/enemies/DoorRunner.h"
#include "tests/Software/Code/characters/enemies/OwnStepFiguresWorld.h"

namespace {

using namespace enemies_test;

// Runners placed at the door's own y have a level run, so their expected direction is exactly 0.
constexpr double kDoorX = 512;
constexpr double kDoorY = 69;

class DoorRunner : public OwnStepFiguresWorld {
protected:
    // The room is opened here without any actors, so each test decides for itself whether there is
    // a door or a player. The last test depends on having no player at all.
    void SetUp() override
    {
        OwnStepFiguresWorld::SetUp();
        OpenRoom(48, 30);
    }
    GMLInstance* Runner(double x, double y) { return Put(ObjectId::objDoorRunner, x, y); }
    GMLInstance* Door() { return Put(ObjectId::objSwingDoorA, kDoorX, kDoorY); }
};

TEST_F(DoorRunner, ItRunsForTheDoorUntilWithin29Pixels)
{
    // The gap is measured to the door's own position, although the run aims 24 pixels to the right
    // of it. At exactly 29 pixels the runner already waits; 29.5 is the nearest tested gap at
    // which it still runs.
    struct Case {
        const char* name;
        double gap;  // from the door's own position, along x
        bool runs;
    } cases[] = {
        {"29.5 px: runs", 29.5, true},
        {"29 px: waits", 29, false},
        {"20 px: waits", 20, false},
        {"200 px: runs", 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(100, 400);  // far away: the runner has seen it before
        Door();
        GMLInstance* runner = Runner(kDoorX - c.gap, kDoorY);
        // The player stands far more than 96 pixels away and could not start the runner, so the
        // flag is set by hand.
        Set(runner, VariableId::player_seen, 1);
        Step();
        EXPECT_EQ(Get(runner, Builtin::sprite_index), c.runs ? 31 : 41);
        EXPECT_EQ(Get(runner, Builtin::speed), c.runs ? 2 : 0);
        EXPECT_DOUBLE_EQ(Get(runner, Builtin::image_speed), c.runs ? 0.25 : 0.2);
        // The heading is checked only for a running case; a waiting runner has speed 0 and its
        // direction is not part of this test.
        if (c.runs) {
            EXPECT_EQ(Get(runner, Builtin::direction), 0) << "toward 24 px right of the door";
            EXPECT_EQ(Get(runner, Builtin::image_angle), 0);
        }
        // The door is found in both outcomes, waiting or running. Taking the first door of the
        // list relies on there being just one, which is why the cleanup below removes the door
        // along with the runner and player.
        EXPECT_EQ(Get(runner, VariableId::touching_door), Get(All(ObjectId::objSwingDoorA)[0], Builtin::id));
        for (ObjectId kind : {ObjectId::objDoorRunner, ObjectId::objSwingDoorA, ObjectId::objPlayerParent}) Clear(kind);
        Flush();
    }
}

TEST_F(DoorRunner, ThePlayerWithin96PixelsStartsItForGood)
{
    Door();
    GMLInstance* runner = Runner(200, 200);
    GMLInstance* player = Player(296, 200);  // exactly 96: not yet
    // At exactly 96 pixels nothing starts, however many steps pass: the distance has to be below
    // the limit.
    Step(3);
    EXPECT_EQ(Get(runner, VariableId::player_seen), 0);
    EXPECT_EQ(Get(runner, Builtin::speed), 0);
    EXPECT_EQ(Get(runner, Builtin::x), 200);
    Place(player, 295.5, 200);
    // One step at 95.5 pixels is enough both to set the flag and to start the run.
    Step();
    EXPECT_EQ(Get(runner, VariableId::player_seen), 1);
    EXPECT_EQ(Get(runner, Builtin::speed), 2);
    // The player goes far away; the runner still heads for the door.
    Place(player, 40, 440);
    // The door is up and to the right, so of the 2 pixels per step about 1.86 go along x. Twenty
    // more steps bring x to roughly 237 or beyond, past the 230 asked for below.
    Step(20);
    EXPECT_EQ(Get(runner, VariableId::player_seen), 1);
    EXPECT_EQ(Get(runner, Builtin::speed), 2);
    EXPECT_GT(Get(runner, Builtin::x), 230);
}

TEST_F(DoorRunner, WithTheDoorGoneARunnerKeepsRunningAsItWas)
{
    GMLInstance* door = Door();
    Player(100, 400);
    GMLInstance* runner = Runner(200, 69);
    Set(runner, VariableId::player_seen, 1);
    // This first step gives the runner its speed, heading and sprite while the door is still at
    // its point. The later checks show that these values simply persist.
    Step();
    ASSERT_EQ(Get(runner, Builtin::speed), 2);
    // The door swings away from its point.
    Place(door, kDoorX, 200);
    Step(5);
    // With no door at the point the variable becomes -1, and the runner neither stops nor picks a
    // new heading.
    EXPECT_EQ(Get(runner, VariableId::touching_door), -1);
    EXPECT_EQ(Get(runner, Builtin::speed), 2);
    EXPECT_EQ(Get(runner, Builtin::direction), 0);
    EXPECT_EQ(Get(runner, Builtin::sprite_index), 31);
}

TEST_F(DoorRunner, AGotUpRunnerBacksOffWithin64PixelsAndTurnsBeyond)
{
    struct Case {
        const char* name;
        double gap;
        bool backsOff;
    } cases[] = {
        {"63 px: backs off", 63, true},
        {"64 px: stands and turns", 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(200, 200);
        GMLInstance* runner = Runner(200 + c.gap, 200);
        Set(runner, VariableId::got_up, 1);
        // The player is to the left, at 180 degrees. Starting from 90 makes the two behaviours
        // tell apart: backing off faces 180 at once, while standing turns only 10 degrees in the
        // step.
        Set(runner, Builtin::direction, 90);
        Step();
        // The distance is taken before the runner moves: in the first case it reads 63 although
        // the runner ends the step 64 pixels away.
        EXPECT_EQ(Get(runner, VariableId::target_distance), c.gap);
        if (c.backsOff) {
            EXPECT_EQ(Get(runner, Builtin::x), 200 + c.gap + 1) << "one pixel away from the player";
            // This is the direction from the player to the runner, opposite to the way the runner
            // faces.
            EXPECT_EQ(Get(runner, VariableId::knock_direction), 0);
            EXPECT_EQ(Get(runner, Builtin::direction), 180) << "faces the player";
            EXPECT_EQ(Get(runner, Builtin::sprite_index), 31);
            EXPECT_DOUBLE_EQ(Get(runner, Builtin::image_speed), 0.1);
        } else {
            EXPECT_EQ(Get(runner, Builtin::speed), 0);
            EXPECT_EQ(Get(runner, Builtin::image_speed), 0);
            EXPECT_EQ(Get(runner, Builtin::direction), 100) << "10 degrees toward the player";
            EXPECT_EQ(Get(runner, Builtin::x), 200 + c.gap);
        }
        Clear(ObjectId::objDoorRunner);
        Clear(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(DoorRunner, AGotUpRunnerAgainstAWallSlidesAlongTheOtherAxis)
{
    // The player down-left of the runner, a wall right of it.
    Player(200, 240);
    // The offsets of 48 and 40 pixels make a distance of about 62.5, just inside the 64 at which
    // it backs off. Away from the player means up and to the right, and the wall starting at x =
    // 256 blocks the rightward part.
    GMLInstance* runner = Runner(248, 200);
    Put(ObjectId::objWall, 256, 192);
    Set(runner, VariableId::got_up, 1);
    Step();
    EXPECT_EQ(Get(runner, Builtin::x), 248) << "the wall holds it on x";
    EXPECT_LT(Get(runner, Builtin::y), 200) << "it still backs off up the screen";
}

TEST_F(DoorRunner, ThePosedEnemyPlaysItsAnimationOnce)
{
    GMLInstance* posed = Put(ObjectId::objPosedEnemy, 200, 200);
    EXPECT_DOUBLE_EQ(Get(posed, Builtin::image_speed), 0.15);
    EXPECT_EQ(Get(posed, VariableId::health), 2);
    EXPECT_EQ(Get(posed, VariableId::home_x), 200);
    // Six frames at 0.15 a step: the animation ends in its 40th step.
    Set(posed, Builtin::sprite_index, 27);
    // After 39 steps the animation has advanced 5.85 frames and still runs; the next step reaches
    // 6.
    Step(39);
    EXPECT_DOUBLE_EQ(Get(posed, Builtin::image_speed), 0.15);
    Step();
    EXPECT_EQ(Get(posed, Builtin::image_speed), 0);
    const double frame = Get(posed, Builtin::image_index);
    // Thirty steps at the old speed would move the image by 4.5 frames, so a restart would show in
    // the frame compared below.
    Step(30);
    EXPECT_EQ(Get(posed, Builtin::image_speed), 0);
    EXPECT_EQ(Get(posed, Builtin::image_index), frame) << "never restarted";
}

TEST_F(DoorRunner, ADoorKnocksTheTargetDownIntoTheBodyVariant)
{
    GMLInstance* target = Put(ObjectId::objDoorKnockTarget, 300, 200);
    EXPECT_DOUBLE_EQ(Get(target, Builtin::image_speed), 0.15);
    Place(target, 310, 210);  // it keeps the home point of its creation
    GMLInstance* door = Put(ObjectId::objSwingDoorB, 310, 210);
    // The hit is called directly, without waiting for a collision. The target was moved first so
    // that its current point (310, 210) and its home point (300, 200) differ: the body must take
    // its position from the one and its home from the other.
    door_knock_target_door_hit(target, door);
    EXPECT_FALSE(Alive(target));
    const std::vector<GMLInstance*> bodies = All(ObjectId::objEnemyDownedVariant);
    ASSERT_EQ(bodies.size(), 1u);
    GMLInstance* body = bodies[0];
    // The target is already destroyed, but no Step or Flush has come since the hit, so its
    // variables are still read here to find the body it made.
    EXPECT_EQ(Get(target, VariableId::spawned), Get(body, Builtin::id));
    EXPECT_EQ(Get(body, Builtin::speed), 3);
    EXPECT_GE(Get(body, Builtin::direction), 80);
    EXPECT_LT(Get(body, Builtin::direction), 100);
    // The angle is compared without wrapping: a direction of 85 must give -95, not 265.
    EXPECT_DOUBLE_EQ(Get(body, Builtin::image_angle), Get(body, Builtin::direction) - 180);
    EXPECT_EQ(Get(body, VariableId::home_x), 300);
    EXPECT_EQ(Get(body, VariableId::home_y), 200);
    EXPECT_EQ(Get(body, Builtin::x), 310);
    EXPECT_EQ(Get(body, Builtin::y), 210);
}

TEST_F(DoorRunner, WithoutAPlayerCharacterOnlyARunnerThatSawThePlayerMoves)
{
    Door();
    // A missing player must not be taken for one at distance 0, which would lie within 96 pixels
    // and start this runner.
    GMLInstance* waiting = Runner(200, 69);
    GMLInstance* seen = Runner(200, 120);
    Set(seen, VariableId::player_seen, 1);
    GMLInstance* gotUp = Runner(300, 300);
    // A got-up runner normally backs off from the player or turns toward it. With nobody to
    // measure against, it must keep both its place and its heading of 45.
    Set(gotUp, VariableId::got_up, 1);
    Set(gotUp, Builtin::direction, 45);
    Step(3);
    EXPECT_EQ(Get(waiting, Builtin::speed), 0);
    EXPECT_EQ(Get(waiting, VariableId::player_seen), 0);
    EXPECT_EQ(Get(seen, Builtin::speed), 2) << "it has seen the player: on for the door";
    EXPECT_EQ(Get(gotUp, Builtin::x), 300);
    EXPECT_EQ(Get(gotUp, Builtin::direction), 45);
}

}  // namespace

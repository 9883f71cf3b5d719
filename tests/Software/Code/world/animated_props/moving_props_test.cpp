// The props that react to characters and shots, through the real update
// phases: the wandering critter's flight strictly inside 48 px; the proximity
// door shut at exactly 64 px and by an out-of-reach enemy nearest its
// origin, its frames on the half-frame grid; the startled flyer off on any
// shot anywhere; the ring's slowing to exactly 0; the pusher never set off
// while solid; and each of them without a player character, where nothing
// is read from a missing instance.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/world/animated_props/LeafRingAndRows.h"
#include "Software/Code/world/animated_props/TouchPusher.h"
#include "tests/Software/Code/world/animated_props/AnimatedPropsRoomTest.h"

namespace {

using namespace animated_props_test;

// Places props with Put, moves the room on with Step, and reads the outcome back with Get or Slot.
// Where one handler pass has to be seen by itself, as for the ring and the end of a push, the
// handler is called directly, so no other phase can change the values between calls. Limits are
// tested from both sides, and partners are removed or moved away in mid-test to show what a prop
// does next.
class MovingProps : public AnimatedPropsRoomTest {};

TEST_F(MovingProps, TheCritterFleesStrictlyInside48PixelsOfThePlayer)
{
    struct Case {
        double away;
        bool flees;
    };
    // Both stand at y 30, so the offset in x is the whole distance. The two cases bracket the
    // limit: 48.0 must not start a flight and 47.9 must.
    for (const Case c : {Case{48.0, false}, Case{47.9, true}}) {
        GMLInstance* critter = Put(ObjectId::objWanderingCritter, 220, 30);
        GMLInstance* player = Put(ObjectId::objPlayerParent, 220 + c.away, 30);
        Step();
        // Comparing the two booleans checks both ways at once: a flight at 48.0 fails just as a
        // missing one at 47.9 does.
        EXPECT_EQ(Slot(critter, gml::kVarVSpeed) == -1.5, c.flees) << c.away << " px";
        if (c.flees) {
            // At 1.5 px a step, 40 steps make 60 px, well beyond the 22 px from y 30 to the limit
            // of 8.
            Step(40);
            EXPECT_LT(Get(critter, Builtin::y), 8) << "it keeps going up past the top edge";
            EXPECT_DOUBLE_EQ(Get(critter, Builtin::image_angle), 90);
        }
        // Both go before the next case, so the second critter is not measured against the first
        // player.
        gml::instance_destroy(critter);
        gml::instance_destroy(player);
        Step();
    }
}

TEST_F(MovingProps, WithoutAPlayerCharacterTheCrittersDoorsAndRingCarryOn)
{
    GMLInstance* critter = Put(ObjectId::objWanderingCritter, 220, 30);
    GMLInstance* fleeing = Put(ObjectId::objFleeingCritter, 300, 200);
    GMLInstance* door = Put(ObjectId::objProximityDoor, 100, 100);
    GMLInstance* ring = Put(ObjectId::objSpinningRing, 400, 300);
    script::set(ring, VariableId::spin_speed, 1.0);
    // The ring loses 0.02 a step, so a spin of 1.0 needs about 50 steps. The rest of the 400 gives
    // the critters and the door time to go wrong.
    Step(400);
    EXPECT_LT(Get(critter, Builtin::speed), 1) << "no flight";
    EXPECT_LT(Get(fleeing, Builtin::speed), 2) << "no take-off";
    EXPECT_EQ(Get(door, Builtin::image_index), 0) << "nobody opens it";
    EXPECT_EQ(Get(ring, VariableId::spin_speed), 0) << "it slowed down to rest";
}

TEST_F(MovingProps, TheDoorOpensStrictlyInsideItsReachOnTheHalfFrameGrid)
{
    GMLInstance* door = Put(ObjectId::objProximityDoor, 100, 100);
    // The reach point lies 32 px right of the door's origin, at x 132, so x 196 is exactly on the
    // limit.
    GMLInstance* player = Put(ObjectId::objPlayerParent, 132 + 64, 100);  // exactly 64 px from the reach point
    Step(5);
    EXPECT_EQ(Get(door, Builtin::image_index), 0);
    script::set(player, Builtin::x, 132 + 63.9);
    // Half a frame a step gives 0.5 at step 1 and 9.0 at step 18. Steps 19 to 30 check that the
    // door stays at 9.
    for (int32_t step = 1; step <= 30; ++step) {
        Step();
        const double frame = Get(door, Builtin::image_index);
        // Halves are exact in binary, so plain equality works here: a doubled frame is whole only
        // on the grid.
        EXPECT_EQ(frame * 2, std::floor(frame * 2)) << "step " << step;
        EXPECT_EQ(frame, std::min(step * 0.5, 9.0)) << "step " << step;
    }
    script::set(player, Builtin::x, 500);
    Step(18);
    EXPECT_EQ(Get(door, Builtin::image_index), 0) << "closed again in as many steps";
    Step(3);
    EXPECT_EQ(Get(door, Builtin::image_index), 0) << "never below 0";
}

TEST_F(MovingProps, AnEnemyNearestTheOriginButOutOfReachKeepsTheDoorShut)
{
    GMLInstance* door = Put(ObjectId::objProximityDoor, 100, 100);
    // The player is in the room but far out of reach, so the result rests on the two enemies.
    GMLInstance* player = Put(ObjectId::objPlayerParent, 600, 400);
    Put(ObjectId::objEnemyParent, 40, 100);   // 60 px from the origin, 92 px from the reach point
    Put(ObjectId::objEnemyParent, 190, 100);  // 90 px from the origin, 58 px from the reach point
    Step(10);
    // The door picks by distance from its origin and then measures that one from the reach point:
    // 60 beats 90, and 92 is over 64. Picking by the reach point would find the enemy at 58 px and
    // open the door.
    EXPECT_EQ(Get(door, Builtin::image_index), 0);
    EXPECT_EQ(Get(door, VariableId::someone_near), 0);
    (void)player;
}

TEST_F(MovingProps, EveryIdleFlyerTakesOffOnAnyShotAnywhere)
{
    GMLInstance* near = Put(ObjectId::objStartledFlyer, 100, 100);
    GMLInstance* far = Put(ObjectId::objStartledFlyer, 400, 250);
    for (GMLInstance* flyer : {near, far}) script::set(flyer, Builtin::sprite_index, ToIndex(SpriteId::sprite_3018));
    Step(3);
    EXPECT_EQ(Get(near, Builtin::speed), 0) << "no shot: idle";
    GMLInstance* shot = Put(ObjectId::objEnemyBullet, 5000, 5000);  // far outside the room
    Step();
    for (GMLInstance* flyer : {near, far}) {
        EXPECT_EQ(Get(flyer, Builtin::sprite_index), ToIndex(SpriteId::sprite_3020));
        EXPECT_GT(Get(flyer, Builtin::speed), 1.5) << "off and pulled along by its gravity";
        // fmod keeps the sign of its first operand, so 720 is added to keep it positive. Headings
        // just either side of the facing angle come out near 0 or near 360, hence the check at
        // both ends.
        const double off = std::fmod(Get(flyer, Builtin::direction) - Get(flyer, Builtin::image_angle) + 720, 360);
        EXPECT_TRUE(off < 1 || off > 359) << "heading the way it faced";
    }
    // With the shot gone, the next 60 steps show that the flight needs no shot to go on.
    gml::instance_destroy(shot);
    Step(60);
    EXPECT_LE(Get(far, Builtin::speed), 4.5 + 0.1 + 1e-9) << "held at 4.5 in the step, before its gravity";
    EXPECT_EQ(Get(far, Builtin::sprite_index), ToIndex(SpriteId::sprite_3020)) << "flying never returns to idle";
}

TEST_F(MovingProps, TheRingSlowsThrough003And001ToMinus001ThenRests)
{
    GMLInstance* ring = Put(ObjectId::objSpinningRing, 300, 300);
    // Each step takes 0.02 off towards 0. From 0.05 the ring overshoots once, 0.01 to -0.01, and
    // in both lists -0.01 is followed by 0 and not by 0.01.
    for (const auto& [start, expected] : {std::pair{0.05, std::vector<double>{0.03, 0.01, -0.01, 0, 0}},
                                          std::pair{-0.05, std::vector<double>{-0.03, -0.01, 0, 0}}}) {
        script::set(ring, VariableId::spin_speed, start);
        for (double value : expected) {
            spinning_ring_step(ring, ring);
            // Repeated steps of 0.02 leave rounding errors, so the values on the way are compared
            // loosely. The rest value below must be exactly 0.
            EXPECT_NEAR(Get(ring, VariableId::spin_speed), value, 1e-12) << "from " << start;
        }
        EXPECT_EQ(Get(ring, VariableId::spin_speed), 0.0) << "exactly 0 at rest";
    }
}

TEST_F(MovingProps, ASolidPusherIsNeverSetOffAndAnEndedOneShovesNobody)
{
    GMLInstance* pusher = Put(ObjectId::objTouchPusher, 200, 200, 1);
    // The player stands on the pusher's own position, so lack of contact cannot explain why
    // nothing starts.
    GMLInstance* player = Put(ObjectId::objPlayerParent, 200, 200);
    Step(20);
    EXPECT_EQ(Get(pusher, Builtin::image_speed), 0) << "a solid pusher ignores every touch";
    EXPECT_EQ(Get(player, Builtin::x), 200);
    script::set(pusher, Builtin::solid, 0);
    // The contact names the player and the step after it does the shoving, so the order of these
    // two calls matters.
    touch_pusher_player_contact(pusher, player);
    touch_pusher_step(pusher, pusher);
    EXPECT_EQ(Get(player, Builtin::x), 203) << "shoved 3 px the way it faces (angle 0)";
    touch_pusher_animation_end(pusher, pusher);
    // The speed is put back by hand, so a stopped animation cannot be the reason why the second
    // step leaves the player at 203.
    script::set(pusher, Builtin::image_speed, 0.15);
    touch_pusher_step(pusher, pusher);
    EXPECT_EQ(Get(player, Builtin::x), 203) << "after the end it names nobody";
}

}  // namespace

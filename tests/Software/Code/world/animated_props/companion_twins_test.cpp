// The companion twins through the real update phases, one row each where
// they differ: waiting without control (twin A sliding much farther), the
// switch to the walking sprite once following is allowed, the pull of 0.5
// a step capped at 3 after the push, the stop within 40 pixels (10 when
// the scene-start controller asks to keep close), ten steps out of sight
// before a grid path, the push apart, the room end's shift and the
// player's persistence; and nothing at all without the playable character
// 1347 or without a player.
#include <gtest/gtest.h>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/animated_props/CompanionTwins.h"
#include "tests/Software/Code/world/animated_props/AnimatedPropsRoomTest.h"

namespace {

using namespace animated_props_test;

// One twin's expected values. The sprite indices are kept as doubles so that they can be set on an
// instance and compared with what is read back without a cast.
struct TwinRow {
    const char* what;
    ObjectId twin;
    double waiting, walking, idleFriction;
};

// The order matters: tests that need a single twin take row 0 for the twin_a handlers and row 1
// for the twin_b ones.
constexpr TwinRow kTwins[] = {
    {"twin A", ObjectId::objTwinColliderA, ToIndex(SpriteId::sprite_2806), ToIndex(SpriteId::sprite_1453), 0.15},
    {"twin B", ObjectId::objTwinColliderB, ToIndex(SpriteId::sprite_2807), ToIndex(SpriteId::sprite_2710), 0.5},
};

class CompanionTwins : public AnimatedPropsRoomTest {
protected:
    // The waiting sprite is set after the instance is made, so a test that expects the walking one
    // knows that a step put it there.
    static GMLInstance* PutTwin(const TwinRow& row, double x, double y)
    {
        GMLInstance* twin = Put(row.twin, x, y);
        script::set(twin, Builtin::sprite_index, row.waiting);
        return twin;
    }
    // A control of 1 allows following and 0 withholds it. The image speed of 0 keeps the player's
    // own animation still.
    static GMLInstance* PutPlayer(double x, double y, double control)
    {
        GMLInstance* player = Put(ObjectId::objPlayableCharacter1347, x, y);
        script::set(player, VariableId::has_control, control);
        script::set(player, Builtin::image_speed, 0.0);
        return player;
    }
    static double Friction(GMLInstance* i) { return Slot(i, gml::kVarFriction); }
    // The rows of a loop share one room, so each pass ends here; a player or controller left over
    // would decide the next row's result. The closing step runs the room once with them destroyed.
    static void ClearAll()
    {
        for (ObjectId kind : {ObjectId::objTwinColliderA, ObjectId::objTwinColliderB, ObjectId::objPlayerParent,
                              ObjectId::objRoomStartController})
            for (GMLInstance* i : All(kind)) gml::instance_destroy(i);
        Step();
    }
};

// The twin is given a speed of 2 so that it is already sliding. A friction of 0.5 uses that up in
// 4 steps, one of 0.15 only in 14, which is why twin A slides farther.
TEST_F(CompanionTwins, WithoutControlTheyWaitWithTheirOwnFriction)
{
    for (const TwinRow& row : kTwins) {
        SCOPED_TRACE(row.what);
        GMLInstance* twin = PutTwin(row, 100, 100);
        PutPlayer(300, 100, 0);
        script::set(twin, Builtin::speed, 2.0);
        Step();
        EXPECT_EQ(Friction(twin), row.idleFriction);
        EXPECT_EQ(Get(twin, Builtin::sprite_index), row.waiting);
        ClearAll();
    }
}

// The player stands 150 pixels to the right: within sight and outside the stopping distance, so
// the pull starts on the first step and points along direction 0.
TEST_F(CompanionTwins, InSightTheyPullTowardThePlayerCappedAtThree)
{
    for (const TwinRow& row : kTwins) {
        SCOPED_TRACE(row.what);
        GMLInstance* twin = PutTwin(row, 100, 100);
        PutPlayer(250, 100, 1);
        Step();
        EXPECT_EQ(Get(twin, Builtin::sprite_index), row.walking) << "the walking sprite once";
        EXPECT_EQ(Get(twin, Builtin::solid), 0.0);
        EXPECT_EQ(Friction(twin), 0.0);
        EXPECT_DOUBLE_EQ(Get(twin, Builtin::speed), 0.5);
        EXPECT_DOUBLE_EQ(Get(twin, Builtin::direction), 0.0);
        // Nine steps at 0.5 would make 4.5, so the cap of 3 has been at work since the sixth. The
        // twin has covered at most 19.5 pixels by then and is still far from stopping.
        Step(8);
        EXPECT_DOUBLE_EQ(Get(twin, Builtin::speed), 3.0) << "capped after the push";
        ClearAll();
    }
}

// Both limits count as arrived: at exactly 40 or 10 there is no pull, one pixel farther there is.
// The last two rows have no control, so keeping close also stands in for it.
TEST_F(CompanionTwins, TheyStopWithin40PixelsOr10WhenKeepingClose)
{
    struct Case {
        const char* what;
        double away, control, keepClose;
        bool pulls;
    } cases[] = {
        {"exactly 40 away", 40, 1, 0, false},
        {"41 away", 41, 1, 0, true},
        {"keeping close, 11 away, no control yet", 11, 0, 1, true},
        {"keeping close, exactly 10 away", 10, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* twin = PutTwin(kTwins[0], 100, 100);
        PutPlayer(100 + c.away, 100, c.control);
        GMLInstance* gate = Put(ObjectId::objRoomStartController, 10, 10);
        script::set(gate, VariableId::keep_close, c.keepClose);
        // The handler is called directly instead of through a whole step, so the speed and
        // friction read below are just what it wrote.
        twin_a_step(twin, twin);
        EXPECT_EQ(Get(twin, VariableId::follow_close), c.keepClose);
        // A twin that has arrived brakes with 0.5 even though it is twin A, whose friction while
        // waiting is 0.15.
        EXPECT_EQ(Friction(twin), c.pulls ? 0.0 : 0.5);
        EXPECT_EQ(Get(twin, Builtin::speed), c.pulls ? 0.5 : 0.0);
        ClearAll();
    }
}

TEST_F(CompanionTwins, OutOfSightTheyWaitTenStepsBeforeAPath)
{
    GMLInstance* twin = PutTwin(kTwins[1], 40, 40);
    PutPlayer(40 + 300, 40, 1);  // beyond 260 pixels: out of sight
    // The delay counts down from 10: the first call leaves 9 and the tenth leaves 0.
    for (int step = 1; step <= 10; ++step) {
        twin_b_step(twin, twin);
        EXPECT_EQ(Get(twin, VariableId::repath_delay), 10.0 - step);
    }
    EXPECT_EQ(Get(twin, Builtin::speed), 0.0) << "no pull while out of sight";
    // The eleventh call finds the delay used up; it must neither fall below 0 nor start again at
    // 10.
    twin_b_step(twin, twin);
    EXPECT_EQ(Get(twin, VariableId::repath_delay), 0.0) << "never set back";
}

TEST_F(CompanionTwins, WithoutThePlayableCharacterOrAPlayerTheyDoNothing)
{
    for (const TwinRow& row : kTwins) {
        SCOPED_TRACE(row.what);
        GMLInstance* twin = PutTwin(row, 100, 100);
        GMLInstance* other = Put(ObjectId::objPlayerWalker, 300, 100);
        script::set(other, VariableId::has_control, 1.0);
        // 0.7 is none of the frictions the steps are seen to write (0, 0.15 and 0.5), so finding
        // it unchanged shows that the step wrote nothing.
        qwv2::props::set_friction(twin, 0.7);
        Step(3);
        EXPECT_EQ(Friction(twin), 0.7) << "no 1347: the step ends at once";
        EXPECT_EQ(Get(twin, Builtin::sprite_index), row.waiting);
        ClearAll();
    }
    // From here the room holds no player at all: the room end has no persistence to take over, and
    // a push with a null partner must leave the speed at 0.
    GMLInstance* twin = PutTwin(kTwins[0], 100, 100);
    twin_room_end(twin, twin);
    EXPECT_EQ(Slot(twin, gml::kVarPersistent), 0.0);
    twin_push_apart(twin, nullptr);
    EXPECT_EQ(Get(twin, Builtin::speed), 0.0);
}

TEST_F(CompanionTwins, TheyPushApartAndGoOnWithThePlayerShiftedByTheRoom)
{
    GMLInstance* a = PutTwin(kTwins[0], 100, 100);
    GMLInstance* b = PutTwin(kTwins[1], 110, 100);
    // The other twin is 10 pixels to the right, so the push of 0.25 points left, at 180.
    twin_push_apart(a, b);
    EXPECT_DOUBLE_EQ(Get(a, Builtin::speed), 0.25);
    EXPECT_DOUBLE_EQ(Get(a, Builtin::direction), 180.0) << "away from the other";
    GMLInstance* player = PutPlayer(300, 100, 1);
    // An earlier test shows the twin at 0 when there is no player, so a 1 after the room end can
    // be told apart as the player's.
    qwv2::props::set_persistent(player, 1.0);
    script::set(a, VariableId::room_shift_x, 64.0);
    script::set(a, VariableId::room_shift_y, -32.0);
    struct Case {
        double pausing, x, y;
    };
    // The paused case has to come first, because the position is not put back between the two: it
    // stays at 100, 100, and then the shift gives 100 + 64 = 164 and 100 - 32 = 68.
    for (const Case c : {Case{1, 100, 100}, Case{0, 164, 68}}) {
        SCOPED_TRACE(c.pausing);
        script::set_global(qwv2::catalogue::GlobalSlot::pause_in_progress, c.pausing);
        twin_room_end(a, a);
        EXPECT_EQ(Get(a, Builtin::x), c.x);
        EXPECT_EQ(Get(a, Builtin::y), c.y);
        EXPECT_EQ(Slot(a, gml::kVarPersistent), 1.0) << "the player's persistence either way";
    }
    script::set_global(qwv2::catalogue::GlobalSlot::pause_in_progress, 0.0);
}

TEST_F(CompanionTwins, TheWalkingTwinIsDrawnAsLegsUnderTheBodyWithShadows)
{
    GMLInstance* twin = PutTwin(kTwins[0], 100, 100);
    script::set(twin, Builtin::sprite_index, kTwins[0].walking);
    script::set(twin, Builtin::direction, 30.0);
    // The angle differs from the direction of 30, so each angle checked below tells which of the
    // two the draw used.
    script::set(twin, Builtin::image_angle, 77.0);
    qwv2::props::DrawRecording recording;
    twin_a_draw(twin, twin);
    // The order is the layering: two shadows first, the legs' one pixel to the right and in colour
    // 0, then the legs, then the body on top.
    ASSERT_EQ(recording.Draws().size(), 4u);
    const auto& d = recording.Draws();
    EXPECT_EQ(d[0].sprite.sprite, ToIndex(SpriteId::sprite_76));
    EXPECT_EQ(d[0].sprite.x, 101.0);
    EXPECT_EQ(d[0].sprite.colour, 0.0);
    EXPECT_EQ(d[1].sprite.sprite, kTwins[0].walking);
    EXPECT_EQ(d[2].sprite.angle, 30.0) << "the legs turn with the motion";
    EXPECT_EQ(d[3].sprite.angle, 30.0) << "the body with the direction taken this draw";
    EXPECT_EQ(Get(twin, VariableId::aim_direction), 30.0);
    // Without this the single draw of the waiting pose would be counted on top of the four before
    // it.
    recording.Clear();
    script::set(twin, Builtin::sprite_index, kTwins[0].waiting);
    twin_a_draw(twin, twin);
    ASSERT_EQ(recording.Draws().size(), 1u);
    EXPECT_EQ(recording.Draws()[0].sprite.angle, 77.0) << "the waiting pose at its own angle";
}

}  // namespace

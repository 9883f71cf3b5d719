// The small prop handlers many decor objects share, and the five single
// props that set up their own look: speeds, frames below their bounds
// (whole or fractional), angles below a full turn, the order of the random
// draws, and sprites of no, one and nine frames.
#include <gtest/gtest.h>

#include <set>

#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/world/static_props/SingleObjectPropCreates.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace shared_prop_handlers_test {

using namespace props_test;
using qwv2::catalogue::RoomId;

// Only the start is replaced here; the rest of the fixture, with the change of rooms used further
// down, comes from PropsRoomTest.
class SharedPropHandlers : public PropsRoomTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::static_props_shared_users_registrations()})); }
};

// What a handler leaves: the speed, and the frame's bound in frames of the
// sprite (kFrameCount) or a fixed number; whether the frame is whole; whether
// it turns the prop.
constexpr double kFrameCount = -1;
// A bound of 0 also arises for a sprite without frames, so the test must compare frameBound itself
// with kKept, never the bound worked out from it.
constexpr double kKept = 0;
// Bounds are exclusive, so a whole frame with bound 7 is one of 0 to 6. A fixed bound holds
// whatever sprite the prop has and may lie beyond its last frame.
struct HandlerCase {
    const char* name;
    gml::EventHandler handler;
    double speed;
    double frameBound;
    bool whole;
    bool turns;
};
const HandlerCase kHandlers[] = {
    {"stop", prop_stop_animation, 0, kKept, false, false},
    {"slow", prop_slow_animation, 0.1, kKept, false, false},
    {"slow random start", prop_slow_animation_random_start, 0.1, 100, false, false},
    {"random frame", prop_freeze_random_frame, 0, kFrameCount, true, false},
    {"random frame and angle", prop_freeze_random_frame_and_angle, 0, kFrameCount, true, true},
    {"random phase and angle", prop_freeze_random_phase_and_angle, 0, kFrameCount, false, true},
    {"phase below 5", prop_freeze_phase_below_5, 0, 5, false, false},
    {"phase below 4", prop_freeze_phase_below_4, 0, 4, false, false},
    {"frame below 4", prop_freeze_frame_below_4, 0, 4, true, false},
    {"frame below 3, turned", prop_freeze_frame_below_3_and_angle, 0, 3, true, true},
    {"frame below 5, turned", prop_freeze_frame_below_5_and_angle, 0, 5, true, true},
    {"frame below 7, turned", prop_freeze_frame_below_7_and_angle, 0, 7, true, true},
    {"object 735", object_735_create, 0.1, 7, true, false},
    {"object 1717", object_1717_create, 0.14, 100, false, false},
};

// Runs 14 handlers on 3 sprites 200 times each, 8400 calls in all, because a random bound can only
// be checked over many draws.
TEST_F(SharedPropHandlers, EachHandlerLeavesItsSpeedFrameAndAngle)
{
    struct Sprite {
        const char* name;
        double sprite;
        double frames;
    };
    const Sprite sprites[] = {{"nine frames", kPuffSprite, 9}, {"one frame", kOneFrame, 1}, {"no sprite", -1, 0}};
    // One prop serves every handler, since they are called directly and not through the events of
    // its object.
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    for (const HandlerCase& c : kHandlers) {
        for (const Sprite& s : sprites) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << s.name);
            // With kFrameCount the bound follows the sprite: 9, 1 or 0. Any other bound is used as
            // it stands.
            const double bound = c.frameBound == kFrameCount ? s.frames : c.frameBound;
            bool fraction = false;
            for (int i = 0; i < 200; ++i) {
                // All four values are put back before each call, because a handler changes them.
                // No handler sets a speed of -3, so one that forgot to write the speed would be
                // caught.
                script::set(prop, Builtin::sprite_index, s.sprite);
                script::set(prop, Builtin::image_speed, -3);
                script::set(prop, Builtin::image_index, 0.5);
                script::set(prop, Builtin::image_angle, 45);
                c.handler(prop, prop);
                EXPECT_EQ(Get(prop, Builtin::image_speed), c.speed);
                const double frame = Get(prop, Builtin::image_index);
                // This must come before the test for a bound of 0: a kept frame also has bound 0,
                // but has to stay at 0.5.
                if (c.frameBound == kKept) {
                    EXPECT_EQ(frame, 0.5);
                } else if (bound == 0) {
                    ASSERT_EQ(frame, 0) << "random(0) is 0";
                } else {
                    // Fatal checks stop at the first bad draw instead of repeating the same
                    // failure up to 200 times.
                    ASSERT_GE(frame, 0);
                    ASSERT_LT(frame, bound);
                    if (c.whole) {
                        ASSERT_EQ(frame, gml::floor_real(frame));
                    }
                    // A single phase could happen to be whole, so it is enough that one of the 200
                    // draws has a fraction.
                    fraction = fraction || frame != gml::floor_real(frame);
                }
                const double angle = Get(prop, Builtin::image_angle);
                if (c.turns) {
                    ASSERT_GE(angle, 0);
                    ASSERT_LT(angle, 360) << "never a full turn";
                } else {
                    EXPECT_EQ(angle, 45);
                }
            }
            // Without a sprite the draw is random(0), which has no fraction to find. One frame
            // still qualifies: its phases lie between 0 and 1.
            if (!c.whole && c.frameBound != kKept && bound > 0) {
                EXPECT_TRUE(fraction) << "a phase stays fractional";
            }
        }
    }
}

// Both values come from one random sequence, so swapping the two draws would give other results
// from the same seed and shift every later draw. The expected values are drawn first, then the
// seed is set again and the handler must reproduce them.
TEST_F(SharedPropHandlers, RandomDrawsAreTakenInTheHandlersOrder)
{
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    script::set(prop, Builtin::sprite_index, kPuffSprite);
    // Angle first, then the frame.
    platform::CSrand(7);
    const double angleFirst = gml::random_real(360);
    // The 9 is the frame count of kPuffSprite, which this handler takes its bound from.
    const double frameSecond = gml::floor_real(gml::random_real(9));
    platform::CSrand(7);
    prop_freeze_random_frame_and_angle(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::image_angle), angleFirst);
    EXPECT_EQ(Get(prop, Builtin::image_index), frameSecond);
    // Frame first, then the angle.
    platform::CSrand(7);
    // This handler keeps the fraction, so the expected phase is not floored.
    const double phaseFirst = gml::random_real(9);
    const double angleSecond = gml::random_real(360);
    platform::CSrand(7);
    prop_freeze_random_phase_and_angle(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::image_index), phaseFirst);
    EXPECT_EQ(Get(prop, Builtin::image_angle), angleSecond);
    platform::CSrand(7);
    // The bound here is a fixed 5, not the nine frames of the sprite, and the frame is again drawn
    // before the angle.
    const double frame = gml::floor_real(gml::random_real(5));
    const double angle = gml::random_real(360);
    platform::CSrand(7);
    prop_freeze_frame_below_5_and_angle(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::image_index), frame);
    EXPECT_EQ(Get(prop, Builtin::image_angle), angle);
}

// The handler may start the frame anywhere below 100 on a sprite of nine. A start of 57.3 moves on
// by 0.1 to 57.4, and taking off six rounds of nine leaves 3.4.
TEST_F(SharedPropHandlers, TheRandomStartWrapsIntoTheSpriteOnItsFirstStep)
{
    GMLInstance* prop = Put(ObjectId::object_2121, 10, 10);
    script::set(prop, Builtin::sprite_index, kPuffSprite);
    for (int i = 0; i < 30; ++i) {
        prop_slow_animation_random_start(prop, prop);
        Step();
        const double frame = Get(prop, Builtin::image_index);
        ASSERT_GE(frame, 0);
        ASSERT_LT(frame, 9);
    }
}

TEST_F(SharedPropHandlers, Object312PicksASpriteAndStandsStillOnlyInRoom84)
{
    const std::set<double> choices = {ToIndex(SpriteId::sprite_502), ToIndex(SpriteId::sprite_504),
                                      ToIndex(SpriteId::sprite_505)};
    for (const bool room84 : {false, true}) {
        SCOPED_TRACE(room84 ? "room 84" : "room 2");
        // The room is entered before any prop is made, because the create decides by the current
        // room whether the prop animates.
        EnterRoom(room84 ? ToIndex(RoomId::room_84) : 2);
        std::set<double> picked;
        // If the three sprites are equally likely, the chance that 120 props miss one of them is
        // about 3 * (2/3)^120, far too small to make the test fail by luck.
        for (int i = 0; i < 120; ++i) {
            GMLInstance* prop = Put(ObjectId::object_312, 10, 10);
            const double sprite = Get(prop, Builtin::sprite_index);
            EXPECT_EQ(choices.count(sprite), 1u) << sprite;
            picked.insert(sprite);
            const double speed = Get(prop, Builtin::image_speed);
            const double frame = Get(prop, Builtin::image_index);
            // Room 84 fixes only the speed and the frame; the sprite is still chosen at random
            // there.
            if (room84) {
                EXPECT_EQ(speed, 0);
                EXPECT_EQ(frame, 0);
            } else {
                EXPECT_GE(speed, 0.15);
                EXPECT_LT(speed, 0.2);
                EXPECT_GE(frame, 0);
                EXPECT_LT(frame, 4);
            }
            gml::instance_destroy(prop);
        }
        EXPECT_EQ(picked, choices) << "each of the three is chosen";
    }
}

TEST_F(SharedPropHandlers, Object92IsTintedSeventyPercentLightGrey)
{
    for (int i = 0; i < 5; ++i) {
        GMLInstance* prop = Put(ObjectId::object_92, 10, 10);
        // The blend holds red in the lowest byte, then green, then blue, hence the shifts by 8 and
        // 16 below. The tolerance of 1 covers the rounding of each channel to a whole number.
        const auto blend = static_cast<int32_t>(Slot(prop, gml::kVarImageBlend));
        // Red 0.3 * 128 + 0.7 * 192 = 172.8; green and blue 0.7 * 192 = 134.4.
        EXPECT_NEAR(blend & 0xFF, 172.8, 1);
        EXPECT_NEAR((blend >> 8) & 0xFF, 134.4, 1);
        EXPECT_NEAR((blend >> 16) & 0xFF, 134.4, 1);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
        const double frame = Get(prop, Builtin::image_index);
        EXPECT_EQ(frame, gml::floor_real(frame));
        EXPECT_LT(frame, 7);
        EXPECT_LT(Get(prop, Builtin::image_angle), 360);
    }
    GMLInstance* loop = Put(ObjectId::object_2282, 10, 10);
    // An exact comparison works because both sides are the same double, 1 divided by 3.
    EXPECT_EQ(Get(loop, Builtin::image_speed), 1.0 / 3.0);
}

TEST_F(SharedPropHandlers, SharedCreatesRunFromTheEventTables)
{
    // One user per handler family, made through instance_create.
    GMLInstance* still = Put(ObjectId::objEditorEnemyMarker, 0, 0);
    EXPECT_EQ(Get(still, Builtin::image_speed), 0);
    GMLInstance* slow = Put(ObjectId::object_59, 0, 0);
    EXPECT_EQ(Get(slow, Builtin::image_speed), 0.1);
}

}  // namespace shared_prop_handlers_test

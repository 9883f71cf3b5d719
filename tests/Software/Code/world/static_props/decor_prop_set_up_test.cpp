// The still decor props' creates (frames kept or chosen; tilts from the
// placed angle), the title screen's drifting scenery, and the props that
// react: the bump once per contact, the sliding piece's wall hits.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/world/static_props/ChosenFrameProps.h"
#include "Software/Code/world/static_props/DriftingScenery.h"
#include "Software/Code/kit/handlers/ReactingProps.h"
#include "Software/Code/world/static_props/SelfDrawingDecorProps.h"
#include "Software/Code/world/static_props/SetUpLookProps.h"
#include "platform/CRand.h"
#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// SetUp passes this function's result to Start; the name and namespace must match the definition,
// or the test will not link.
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace decor_prop_set_up_test {

using namespace props_test;

class DecorPropSetUp : public PropsRoomTest {
protected:
    // A fatal assertion here makes gtest skip the test body, so no test runs in a room that failed
    // to start.
    void SetUp() override { ASSERT_TRUE(Start({qwv2::static_props_registrations()})); }
};

// Each row sets a frame and the angle 90, runs one create and checks the frame and the turn it
// leaves. In the rows that keep a placed frame, 0 counts as none placed, so the create chooses
// again.
TEST_F(DecorPropSetUp, CreatesKeepAPlacedFrameOrChooseOneAndTiltFromThePlacedAngle)
{
    struct Case {
        const char* name;
        gml::EventHandler create;
        double placedFrame;
        // The range is half open: 0 and 9 allow frames 0 to 8.
        double lowest, below;      // the frame's range; lowest == below: that frame exactly
        double tiltLow, tiltHigh;  // the angle's move from 90: [low, high) (high included where highIncluded)
        bool highIncluded;
    };
    const Case cases[] = {
        {"preset frame kept", preset_frame_prop_create, 3, 3, 3, 0, 0, true},
        {"preset frame 0 chosen again", preset_frame_prop_create, 0, 0, 9, 0, 0, true},
        {"tilted prop", tilted_frame_prop_create, 0, 0, 9, -10, 10, false},
        {"two-frame tilt keeps a placed frame", two_frame_tilt_create, 2, 2, 2, -2, 2, true},
        {"two-frame tilt on frame 0", two_frame_tilt_create, 0, 0, 2, -2, 2, true},
        {"frame kept before the create", kept_or_random_frame_below_4_create, 6, 6, 6, 0, 0, true},
        {"frame below 4 when none was set", kept_or_random_frame_below_4_create, 0, 0, 4, 0, 0, true},
    };
    // One prop serves every row, so its frame and angle are set anew before each create; otherwise
    // one pass's tilt would add to the next.
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    script::set(prop, Builtin::sprite_index, kPuffSprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choices are random, so one pass proves little. If a create drew evenly from ten
        // frames instead of nine, all 200 passes would miss the extra frame with a chance of about
        // 0.9 to the power 200, under one in a billion.
        for (int i = 0; i < 200; ++i) {
            script::set(prop, Builtin::image_index, c.placedFrame);
            script::set(prop, Builtin::image_angle, 90);
            c.create(prop, prop);
            const double frame = Get(prop, Builtin::image_index);
            // Catches a fractional frame such as 3.5, which the range check alone would let
            // through.
            EXPECT_EQ(frame, std::floor(frame));
            if (c.lowest == c.below) {
                EXPECT_EQ(frame, c.lowest);
            } else {
                EXPECT_GE(frame, c.lowest);
                EXPECT_LT(frame, c.below);
            }
            // The turn is measured from the 90 set above. A create that ignored the placed angle
            // and set 5 would give -85 and fail.
            const double turn = Get(prop, Builtin::image_angle) - 90;
            // Only the rows with an included high end get the rounding slack; the tilted prop is
            // held to exactly -10 up to but not including 10.
            EXPECT_GE(turn, c.tiltLow - (c.highIncluded ? 1e-9 : 0));
            if (c.highIncluded) {
                EXPECT_LE(turn, c.tiltHigh + 1e-9);
            } else {
                EXPECT_LT(turn, c.tiltHigh);
            }
            // The two-frame tilts lie above -2 and up to 2, so the low end is refused here. Rows
            // without a tilt are left out because their turn equals tiltLow, 0, and the strict
            // comparison would fail.
            if (c.highIncluded && c.tiltHigh > 0) {
                EXPECT_GT(turn, c.tiltLow) << "never the low end itself";
            }
        }
    }
}

// Sprite index -1 names no sprite, so there is no frame count to choose from or divide by. Each of
// the four creates must still leave a usable frame.
TEST_F(DecorPropSetUp, ASpriteOfNoFramesGivesFrameZeroAndNothingDivides)
{
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    script::set(prop, Builtin::sprite_index, -1);
    for (gml::EventHandler create : {tilted_frame_prop_create, preset_frame_prop_create, mostly_first_frame_create,
                                     prop_translucent_random_frame_create}) {
        // Frame 0 means none was placed, so a create that would keep a placed frame has to choose
        // one here.
        script::set(prop, Builtin::image_index, 0);
        create(prop, prop);
        // This also fails on a NaN left by a division by zero, since NaN equals nothing.
        EXPECT_EQ(Get(prop, Builtin::image_index), 0);
    }
}

// The same seed is set before the create in each room, and the next random number is compared
// afterwards. Rooms 130 and 257 force frame 0 but must use up as many draws as room 12.
TEST_F(DecorPropSetUp, TheFirstFrameInTheQuietRoomsAfterTheSameRandomDraw)
{
    double afterElsewhere = -1;
    // Room 12 has to come first: it fills afterElsewhere, against which the other two are
    // compared.
    for (int32_t room : {12, 130, 257}) {
        EnterRoom(room);
        GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
        script::set(prop, Builtin::image_index, 3);
        // Seeded after Put and right before the create, so that draws made while placing the prop
        // cannot shift the comparison.
        platform::CSrand(7);
        first_frame_in_quiet_rooms_create(prop, prop);
        // One draw more or fewer inside the create would make this a different number from the
        // sequence.
        const double after = gml::random_real(1);
        if (room == 12) {
            afterElsewhere = after;
        } else {
            EXPECT_EQ(Get(prop, Builtin::image_index), 0) << room;
        }
        EXPECT_EQ(after, afterElsewhere) << "the random sequence runs alike in room " << room;
    }
}

TEST_F(DecorPropSetUp, TheDriftingSceneryFollowsItsPlaceAndGoesPast64PixelsLeft)
{
    GMLInstance* scenery = Put(ObjectId::objDriftingScenery, 320, 100);
    EXPECT_LE(Get(scenery, Builtin::hspeed), -1);
    EXPECT_GT(Get(scenery, Builtin::hspeed), -1.5);
    const double middle = gml::value_number(&gml::room_width_global()) / 2;
    struct Case {
        double x, frame;
    };
    // The frame is 4 at the middle and moves by one for each 20 pixels, held between 0 and 8: 81
    // pixels right gives 4 + 4.05, cut to 8, and 10 pixels left gives 3.5, which is not rounded.
    // The -64 row must stay last, as the count below relies on that position.
    for (const Case& c : {Case{middle, 4}, Case{middle + 20, 5}, Case{middle + 81, 8}, Case{middle - 81, 0},
                          Case{middle - 10, 3.5}, Case{-64, 0}}) {
        script::set(scenery, Builtin::x, c.x);
        drifting_scenery_step(scenery, scenery);
        EXPECT_DOUBLE_EQ(Get(scenery, Builtin::image_index), c.frame) << c.x;
        EXPECT_DOUBLE_EQ(script::get(scenery, VariableId::scenery_frame), c.frame) << c.x;
    }
    // Destroying is queued, so the queue is flushed before counting; without that, scenery already
    // marked to go could still be counted.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Count(ObjectId::objDriftingScenery), 1u) << "at x = -64 exactly it stays";
    script::set(scenery, Builtin::x, -64.5);
    drifting_scenery_step(scenery, scenery);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Count(ObjectId::objDriftingScenery), 0u);
}

// The hit handler is called directly, so the piece and the wall need not touch. The second call
// shows that the loss is a factor and not a fixed amount: 10 becomes 2, then 0.4.
TEST_F(DecorPropSetUp, TheSlidingPieceKeepsAFifthOfItsSpeedAtEachWallAndMovesToDepth2)
{
    GMLInstance* piece = Put(ObjectId::objSlidingPiece, 100, 100);
    EXPECT_EQ(Slot(piece, gml::kVarFriction), 0.2);
    script::set(piece, Builtin::speed, 10);
    script::set(piece, Builtin::direction, 0);
    GMLInstance* wall = Put(ObjectId::objWall, 200, 200);
    sliding_piece_wall_hit(piece, wall);
    EXPECT_NEAR(Get(piece, Builtin::speed), 2, 1e-9);
    sliding_piece_wall_hit(piece, wall);
    EXPECT_NEAR(Get(piece, Builtin::speed), 0.4, 1e-9);
    EXPECT_EQ(Slot(piece, gml::kVarDepth), 2);
    // Had only the speed value been changed, the components would still add up to the old speed.
    EXPECT_NEAR(std::hypot(Get(piece, Builtin::hspeed), Slot(piece, gml::kVarVSpeed)), 0.4, 1e-9)
        << "the speed setter recomputes both components";
}

}  // namespace decor_prop_set_up_test

namespace decor_prop_set_up_test {

// The bumped prop swings once per contact: only while the player shows an
// attack sprite (kind above 0) and stands where the prop, moved 12 pixels
// back along the player's look, would touch it; again only after the
// player's sprite has been of kind 0.
TEST_F(DecorPropSetUp, TheBumpedPropSwingsOncePerContactAndAgainAfterAPlainSprite)
{
    constexpr double kAttackSprite = 193;  // kind 1
    constexpr double kPlainSprite = 192;   // kind 0
    GMLInstance* prop = Put(ObjectId::objBumpProp, 100, 100);
    // Still and not bumped, as its create leaves it.
    script::set(prop, Builtin::image_speed, 0);
    script::set(prop, VariableId::bumped, 0);
    // The player stands 12 pixels left of the prop. Looking right (0), the prop is tested 12
    // pixels back, at x 88, right on the player; looking left (180) it is tested at x 112, 24
    // pixels away.
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 88, 100);
    script::set(player, Builtin::sprite_index, kAttackSprite);
    const auto step = [prop] { bump_react_step(prop, prop); };
    const auto swinging = [prop] { return Get(prop, Builtin::image_speed) > 0; };

    script::set(player, VariableId::aim_direction, 180);
    step();
    EXPECT_FALSE(swinging()) << "a player looking away does not bump it";

    script::set(player, VariableId::aim_direction, 0);
    script::set(prop, Builtin::image_index, 4);
    step();
    EXPECT_TRUE(swinging());
    EXPECT_EQ(Get(prop, VariableId::bumped), 1);
    EXPECT_EQ(Get(prop, Builtin::image_angle), 0) << "turned away from the player";
    EXPECT_EQ(Get(prop, Builtin::image_index), 2) << "a swing past frame 2 starts again at frame 2";

    // Stopped by hand while bumped is still 1, so a swing wrongly started by the next five steps
    // would show as a speed above 0.
    script::set(prop, Builtin::image_speed, 0);  // its animation's end
    for (int i = 0; i < 5; ++i) step();
    EXPECT_FALSE(swinging()) << "staying in contact does not swing it again";

    script::set(player, Builtin::sprite_index, kPlainSprite);
    // This step is needed to clear bumped; going straight back to the attack sprite would count as
    // the same contact.
    step();
    EXPECT_EQ(Get(prop, VariableId::bumped), 0);
    EXPECT_FALSE(swinging()) << "a plain sprite does not bump it";

    script::set(player, Builtin::sprite_index, kAttackSprite);
    script::set(prop, Builtin::image_index, 1);
    step();
    EXPECT_TRUE(swinging()) << "after a plain sprite it swings again";
    EXPECT_EQ(Get(prop, Builtin::image_index), 1) << "a lower frame is kept";
}

}  // namespace decor_prop_set_up_test

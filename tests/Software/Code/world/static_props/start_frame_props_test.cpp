// The props that pick their start frame: set frames, whole or fractional
// random frames below their bounds, small tilts from the placed angle, and
// the prop raised to depth 1 only when placed on frame 4.
#include <gtest/gtest.h>

#include "Software/Code/world/static_props/StartFrameProps.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables static_props_decor_registrations();
}  // namespace qwv2

namespace start_frame_props_test {

using namespace props_test;

class StartFrameProps : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::static_props_decor_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

TEST_F(StartFrameProps, EachCreatePicksItsFrameAndTilt)
{
    struct Case {
        const char* name;
        gml::EventHandler create;
        double lowest, below;  // the frame's range; lowest == below: that frame exactly
        bool whole;
        double tilt;  // the most the angle moves either way
    };
    const Case cases[] = {
        {"tilted frame below 5", tilted_frame_below_5_create, 0, 5, true, 10},
        {"phase below 10", random_phase_10_create, 0, 10, false, 0},
        {"phase below 1", random_phase_1_create, 0, 1, false, 0},
        {"tilted phase below 4", tilted_random_phase_create, 0, 4, false, 10},
        {"frame 1", prop_frame_one_create, 1, 1, true, 0},
        {"frame 11", prop_frame_eleven_create, 11, 11, true, 0},
    };
    // The same prop is used for every handler, so speed and angle are set again before each call.
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool fraction = false;
        for (int i = 0; i < 100; ++i) {
            script::set(prop, Builtin::image_speed, 0.5);
            // Starting from 90 shows that the tilt is added to the placed angle: with a tilt of 10
            // the result lies from 80 up to, but not including, 100. A handler that set the angle
            // afresh would fall outside.
            script::set(prop, Builtin::image_angle, 90);
            c.create(prop, prop);
            EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
            const double frame = Get(prop, Builtin::image_index);
            // Equal limits mean a fixed frame; the half-open range below would be empty for it.
            if (c.lowest == c.below) {
                EXPECT_EQ(frame, c.lowest);
            } else {
                ASSERT_GE(frame, c.lowest);
                ASSERT_LT(frame, c.below);
            }
            if (c.whole) {
                EXPECT_EQ(frame, gml::floor_real(frame));
            }
            fraction = fraction || frame != gml::floor_real(frame);
            const double angle = Get(prop, Builtin::image_angle);
            EXPECT_GE(angle, 90 - c.tilt);
            // The upper limit is exclusive, so with no tilt the range from 90 to 90 would reject
            // even an unchanged angle. The extra 1e-9 lets exactly 90 through.
            EXPECT_LT(angle, 90 + c.tilt + (c.tilt == 0 ? 1e-9 : 0));
        }
        // Checked both ways: a phase must show a fraction at least once in 100 draws, a whole or
        // fixed frame never.
        EXPECT_EQ(fraction, !c.whole) << "a phase keeps its fraction";
    }
}

TEST_F(StartFrameProps, OnlyTheCopyPlacedOnFrameFourIsRaised)
{
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    // 4.5 is included to show that the frame is compared as it is; floored first, it would count
    // as 4 and be raised too.
    for (const double placed : {3.0, 4.0, 4.5}) {
        SCOPED_TRACE(placed);
        // Set again for each copy, as the one on frame 4 leaves depth 1 behind, which would spoil
        // the check for the next.
        qwv2::props::set_depth(prop, 50);
        script::set(prop, Builtin::image_index, placed);
        script::set(prop, Builtin::image_angle, 0);
        frame_four_raised_create(prop, prop);
        EXPECT_EQ(Slot(prop, gml::kVarDepth), placed == 4.0 ? 1 : 50);
        EXPECT_EQ(Get(prop, Builtin::image_index), placed);
        // The small tilt, from -2 up to but not including 2, is checked for all three copies,
        // whether raised or not.
        const double angle = Get(prop, Builtin::image_angle);
        EXPECT_GE(angle, -2);
        EXPECT_LT(angle, 2);
    }
}

}  // namespace start_frame_props_test

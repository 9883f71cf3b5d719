// The small level props: the glow pulse that uses the prop's alpha and
// leaves the blend mode normal, and the random frame prop's mirrors.
#include <gtest/gtest.h>

#include <set>

#include "Software/Code/world/level_props/FlashProp.h"
#include "Software/Code/world/level_props/SmallLevelProps.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// Checks three decor props by calling their create, step and draw handlers directly and reading
// back the variables they leave. Two fixtures start the same runtime from the same tables and stop
// it after each test, and the stop doubles as a leak check. The flash test depends on order: the
// step switches the flash on, and the draws then run its fade down.
SubsystemTables level_props_registrations();
SubsystemTables level_props_shared_users_registrations();
}  // namespace qwv2

namespace small_level_props_test {

using namespace props_test;

class SmallLevelProps : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start(with_doors_props_walls(
            {qwv2::level_props_shared_users_registrations(), qwv2::level_props_registrations()})));
    }
    // An expectation rather than a bare call, so a test whose own checks pass still fails when
    // instances are left behind or freed twice.
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

// 72 draws of 5 degrees make 360. The phase is not wrapped, so it reads 360 and not 0.
TEST_F(SmallLevelProps, TheGlowPulsePhaseAdvancesFiveDegreesPerDraw)
{
    GMLInstance* prop = Put(ObjectId::objGlowPulseProp, 50, 50);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
    EXPECT_EQ(Get(prop, VariableId::dir), 0);
    for (int i = 0; i < 72; ++i) glow_pulse_prop_draw(prop, prop);
    EXPECT_EQ(Get(prop, VariableId::dir), 360) << "one full pulse every 72 draws";
}

TEST_F(SmallLevelProps, TheRandomFramePropIsMirroredEitherWayOnEachAxis)
{
    std::set<std::pair<double, double>> mirrors;
    for (int i = 0; i < 60; ++i) {
        GMLInstance* prop = Put(ObjectId::objRandomFrameProp, 10, 10);
        script::set(prop, Builtin::sprite_index, kPuffSprite);
        random_frame_prop_create(prop, prop);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
        const double frame = Get(prop, Builtin::image_index);
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 9);
        mirrors.insert({Get(prop, Builtin::image_xscale), Get(prop, Builtin::image_yscale)});
        gml::instance_destroy(prop);
    }
    const std::set<std::pair<double, double>> all = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // Comparing whole sets also rules out scales other than 1 and -1.
    EXPECT_EQ(mirrors, all);
}

}  // namespace small_level_props_test

namespace flash_prop_test {

using namespace props_test;

class FlashProp : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start(with_doors_props_walls(
            {qwv2::level_props_shared_users_registrations(), qwv2::level_props_registrations()})));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

// The bound is strict: with the prop at y 100, a player at 128 sets the flash off and one at 129
// does not. The last case has the player well above the line, so the frame alone keeps the flash
// off.
TEST_F(FlashProp, TheFlashGoesOnOnceAtFrameTwoWithThePlayerAboveTheLine)
{
    struct Case {
        const char* name;
        double frame, playerY;
        bool on;
    };
    const Case cases[] = {
        {"frame 2, player above the line", 2, 128, true},
        {"frame 2, player on the line", 2, 129, false},
        {"frame 1, player right above", 1, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* prop = Put(ObjectId::objFlashProp, 100, 100);
        GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, c.playerY);
        script::set(prop, Builtin::image_index, c.frame);
        flash_prop_step(prop, prop);
        EXPECT_EQ(Get(prop, VariableId::level_flash), c.on ? 1 : 0);
        if (c.on) {
            // The eleventh draw takes the fade below zero to -0.1, and the twelfth must leave it
            // there. The tolerance allows for the rounding of repeated fractional steps.
            for (int i = 0; i < 11; ++i) flash_prop_draw(prop, prop);
            EXPECT_NEAR(Get(prop, VariableId::flash_fade), -0.1, 1e-9);
            flash_prop_draw(prop, prop);
            EXPECT_NEAR(Get(prop, VariableId::flash_fade), -0.1, 1e-9) << "spent: it stays there";
        }
        gml::instance_destroy(prop);
        // Without this the player at 128 would still be in the room for the next cases, which
        // expect no flash.
        gml::instance_destroy(player);
    }
}

}  // namespace flash_prop_test

// The placed decor props that differ from the plain ones only in how their
// create poses them: the skewed and the slightly tilted props' turns from
// the placed angle, and the rounded frames' shares over a seeded stream.
#include <gtest/gtest.h>

#include "Software/Code/world/level_props/PropSetUpVariants.h"
#include "platform/CRand.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables level_props_registrations();
}  // namespace qwv2

namespace prop_set_up_variants_test {

using namespace props_test;

class PropSetUpVariants : public PropsRoomTest {
protected:
    std::vector<qwv2::SubsystemTables> Tables() override { return {qwv2::level_props_registrations()}; }
};

// The frame stays where it was placed; the angle turns from the placed 90
// within the prop's range.
TEST_F(PropSetUpVariants, CreatesTiltFromThePlacedAngle)
{
    struct Case {
        const char* name;
        gml::EventHandler create;
        double tiltLow, tiltHigh;  // the angle's move from 90: [low, high], or [low, high) without highIncluded
        bool highIncluded;
    };
    const Case cases[] = {
        {"skewed prop", skewed_prop_create, -10, 10, true},
        {"slight tilt", slight_tilt_prop_create, -2, 2, false},
    };
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    script::set(prop, Builtin::sprite_index, kPuffSprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 200; ++i) {
            script::set(prop, Builtin::image_index, 0);
            script::set(prop, Builtin::image_angle, 90);
            c.create(prop, prop);
            EXPECT_EQ(Get(prop, Builtin::image_index), 0);
            const double turn = Get(prop, Builtin::image_angle) - 90;
            EXPECT_GE(turn, c.tiltLow - (c.highIncluded ? 1e-9 : 0));
            if (c.highIncluded) {
                EXPECT_LE(turn, c.tiltHigh + 1e-9);
                EXPECT_GT(turn, c.tiltLow) << "never the low end itself";
            } else {
                EXPECT_LT(turn, c.tiltHigh);
            }
        }
    }
}

TEST_F(PropSetUpVariants, RoundedFramesShowFramesZeroAndFourHalfAsOftenOverASeededStream)
{
    platform::CSrand(85);
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    int32_t counts[5] = {};
    constexpr int32_t kDraws = 40000;
    for (int32_t i = 0; i < kDraws; ++i) {
        rounded_frame_prop_create(prop, prop);
        const double frame = Get(prop, Builtin::image_index);
        ASSERT_GE(frame, 0);
        ASSERT_LE(frame, 4);
        ++counts[static_cast<int32_t>(frame)];
    }
    // 1/8, 1/4, 1/4, 1/4, 1/8 of the draws, within 5 % of each share.
    const double shares[] = {0.125, 0.25, 0.25, 0.25, 0.125};
    for (int32_t f = 0; f < 5; ++f)
        EXPECT_NEAR(counts[f], shares[f] * kDraws, shares[f] * kDraws * 0.05) << "frame " << f;
}

}  // namespace prop_set_up_variants_test

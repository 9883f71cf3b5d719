// The flying drop a resting hit particle throws out: it flies with the
// speed and direction it is given, slows by its own friction and is gone
// the step after it stands still, so drops never pile up in a level.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/level_objects/FlyingDrop.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/Software/Code/doors_props_walls/PropsRuntime.h"

namespace qwv2 {
SubsystemTables level_objects_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class FlyingDrop : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::level_objects_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

TEST_F(FlyingDrop, ADropComesToRestAndGoes)
{
    for (int32_t drop_number = 0; drop_number < 20; ++drop_number) {
        SCOPED_TRACE(drop_number);
        GMLInstance* drop = Put(ObjectId::objFlyingDrop, 300, 200);
        ASSERT_NE(drop, nullptr);
        const double frame = Get(drop, Builtin::image_index);
        EXPECT_EQ(frame, std::floor(frame)) << "a whole frame";
        EXPECT_GE(frame, 0);
        EXPECT_LE(frame, 5);
        EXPECT_EQ(Get(drop, Builtin::image_speed), 0);
        const double friction = Slot(drop, gml::kVarFriction);
        EXPECT_GE(friction, 0.5);
        EXPECT_LT(friction, 1.5);

        // What the particle gives it: the fastest throw, 5 pixels a step.
        script::set(drop, Builtin::direction, 45);
        script::set(drop, Builtin::speed, 5);
        const int32_t flight = static_cast<int32_t>(std::ceil(5 / friction));
        Step(flight - 1);
        ASSERT_TRUE(Alive(drop, ObjectId::objFlyingDrop)) << "still flying";
        EXPECT_GT(Get(drop, Builtin::x), 300) << "it flew";
        Step(2);
        EXPECT_EQ(Count(ObjectId::objFlyingDrop), 0u) << "at rest, it is gone";
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace

// The flying drop a resting hit particle throws out: it flies with the
// speed and direction it is given, slows by its own friction, stops short
// now and then, and is gone the step after it stands still, so drops never
// pile up in a level.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/world/level_props/FlyingDrop.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables level_props_pieces_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class FlyingDrop : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start(with_doors_props_walls({qwv2::level_props_pieces_registrations()}))); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

TEST_F(FlyingDrop, ADropComesToRestAndGoes)
{
    int32_t stoppedShort = 0;
    for (int32_t drop_number = 0; drop_number < 40; ++drop_number) {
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
        // It flies until friction stops it, or stops short by chance (one
        // step in ten), and goes the step after it stands still.
        script::set(drop, Builtin::direction, 45);
        script::set(drop, Builtin::speed, 5);
        const int32_t flight = static_cast<int32_t>(std::ceil(5 / friction));
        int32_t steps = 0;
        while (Alive(drop, ObjectId::objFlyingDrop) && steps <= flight + 1) {
            Step(1);
            ++steps;
        }
        EXPECT_EQ(Count(ObjectId::objFlyingDrop), 0u) << "at rest, it is gone";
        EXPECT_LE(steps, flight + 1);
        if (steps < flight) ++stoppedShort;
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    EXPECT_GT(stoppedShort, 0) << "some drops stop short of their flight";
}

TEST_F(FlyingDrop, ADropMadeAtRestGoesInItsFirstStep)
{
    Put(ObjectId::objFlyingDrop, 300, 200);
    Step(1);
    EXPECT_EQ(Count(ObjectId::objFlyingDrop), 0u);
}

}  // namespace

// The static overlay call by call: off while static_time is not above 0
// (nothing changes), the countdown, the first three frames of a run at
// (0, 0) with sub-image 0, then a new look on every second frame, each
// offset even and within -64..0 and each sub-image 0..3.
#include <cmath>

#include "Software/Code/kit/draw/StaticOverlay.h"
#include "tests/support/ControllerRoom.h"

namespace static_overlay_test {

using namespace controllertest;

// The controller holds the overlay's values; no handler runs.
class StaticOverlay : public ControllerRoom {
protected:
    StaticOverlay() : ControllerRoom(kBaseSubsystems) {}

    // The values level_counters_reset leaves.
    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        for (VariableId v :
             {VariableId::static_x, VariableId::static_y, VariableId::static_frame, VariableId::static_time})
            Set(v, 0);
        Set(VariableId::static_hold, 3);
    }
    void Frame()
    {
        Value ignored;
        static_overlay_draw(ignored.out(), controller_, controller_);
    }
};

TEST_F(StaticOverlay, OffUnlessTheTimeIsAboveZero)
{
    for (double time : {0.0, -3.0, -0.5}) {
        SCOPED_TRACE(time);
        Set(VariableId::static_time, time);
        Frame();
        EXPECT_EQ(Get(VariableId::static_time), time);
        EXPECT_EQ(Get(VariableId::static_hold), 3);
        for (VariableId v : {VariableId::static_x, VariableId::static_y, VariableId::static_frame})
            EXPECT_EQ(Get(v), 0);
    }
    Set(VariableId::static_time, 1);
    Frame();
    EXPECT_EQ(Get(VariableId::static_time), 0) << "one frame drawn";
    EXPECT_EQ(Get(VariableId::static_hold), 2);
    Frame();
    EXPECT_EQ(Get(VariableId::static_hold), 2) << "and no second";
}

TEST_F(StaticOverlay, ANewLookEverySecondFrameAfterTheFirstThree)
{
    Set(VariableId::static_time, 1000);
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(Get(VariableId::static_hold), 3 - frame);
        EXPECT_EQ(Get(VariableId::static_x), 0);
        EXPECT_EQ(Get(VariableId::static_y), 0);
        EXPECT_EQ(Get(VariableId::static_frame), 0);
    }
    for (int frame = 4; frame <= 1000; ++frame) {
        Frame();
        const bool picked = frame % 2 == 0;
        ASSERT_EQ(Get(VariableId::static_hold), picked ? 1 : 0) << frame;
        for (VariableId offset : {VariableId::static_x, VariableId::static_y}) {
            const double v = Get(offset);
            ASSERT_TRUE(v >= -64 && v <= 0 && std::fmod(v, 2) == 0) << frame << ": " << v;
        }
        const double sub = Get(VariableId::static_frame);
        ASSERT_TRUE(sub == 0 || sub == 1 || sub == 2 || sub == 3) << sub;
    }
    EXPECT_EQ(Get(VariableId::static_time), 0);
    // A later run keeps the rhythm where this one stopped.
    const double hold = Get(VariableId::static_hold);
    Set(VariableId::static_time, 1);
    Frame();
    EXPECT_EQ(Get(VariableId::static_hold), hold > 0 ? hold - 1 : 1);
}

}  // namespace static_overlay_test

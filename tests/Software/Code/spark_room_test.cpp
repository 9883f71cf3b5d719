// The spark room (room 38) as a player reaches it in this process with the
// game's own handlers: 1200 steps in it keep the live instance count below
// 600 and make every kind of short effect its emitters give; leaving it and
// entering it again three times leaves the live path count where it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "Software/Code/DemoPadTest.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace spark_room_test {

using qwv2::catalogue::ObjectId;

constexpr int32_t kSparkRoom = 38;
constexpr int32_t kOtherRoom = 40;

class SparkRoom : public demoapp::DemoPadTest {
protected:
    SparkRoom() : DemoPadTest("38") {}

    static int LivePaths()
    {
        int live = 0;
        for (int path = 0; path < 4096; ++path) {
            gml::script::Value exists;
            gml::path_exists(exists.out(), gml::script::Value(path));
            if (exists.Number() != 0) ++live;
        }
        return live;
    }
    bool Enter(int32_t room)
    {
        GoTo(room);
        return TickUntil([room] { return Current() == room; }, 30);
    }
};

TEST_F(SparkRoom, TwelveHundredStepsStayBelowSixHundredInstancesAndVisitsLeaveNoPath)
{
    ASSERT_TRUE(TickUntil([] { return Current() == kSparkRoom; }, 900)) << "the splash goes straight on";
    Tick();
    const int pathsOnEntry = LivePaths();
    size_t most = 0;
    bool sparks = false, streaks = false, glints = false, puffs = false;
    for (int step = 0; step < 1200; ++step) {
        Tick();
        most = std::max(most, Live().size());
        sparks = sparks || !Instances(ObjectId::objSparkFlash).empty();
        streaks = streaks || !Instances(ObjectId::objBlueSparkStreak).empty();
        glints = glints || !Instances(ObjectId::objGlintSpark).empty();
        puffs = puffs || !Instances(ObjectId::objSmokePuff).empty();
    }
    EXPECT_LT(most, 600u);
    EXPECT_TRUE(sparks);
    EXPECT_TRUE(streaks);
    EXPECT_TRUE(glints);
    EXPECT_TRUE(puffs);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(Enter(kOtherRoom));
        ASSERT_TRUE(Enter(kSparkRoom));
        Tick();
        EXPECT_EQ(LivePaths(), pathsOnEntry);
    }
}

}  // namespace spark_room_test

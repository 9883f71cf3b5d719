// The spark room (room 38) as a player reaches it in this process with the
// game's own handlers: 1200 steps in it keep the live instance count below
// 600 and make every kind of short effect its emitters give; leaving it and
// entering it again three times leaves the live path count where it was;
// the player walking onto the plate beside the car sets the car off once.
#include <gtest/gtest.h>

#include <algorithm>

#include "Software/Code/DemoPadTest.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace spark_room_test {

using qwv2::catalogue::ObjectId;

constexpr int32_t kSparkRoom = 38;
constexpr int32_t kOtherRoom = 40;

class SparkRoom : public demoapp::DemoPadTest {
protected:
    SparkRoom() : DemoPadTest("38") {}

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

TEST_F(SparkRoom, ThePlayerOnThePlateSetsTheCarOffAndThePlateGoes)
{
    ASSERT_TRUE(TickUntil([] { return Current() == kSparkRoom; }, 900));
    Tick();
    const std::vector<gml::GMLInstance*> cars = Instances(ObjectId::objSceneCarBlast);
    const std::vector<gml::GMLInstance*> plates = Instances(ObjectId::objCarBlastTrigger);
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerParent);
    ASSERT_EQ(cars.size(), 1u);
    ASSERT_EQ(plates.size(), 1u);
    ASSERT_EQ(players.size(), 1u);
    Ticks(30);
    EXPECT_EQ(gml::script::get(cars[0], qwv2::catalogue::VariableId::menuHover), 0) << "idle until the plate is met";
    Place(players[0], X(plates[0]) + 8, Y(plates[0]) + 8);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objCarBlastTrigger).empty(); }, 5));
    EXPECT_EQ(gml::script::get(cars[0], qwv2::catalogue::VariableId::menuHover), 1);
    Ticks(30);
    EXPECT_GT(gml::script::get(cars[0], qwv2::catalogue::VariableId::fadeAmount), 0) << "the blast runs";
}

}  // namespace spark_room_test

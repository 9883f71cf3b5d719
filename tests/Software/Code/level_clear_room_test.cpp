// The level room 95 of the demo content (position 3 of the normal chain),
// run in this process with the game's own handlers: while its two enemies
// live the level stays uncleared; once both are killed the controller's end
// step sets its flag and creates the level-clear banner, once.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kClearRoom = 95;

class LevelClearRoom : public demoapp::DemoTest {
protected:
    static double Cleared()
    {
        gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
        return controller ? script::get(controller, VariableId::enemies_cleared) : -1.0;
    }
    static size_t Banners() { return Instances(ObjectId::objLevelClearBanner).size(); }
};

TEST_F(LevelClearRoom, KillingBothEnemiesClearsTheLevelOnce)
{
    ASSERT_TRUE(StartInRoom(kClearRoom)) << "every loader stage ran and room 95 was entered";
    script::set_global(GlobalSlot::hard_mode, 0.0);
    ASSERT_EQ(Instances(ObjectId::objGameController).size(), 1u);
    ASSERT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u);
    std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objEnemyParent);
    ASSERT_EQ(enemies.size(), 2u);

    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(Cleared(), 0.0) << "two enemies left";
    EXPECT_EQ(Banners(), 0u);

    gml::instance_destroy(enemies[0]);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(Cleared(), 0.0) << "one enemy left";
    EXPECT_EQ(Banners(), 0u);

    gml::instance_destroy(enemies[1]);
    ASSERT_TRUE(TickUntil([] { return Cleared() == 1.0; }, 120))
        << "the last enemy killed, and whatever its death left gone";
    EXPECT_EQ(Banners(), 1u);
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(Banners(), 1u) << "created once";
    EXPECT_EQ(Instances(ObjectId::objClearBanner).size(), 0u);
    EXPECT_EQ(Current(), kClearRoom);
}

}  // namespace

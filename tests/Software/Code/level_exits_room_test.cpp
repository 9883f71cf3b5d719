// The level-exits room 265 of the demo content, in this process with the
// game's own handlers and its placed instances' creation code as the room
// loader runs it: the exit vehicle and the folding-gate exit name room 300
// and their arrival points; a player brought onto either (the room holds no
// enemies) is taken in, the level controller is asked for room 300, and the
// player arrives there, kept across the change, with the exit's arrival
// point handed over.
#include <gtest/gtest.h>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace level_exits_room_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kExitsRoom = 265;

// An exit of the room and the arrival point its creation code gives.
struct ExitCase {
    ObjectId exit;
    double arrivalX, arrivalY;
};

class LevelExitsRoom : public demoapp::DemoTest {
protected:
    void TakesThePlayerToRoom300(const ExitCase& c)
    {
        const double target = ToIndex(RoomId::room_300);
        ASSERT_TRUE(StartInRoom(kExitsRoom)) << "every loader stage ran and room 265 was entered";
        gml::GMLInstance* exit = script::first_instance(c.exit);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(script::get(exit, VariableId::target_room), target);
        EXPECT_EQ(script::get(exit, VariableId::arrival_x), c.arrivalX);
        EXPECT_EQ(script::get(exit, VariableId::arrival_y), c.arrivalY);
        ASSERT_EQ(Instances(ObjectId::objEnemyParent).size(), 0u) << "the room is clear from the start";

        gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerWithUseKey);
        ASSERT_NE(player, nullptr);
        gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
        ASSERT_NE(controller, nullptr);
        Tick();
        Place(player, X(exit), Y(exit));
        ASSERT_TRUE(TickUntil([&] { return script::get(controller, VariableId::leave_room) == 1; }, 600))
            << "taken in and the exit fired";
        EXPECT_EQ(script::get(controller, VariableId::target_room), target);
        EXPECT_EQ(script::get(controller, VariableId::fading_out), 1);
        EXPECT_EQ(gml::value_number(player->Slot(gml::kVarPersistent)), 1);
        EXPECT_EQ(script::get(player, VariableId::arrival_x), c.arrivalX);
        EXPECT_EQ(script::get(player, VariableId::arrival_y), c.arrivalY);

        ASSERT_TRUE(TickUntil([] { return Current() == ToIndex(RoomId::room_300); }, 240))
            << "the level controller's fade-out leads into room 300, not the menu";
        EXPECT_EQ(Instances(ObjectId::objPlayerWithUseKey).size(), 1u) << "the player came along";
    }
};

TEST_F(LevelExitsRoom, TheExitVehicleTakesThePlayerToTheRoomItsCreationCodeNames)
{
    TakesThePlayerToRoom300({ObjectId::objExitVehicle, 320, 180});
}

TEST_F(LevelExitsRoom, TheFoldingGateTakesThePlayerToTheRoomItsCreationCodeNames)
{
    TakesThePlayerToRoom300({ObjectId::objFoldingGateExit, 160, 280});
}

}  // namespace level_exits_room_test

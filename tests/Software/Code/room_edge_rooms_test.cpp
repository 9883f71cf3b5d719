// The two joined rooms of the demo content (rooms 19 and 49, each under a
// room-edge controller, objLevelMusicPlayerCheck), run in this process with
// the game's own handlers: the player starts on room 19's entry marker,
// walks out through the gap in its east wall into room 49, arrives on the
// marker by room 49's west gap, gets control back once its carry-over alarm
// has run, and walks back into room 19 (kept as it was left) without a
// second player.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kWestRoom = 19;
constexpr int32_t kEastRoom = 49;

class RoomEdgeRooms : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Player()
    {
        std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerParent);
        return players.size() == 1 ? players[0] : nullptr;
    }
    static double Persistent(gml::GMLInstance* i) { return gml::value_number(i->Slot(gml::kVarPersistent)); }
};

TEST_F(RoomEdgeRooms, ThePlayerWalksIntoTheNextRoomAndBackAgain)
{
    ASSERT_TRUE(StartInRoom(kWestRoom)) << "every loader stage ran and room 19 was entered";
    ASSERT_EQ(Instances(ObjectId::objLevelMusicPlayerCheck).size(), 1u);
    EXPECT_EQ(script::global_number(GlobalSlot::room_right), kEastRoom);
    EXPECT_EQ(script::global_number(GlobalSlot::level_cleared), 0);
    gml::GMLInstance* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(X(player), 32) << "put on the nearest entry marker";
    EXPECT_EQ(Y(player), 160);

    // Through the gap in the east wall.
    for (int i = 0; i < 5; ++i) Tick();
    Place(player, 962, 320);
    ASSERT_TRUE(TickUntil([] { return Current() == kEastRoom; }, 5));
    player = Player();
    ASSERT_NE(player, nullptr) << "the same player, carried over";
    EXPECT_EQ(X(player), 40) << "on the marker by the west gap";
    EXPECT_EQ(Y(player), 320);
    EXPECT_EQ(Persistent(player), 1);
    EXPECT_EQ(script::global_number(GlobalSlot::room_left), kWestRoom);
    ASSERT_TRUE(TickUntil([player] { return Persistent(player) == 0; }, 20)) << "the carry-over alarm";
    EXPECT_EQ(script::get(player, VariableId::can_move), 1);

    // And back through the west gap.
    Place(player, -2, 300);
    ASSERT_TRUE(TickUntil([] { return Current() == kWestRoom; }, 5));
    for (int i = 0; i < 3; ++i) Tick();
    player = Player();
    ASSERT_NE(player, nullptr) << "room 19 comes back as it was left, without a second player";
    EXPECT_EQ(X(player), 920) << "on the marker by the east gap";
    EXPECT_EQ(Y(player), 320);
    EXPECT_EQ(Instances(ObjectId::objGameController).size(), 1u);
}

}  // namespace

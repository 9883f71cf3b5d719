/*
 * Runs a room whose kept state and parked instances go into a byte buffer owned by the test, at
 * sizes too small and large enough. The fixture makes room 1's instances, marks instance 100010
 * with 12 and makes the room current; a test then saves, changes the live values, restores and
 * compares. A guard behind the buffer shows writes past its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "room_world.h"

namespace {

// A room whose arena is too small for what it keeps: nothing is written past
// its areas, and what does not fit stays in memory.
class SmallArena : public rk_test::RoomWorld {
protected:
    // The room's instances made in a room object with the given arena size.
    void MakeRoom(int32_t arenaBytes)
    {
        // Init is told the size without the guard, so a write past the arena changes a 0xAB byte
        // that GuardIntact looks at.
        arena_.assign(static_cast<size_t>(arenaBytes) + kGuard, 0xAB);
        room_.Init(1, arena_.data(), arenaBytes, 0, 0);
        Rooms().SetCurrentRoom(&room_);
        GoTo(1);
        room_.CreateInstances(*gml::ResourceDatabase::Instance()->GetRoomRecord(1));
        gml::value_set_real(Mark(100010), 12.0);
    }
    void TearDown() override
    {
        // The instances go while the room is still current, and the current-room pointer is
        // cleared before the room_ member dies.
        Instances().DestroyRoomInstances(&room_);
        room_.Release();
        Rooms().SetCurrentRoom(nullptr);
        RoomWorld::TearDown();
    }
    bool GuardIntact(int32_t arenaBytes) const
    {
        for (size_t i = static_cast<size_t>(arenaBytes); i < arena_.size(); ++i)
            if (arena_[i] != 0xAB) return false;
        return true;
    }

    static constexpr size_t kGuard = 4096;
    std::vector<uint8_t> arena_;
    gml::ResidentRoom room_{1};
};

TEST_F(SmallArena, ParkedInstancesThatDoNotFitStayInMemory)
{
    const int32_t bytes = gml::ResidentRoom::kStateBytes + 64;
    MakeRoom(bytes);
    Instances().ParkRoomInstances(&room_);
    EXPECT_TRUE(Live().empty());
    room_.SaveInstances();
    EXPECT_EQ(room_.ParkedCount(), 2) << "kept in memory";
    EXPECT_TRUE(GuardIntact(bytes));
    room_.Resume();
    Instances().RestoreParkedInstances(&room_);
    EXPECT_EQ(Live(), (std::vector<int32_t>{100010, 100011}));
    EXPECT_EQ(gml::value_number(Mark(100010)), 12.0);
}

TEST_F(SmallArena, AStateThatDoesNotFitIsNotKept)
{
    const int32_t bytes = 96;
    MakeRoom(bytes);
    gml::room_array_set(gml::kViewXView, 0, 55.0);
    room_.SaveState(true);
    EXPECT_FALSE(room_.HasKeptState());
    EXPECT_TRUE(GuardIntact(bytes));
    // Changed after the save, so a restore that read anything would bring 55 back.
    gml::room_array_set(gml::kViewXView, 0, 1.0);
    room_.RestoreState();
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 1.0) << "nothing half-read";
    EXPECT_EQ(room_.layers.TileCount(), 1) << "the tiles stay with the room";
}

TEST_F(SmallArena, AStateThatFitsComesBack)
{
    MakeRoom(gml::ResidentRoom::kArenaBytes);
    gml::room_array_set(gml::kViewXView, 0, 55.0);
    room_.TakeCreationCounter();
    int32_t counter = room_.creationCounter;
    room_.SaveState(true);
    EXPECT_TRUE(room_.HasKeptState());
    // Both values are overwritten after the save, so only RestoreState can bring them back.
    gml::room_array_set(gml::kViewXView, 0, 1.0);
    room_.creationCounter = 0;
    room_.RestoreState();
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 55.0);
    EXPECT_EQ(room_.creationCounter, counter);
}

}  // namespace

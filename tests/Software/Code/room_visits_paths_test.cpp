// The rooms of the first act (every room drawn from a map file) and the demo
// rooms, each entered ten times in this process with the game's own
// handlers on the demo content and left after a few steps: no visit leaves
// a path behind, so the live path count is back where it started once the
// visits are over, whatever the room's enemies, walkers and actors made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Software/Code/DemoPadTest.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace room_visits_paths_test {

// The demo rooms beyond those drawn from map files (the demo level, the
// demo description's rooms), without the loader and the start-up choice.
constexpr int32_t kDemoRooms[] = {179, 105, 108, 31,  32, 30, 10, 45, 46, 48, 4,  37, 40, 41,
                                  42,  21,  22,  107, 23, 24, 25, 36, 34, 35, 26, 27, 28, 29};
// Where each round of visits starts and ends: the demo's first room.
constexpr int32_t kHome = 40;
constexpr int kVisits = 10;
constexpr int kStepsInRoom = 8;

// The rooms the map files draw ("room N" in each file's header).
std::vector<int32_t> map_rooms()
{
    std::vector<int32_t> rooms;
    const std::filesystem::path folder = std::filesystem::path(RK_SOURCE_DIR) / "tools/content/rooms";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".map") continue;
        std::ifstream in(entry.path());
        std::string word;
        int32_t room = -1;
        while (in >> word)
            if (word == "room" && in >> room) break;
        if (room >= 0) rooms.push_back(room);
    }
    return rooms;
}

class RoomVisitsPaths : public demoapp::DemoPadTest {
protected:
    RoomVisitsPaths() : DemoPadTest("40") {}

    void Visit(int32_t room)
    {
        GoTo(room);
        Ticks(kStepsInRoom);
    }
};

TEST_F(RoomVisitsPaths, EveryVisitFreesThePathsItsRoomMade)
{
    ASSERT_TRUE(TickUntil([] { return Current() == kHome; }, 900)) << "the splash goes straight on";
    Tick();
    const int before = LivePaths();
    std::vector<int32_t> rooms = map_rooms();
    rooms.insert(rooms.end(), std::begin(kDemoRooms), std::end(kDemoRooms));
    ASSERT_GT(rooms.size(), 60u);
    std::map<int32_t, int> left;  // the paths each room's first visit left
    for (int visit = 0; visit < kVisits; ++visit) {
        for (int32_t room : rooms) {
            const int live = LivePaths();
            Visit(room);
            Visit(kHome);
            if (visit == 0 && LivePaths() != live) left[room] = LivePaths() - live;
        }
    }
    for (const auto& [room, count] : left) ADD_FAILURE() << "room " << room << " left " << count << " paths";
    EXPECT_EQ(LivePaths(), before);
}

}  // namespace room_visits_paths_test

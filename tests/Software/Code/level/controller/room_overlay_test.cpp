// The room-start overlay choice: every row of its table, the rows' order,
// which rows clear the overlays left from before (the instances of object
// 1072) and which keep them, and the new overlay's create event at (0, 0).
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LevelRoom.h"
#include "Software/Code/level/controller/RoomOverlay.h"

namespace choicetest {
namespace {

constexpr int32_t kOldOverlay = 1072;
constexpr int32_t kOverlays[] = {974, 975, 1191, 1284, 1498};
// A room that no row names.
constexpr int32_t kPlainRoom = 2;  // the world's room

// What the overlays' create events saw, in order.
struct Created {
    int32_t object;
    int32_t id;
    double x, y;
};
std::vector<Created>& created()
{
    static std::vector<Created> seen;
    return seen;
}

void overlay_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    created().push_back({self->core->objectIndex, self->id, gml::value_number(self->Slot(gml::kVarX)),
                         gml::value_number(self->Slot(gml::kVarY))});
}

class RoomOverlayTest : public LevelRoom {
protected:
    // The overlays' create events, recorded.
    gml::HeadlessOptions Options() override
    {
        static const gml::EventRegistration kEvents[] = {
            {974, gml::kEventCreate, 0, overlay_create},  {975, gml::kEventCreate, 0, overlay_create},
            {1191, gml::kEventCreate, 0, overlay_create}, {1284, gml::kEventCreate, 0, overlay_create},
            {1498, gml::kEventCreate, 0, overlay_create},
        };
        static const gml::RegistrationList kLists[] = {{"room overlay test", kEvents, {}}};
        gml::HeadlessOptions options = LevelRoom::Options();
        options.events = kLists;
        return options;
    }

    void SetUp() override
    {
        LevelRoom::SetUp();
        created().clear();
    }

    // Clears the room, then puts an old overlay, the overlay of a previous
    // room and the given objects in it and enters the room.
    void Enter(int32_t room, const std::vector<int32_t>& present)
    {
        ClearAll();
        Create(kOldOverlay, 0.0, 0.0);
        for (int32_t object : present) Create(object, 200.0, 200.0);
        EnterRoom(room);
        created().clear();
    }

    void Choose()
    {
        Value result;
        room_overlay_choose(result.out(), self_.get(), self_.get());
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    static size_t Count(int32_t object) { return Instances(static_cast<ObjectId>(object)).size(); }

    void ClearAll()
    {
        for (gml::GMLInstance* instance : Instances(ObjectId::objPlayerParent)) gml::instance_destroy(instance);
        for (int32_t object : {kOldOverlay, 974, 975, 1191, 1284, 1498, 1186})
            for (gml::GMLInstance* instance : Instances(static_cast<ObjectId>(object))) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

struct OverlayCase {
    const char* name;
    int32_t room;
    std::vector<int32_t> present;
    int32_t overlay;  // -1: nothing is created and the old overlay stays
};

const OverlayCase kOverlayCases[] = {
    // Rows 1-4: nothing happens.
    {"1: object 324 present", kPlainRoom, {324}, -1},
    {"1: room 116", 116, {}, -1},
    {"1: room 190", 190, {}, -1},
    {"1: object 324 wins over room 78", 78, {324}, -1},
    {"1: object 324 wins over object 1347", kPlainRoom, {324, 1347}, -1},
    {"2: room 87", 87, {}, -1},
    {"2: room 87 with object 1347", 87, {1347}, -1},
    {"3: room 185", 185, {}, -1},
    {"3: room 187", 187, {}, -1},
    {"3: room 186", 186, {}, -1},
    {"3: room 183", 183, {}, -1},
    {"3: room 147", 147, {}, -1},
    {"3: room 184", 184, {}, -1},
    {"4: room 344", 344, {}, -1},
    {"4: room 341", 341, {}, -1},
    {"4: room 342", 342, {}, -1},
    {"4: room 304", 304, {}, -1},
    {"4: room 303", 303, {}, -1},
    {"4: room 343", 343, {}, -1},
    // Rows 5-20: the old overlays go, one overlay comes.
    {"5: room 76", 76, {}, 1284},
    {"5: room 318", 318, {}, 1284},
    {"6: room 282", 282, {}, 1498},
    {"7: room 78", 78, {}, 975},
    {"7: room 78 wins over object 1347", 78, {1347}, 975},
    {"8: room 122", 122, {}, 1284},
    {"8: room 123", 123, {}, 1284},
    {"8: room 124", 124, {}, 1284},
    {"9: room 352", 352, {}, 1284},
    {"9: room 353", 353, {}, 1284},
    {"9: room 354", 354, {}, 1284},
    {"10: room 112", 112, {}, 1284},
    {"10: room 114", 114, {}, 1284},
    {"11: room 339", 339, {}, 1284},
    {"11: room 340", 340, {}, 1284},
    {"12: room 139", 139, {}, 975},
    {"12: room 141", 141, {}, 975},
    {"12: room 140", 140, {}, 975},
    {"12: room 144", 144, {}, 975},
    {"13: room 212", 212, {}, 974},
    {"13: room 213", 213, {}, 974},
    {"13: room 213 wins over object 1186", 213, {1186}, 974},
    {"14: room 56", 56, {}, 1191},
    {"14: object 1186 present", kPlainRoom, {1186}, 1191},
    {"14: object 1186 wins over object 1347", kPlainRoom, {1186, 1347}, 1191},
    {"15: room 236", 236, {}, 975},
    {"15: room 237", 237, {}, 975},
    {"15: room 226", 226, {}, 975},
    {"15: room 225", 225, {}, 975},
    {"16: room 149", 149, {}, 1284},
    {"16: room 149 wins over object 1347", 149, {1347}, 1284},
    {"17: object 1347 present", kPlainRoom, {1347}, 1498},
    {"17: object 1347 wins over object 35", kPlainRoom, {35, 1347}, 1498},
    {"18: object 35 present", kPlainRoom, {35}, 975},
    {"18: room 80", 80, {}, 975},
    {"18: object 35 wins over object 2126", kPlainRoom, {2126, 35}, 975},
    {"19: object 2104 present", kPlainRoom, {2104}, 1191},
    {"19: object 2126 present", kPlainRoom, {2126}, 1191},
    {"20: no row matches", kPlainRoom, {}, 974},
    {"20: a character no row names", kPlainRoom, {1805}, 974},
};

TEST_F(RoomOverlayTest, TheFirstMatchingRowDecides)
{
    for (const OverlayCase& c : kOverlayCases) {
        SCOPED_TRACE(c.name);
        Enter(c.room, c.present);
        Choose();
        EXPECT_EQ(Count(kOldOverlay), c.overlay < 0 ? 1u : 0u) << "the overlay left from before";
        for (int32_t overlay : kOverlays) EXPECT_EQ(Count(overlay), overlay == c.overlay ? 1u : 0u) << overlay;
        if (c.overlay < 0) {
            EXPECT_TRUE(created().empty());
            continue;
        }
        // The create event ran during the call, on the instance that is in
        // the room now, at (0, 0).
        ASSERT_EQ(created().size(), 1u);
        EXPECT_EQ(created()[0].object, c.overlay);
        EXPECT_EQ(created()[0].id, Instances(static_cast<ObjectId>(c.overlay)).at(0)->id);
        EXPECT_EQ(created()[0].x, 0.0);
        EXPECT_EQ(created()[0].y, 0.0);
    }
}

// Room 87 keeps what the previous room left; room 78 then replaces it.
TEST_F(RoomOverlayTest, AFixedNothingRoomKeepsTheOldOverlayAndTheNextRoomReplacesIt)
{
    Enter(87, {});
    Create(kOldOverlay, 0.0, 0.0);
    Choose();
    EXPECT_EQ(Count(kOldOverlay), 2u);
    EnterRoom(78);
    Choose();
    EXPECT_EQ(Count(kOldOverlay), 0u);
    EXPECT_EQ(Count(975), 1u);
    EXPECT_EQ(created().size(), 1u);
}

// Object 324 present: nothing is removed or created, whatever the room.
TEST_F(RoomOverlayTest, ThePlayerGunnerKeepsEveryRoomAsItIs)
{
    for (int32_t room : {kPlainRoom, 56, 78, 149, 212, 282}) {
        SCOPED_TRACE(room);
        Enter(room, {324, 1186, 35});
        Choose();
        EXPECT_EQ(Count(kOldOverlay), 1u);
        EXPECT_TRUE(created().empty());
    }
}

}  // namespace
}  // namespace choicetest

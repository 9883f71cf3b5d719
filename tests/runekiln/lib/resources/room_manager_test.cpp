/*
 * Drives whole room changes and checks what they leave behind: the events in a journal, the
 * instances alive, the rooms resident in arenas, and the room and view globals. Tests on the
 * RoomChanges fixture request a room, let the change happen and compare. The journal keeps growing
 * within a test, so a test clears it when only the next change matters. The rooms entered earlier
 * decide what is resumed, made again or evicted, so the order of steps carries meaning. Two
 * further tests save the rooms to a buffer and load them back. The ViewSetup tests need no room
 * world and check geometry alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/TxSineTable.h"
#include "room_world.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"

namespace {

using rk_test::journal;
using Journal = std::vector<std::string>;

class RoomChanges : public rk_test::RoomWorld {};

TEST_F(RoomChanges, TheFirstRoomRunsItsEventsInOrder)
{
    EXPECT_FALSE(Change()) << "no room is asked for yet";
    ASSERT_TRUE(Enter(0));
    EXPECT_EQ(Current(), 0);
    // The order goes phase by phase, not instance by instance: both creation codes, then the
    // creates, then game start, the room's own code and last room start. 100003 has no creation
    // code, so its first entry is its create event.
    EXPECT_EQ(journal(), (Journal{"code 100001", "code 100002", "create 100001", "create 100002", "create 100003",
                                  "game start 100001", "game start 100002", "game start 100003", "room code 0",
                                  "room start 100001", "room start 100002", "room start 100003"}));
    EXPECT_EQ(Find(100002)->core->room, Rooms().CurrentRoom());
    EXPECT_EQ(gml::value_number(Find(100001)->Slot(gml::kVarX)), 10.0);
    EXPECT_EQ(gml::room_global(), 0);
    EXPECT_EQ(gml::value_number(&gml::room_width_global()), 800.0);
    EXPECT_EQ(gml::room_array_number(gml::kViewWPort, 0), 640.0);
    EXPECT_EQ(gml::value_number(&gml::background_colour_global()), static_cast<double>(0x332211));
    EXPECT_EQ(Rooms().CurrentRoom()->layers.TileCount(), 1);
    EXPECT_FALSE(Change()) << "nothing further is pending";
}

// A creation code that logs itself and then removes its own instance, which puts the destroy in
// the middle of the room's entry, before any create event has run.
void room_changes_destroy_self(gml::GMLInstance* self, gml::GMLInstance*)
{
    journal().push_back("code " + std::to_string(self->id));
    gml::instance_destroy(self);
}

TEST_F(RoomChanges, AnInstanceItsCreationCodeDestroysStillGetsItsCreateEvent)
{
    static constexpr gml::InstanceCreationCode kDestroying[] = {{0, 100001, room_changes_destroy_self}};
    static constexpr gml::CreationCodeList kCode[] = {{"destroying", {}, kDestroying}};
    // Has to come before Enter, which runs the codes. The new list takes the place of the former
    // one: the entries expected below hold no code 100002.
    gml::creation_code_set(kCode);
    ASSERT_TRUE(Enter(0));
    const Journal entry(journal().begin(), journal().begin() + 5);
    EXPECT_EQ(entry, (Journal{"code 100001", "destroy 100001", "create 100001", "create 100002", "create 100003"}))
        << "the destroy event at once, the create event with the others";
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "room start 100001") == journal().end())
        << "a destroyed instance gets no later events";
    // Either outcome is accepted: the instance may be gone from the lookup, or still be found but
    // no longer live.
    EXPECT_TRUE(!Find(100001) || !Find(100001)->core->IsLive());
}

TEST_F(RoomChanges, APersistentRoomIsResumedAsItWasLeft)
{
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(1));
    // Four kinds of state are changed here, each checked after the return: an instance variable, a
    // position, the number of tiles and the view. Making the room from its record would lose them.
    gml::value_set_real(Mark(100010), 42.0);
    Find(100011)->SetX(321.0);
    Rooms().CurrentRoom()->layers.AddTileId(5, 5, 1, 0, 0, 8, 8, 3, 1.0f);
    gml::room_array_set(gml::kViewXView, 0, 17.0);

    ASSERT_TRUE(Enter(2));
    EXPECT_EQ(Find(100010), nullptr) << "the persistent room's instances are parked";
    // Emptied so that the entries missing below speak for the resumed visit alone; the first visit
    // to room 1 logged its own events.
    journal().clear();
    ASSERT_TRUE(Enter(1));
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "create 100010") == journal().end())
        << "placed instances are not made again";
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "code 100010") == journal().end());
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "room code 1") == journal().end());
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "game start 100010") == journal().end());
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "room start 100010") != journal().end());
    ASSERT_NE(Find(100010), nullptr);
    EXPECT_EQ(gml::value_number(Mark(100010)), 42.0);
    // The position is held twice, in the variable slot and in core->x. Both have to come back, or
    // the two would disagree.
    EXPECT_EQ(gml::value_number(Find(100011)->Slot(gml::kVarX)), 321.0);
    EXPECT_EQ(Find(100011)->core->x, 321.0);
    EXPECT_EQ(Rooms().CurrentRoom()->layers.TileCount(), 2) << "the tiles come back with the room's state";
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 17.0) << "the view state comes back too";
    EXPECT_EQ(Find(100020), nullptr) << "the room left while not persistent was freed";
}

// A kept room that is forgotten is made from its record when it is entered
// again: its placed instances and their create events come anew, nothing of
// what it held when it was left. Forgetting the current room, or a room
// nothing keeps, changes nothing.
TEST_F(RoomChanges, AForgottenPersistentRoomIsMadeAnewWhenEnteredAgain)
{
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(1));
    gml::value_set_real(Mark(100010), 42.0);
    Find(100011)->SetX(321.0);
    Rooms().ForgetRoom(1);
    ASSERT_NE(Find(100010), nullptr) << "the current room is not forgotten";
    ASSERT_TRUE(Enter(2));
    ASSERT_NE(Rooms().ResidentRoomAt(1), nullptr) << "the persistent room is kept";
    Rooms().ForgetRoom(1);
    Rooms().ForgetRoom(0);
    EXPECT_EQ(Rooms().ResidentRoomAt(1), nullptr);
    EXPECT_EQ(Rooms().ArenaRoomCount(), 1) << "only the current room lives in an arena";
    journal().clear();
    ASSERT_TRUE(Enter(1));
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "create 100010") != journal().end())
        << "the placed instances are made again";
    EXPECT_TRUE(std::find(journal().begin(), journal().end(), "room code 1") != journal().end());
    ASSERT_NE(Find(100010), nullptr);
    EXPECT_NE(gml::value_number(Mark(100010)), 42.0);
    EXPECT_NE(gml::value_number(Find(100011)->Slot(gml::kVarX)), 321.0);
    // Counted, not just looked up: had the parked instances outlived their room, Find would still
    // succeed while the id stood in the list twice.
    std::vector<int32_t> live = Live();
    EXPECT_EQ(std::count(live.begin(), live.end(), 100010), 1) << "no parked copy comes back beside it";
}

TEST_F(RoomChanges, PersistentInstancesTravelAndAreNotMadeTwice)
{
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(2));
    gml::GMLInstance* keeper = Find(100003);
    ASSERT_NE(keeper, nullptr) << "a persistent instance goes along";
    EXPECT_EQ(keeper->core->room, Rooms().CurrentRoom());
    EXPECT_EQ(keeper->creationKey, 1000000);
    EXPECT_TRUE(!Find(100001) || !Find(100001)->core->IsLive());
    journal().clear();
    ASSERT_TRUE(Enter(0));
    // Room 0 places 100003, but the travelled instance is already there, so that placement is
    // passed over without a create event. The instance 100001, which stayed behind, is made again.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "create 100003"), 0);
    std::vector<int32_t> live = Live();
    EXPECT_EQ(std::count(live.begin(), live.end(), 100003), 1);
    EXPECT_NE(Find(100001), nullptr);
}

TEST_F(RoomChanges, ANinthResidentRoomEvictsTheOldest)
{
    // Rooms 3 to 10 stay resident after they are left, which makes eight, with room 3 the longest
    // resident.
    for (int32_t room = 3; room < 11; ++room) ASSERT_TRUE(Enter(room));
    EXPECT_EQ(Rooms().ArenaRoomCount(), 8);
    gml::ResidentRoom* oldest = Rooms().ResidentRoomAt(3);
    ASSERT_NE(oldest, nullptr);
    int32_t slot = oldest->arenaSlot;
    // In these rooms the placed instance's id is 100100 plus the room number, so this one belongs
    // to room 10, the current room.
    gml::value_set_real(Mark(100110), 1.0);
    ASSERT_TRUE(Enter(11));
    EXPECT_EQ(Rooms().ResidentRoomAt(3), nullptr);
    EXPECT_EQ(Rooms().ArenaRoomCount(), 8);
    const uint8_t* arena = Rooms().ArenaBase(slot);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(Rooms().CurrentRoom()->arenaSlot, slot) << "the new room lives in the freed arena";

    journal().clear();
    ASSERT_TRUE(Enter(3));
    EXPECT_NE(std::find(journal().begin(), journal().end(), "create 100103"), journal().end())
        << "an evicted room is made again from its record";
}

TEST_F(RoomChanges, AnEvictedArenaIsZeroFilled)
{
    for (int32_t room = 3; room < 11; ++room) ASSERT_TRUE(Enter(room));
    int32_t slot = Rooms().ResidentRoomAt(4)->arenaSlot;
    // Room 4's arena holds its kept state and parked instance.
    const uint8_t* arena = Rooms().ArenaBase(slot);
    // Without this check the zero test at the end would also pass on an arena that nothing had
    // ever been written to.
    ASSERT_TRUE(std::any_of(arena, arena + gml::ResidentRoom::kArenaBytes, [](uint8_t b) { return b != 0; }));
    ASSERT_TRUE(Enter(11));  // evicts room 3
    ASSERT_TRUE(Enter(1));   // evicts room 4
    EXPECT_EQ(Rooms().ResidentRoomAt(4), nullptr);
    gml::ResidentRoom* current = Rooms().CurrentRoom();
    ASSERT_EQ(current->arenaSlot, slot);
    // The new room has written nothing yet: its arena is all zero.
    EXPECT_TRUE(std::all_of(arena, arena + gml::ResidentRoom::kArenaBytes, [](uint8_t b) { return b == 0; }));
}

TEST_F(RoomChanges, TheCurrentPersistentRoomEnteredAgainKeepsItsInstancesOnce)
{
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(1));
    gml::value_set_real(Mark(100010), 5.0);
    int32_t arenas = Rooms().ArenaRoomCount();
    // Each round asks for the room that is already current. A copy left over by a round would show
    // in the arena count or in the ids listed below.
    for (int i = 0; i < 3; ++i) {
        Rooms().SetPendingRoom(1);
        ASSERT_TRUE(Change());
    }
    EXPECT_EQ(Rooms().ArenaRoomCount(), arenas) << "no second room object for the index";
    EXPECT_EQ(Rooms().ResidentRoomAt(1), Rooms().CurrentRoom());
    std::vector<int32_t> live = Live();
    EXPECT_EQ(std::count(live.begin(), live.end(), 100010), 1);
    EXPECT_EQ(std::count(live.begin(), live.end(), 100011), 1);
    EXPECT_EQ(gml::value_number(Mark(100010)), 5.0);
    // Leaving and returning takes the instances through parking once more, which would bring up a
    // second 100010 if the re-entries had left one parked.
    ASSERT_TRUE(Enter(2));
    ASSERT_TRUE(Enter(1));
    live = Live();
    EXPECT_EQ(std::count(live.begin(), live.end(), 100010), 1) << "what was kept is not stale";
}

TEST_F(RoomChanges, TheCurrentRoomEnteredAgainWhenNotPersistentIsMadeAnew)
{
    ASSERT_TRUE(Enter(2));
    gml::ResidentRoom* before = Rooms().CurrentRoom();
    // The mark tells the old instance from a new one: a newly made instance has it Undefined, so
    // the value's tag is tested below and not a number.
    gml::value_set_real(Mark(100020), 9.0);
    Rooms().SetPendingRoom(2);
    ASSERT_TRUE(Change());
    EXPECT_EQ(Rooms().ArenaRoomCount(), 1);
    EXPECT_EQ(gml::value_tag(Mark(100020)), gml::ValueTag::Undefined) << "the instance was made again";
    (void)before;
}

TEST_F(RoomChanges, TheRoomGlobalOnlyNamesRoomsThatExist)
{
    ASSERT_TRUE(Enter(0));
    struct Case {
        int32_t room;
        bool changes;
        int32_t current;
    };
    // The rows build on one another: the first three are refused and leave room 0 current, the
    // fourth moves to room 2 and the last comes back. Another order would need other values for
    // current.
    const Case cases[] = {{999, false, 0},
                          {-3, false, 0},
                          {5 + gml::ResourceDatabase::kExtraRoomSlots, false, 0},
                          {2, true, 2},
                          {0, true, 0}};
    for (const Case& c : cases) {
        GoTo(c.room);
        EXPECT_EQ(Change(), c.changes) << c.room;
        EXPECT_EQ(Current(), c.current) << c.room;
        EXPECT_EQ(gml::room_global(), c.current) << "an unknown room goes back to the current one";
        EXPECT_FALSE(Instances().IsRoomChangePending()) << c.room;
    }
    // The direct call refuses an unknown room at once: no request is stored, which RoomRequest
    // shows as -1.
    Rooms().SetPendingRoom(77);
    EXPECT_EQ(Rooms().RoomRequest(), -1);
}

TEST_F(RoomChanges, NextRoomWrapsAndStartsOutsideTheOrderAtTheFirst)
{
    ASSERT_TRUE(Enter(2));
    // This only files a request; the room changes in the Change below. Room 2 is the last in the
    // room order here, so the next one is room 0.
    Rooms().GotoNextRoom();
    EXPECT_EQ(Rooms().RoomRequest(), 0);
    ASSERT_TRUE(Change());
    // Room 5 has no place in the room order, so it has no successor there and the first room is
    // requested.
    ASSERT_TRUE(Enter(5));
    Rooms().GotoNextRoom();
    EXPECT_EQ(Rooms().RoomRequest(), 0);
}

TEST_F(RoomChanges, ResetSendsGameStartAgainAndFreesTheOtherRooms)
{
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(1));
    ASSERT_TRUE(Enter(4));
    EXPECT_EQ(Rooms().ArenaRoomCount(), 2);
    struct Case {
        int32_t asked, pending;
    };
    // Asking for -1 or for an unknown room falls back to room 0, while a room that exists is taken
    // as asked. The last row leaves room 0 pending, and the Change further down relies on that.
    for (Case c : {Case{-1, 0}, Case{2, 2}, Case{999, 0}}) {
        EXPECT_EQ(Rooms().Reset(c.asked), c.pending) << c.asked;
        EXPECT_TRUE(Rooms().RestartFlag());
    }
    EXPECT_EQ(Rooms().ArenaRoomCount(), 1) << "only the current room stays";
    EXPECT_TRUE(Live().empty());
    journal().clear();
    ASSERT_TRUE(Change());
    EXPECT_EQ(Current(), 0);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "game start 100001"), journal().end());
    EXPECT_FALSE(Rooms().RestartFlag());
    journal().clear();
    ASSERT_TRUE(Enter(4));
    EXPECT_NE(std::find(journal().begin(), journal().end(), "create 100104"), journal().end())
        << "the room left by the restart comes back with its placed instances";
    // Game start went out with the first room after the restart; the flag is down by now and room
    // 4 sends none.
    EXPECT_EQ(std::find(journal().begin(), journal().end(), "game start 100104"), journal().end());
}

TEST_F(RoomChanges, FlushRoomsFreeTheResidentRoomsButTheKeptOne)
{
    // Entering room 2 sets off the flush, room 4 is exempt from being freed, and room 0 is the
    // neutral one. These settings have to stand before the rooms are entered.
    Rooms().AddFlushRoom(2);
    Rooms().AddKeptRoom(4);
    Rooms().SetNeutralRoom(0);
    ASSERT_TRUE(Enter(3));
    ASSERT_TRUE(Enter(4));
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Rooms().ArenaRoomCount(), 3);
    journal().clear();
    ASSERT_TRUE(Enter(2));
    EXPECT_EQ(Rooms().ResidentRoomAt(3), nullptr);
    EXPECT_EQ(Rooms().ResidentRoomAt(1), nullptr) << "the persistent room left into a flush room goes too";
    EXPECT_NE(Rooms().ResidentRoomAt(4), nullptr) << "the kept room stays";
    EXPECT_NE(std::find(journal().begin(), journal().end(), "game start 100020"), journal().end())
        << "leaving a persistent room across a flush sends game start";
    ASSERT_TRUE(Enter(0));
    EXPECT_NE(Rooms().ResidentRoomAt(4), nullptr) << "the neutral room never flushes";
}

TEST_F(RoomChanges, ViewsFollowTheirInstanceWithinTheRoom)
{
    ASSERT_TRUE(Enter(0));
    struct Case {
        const char* name;
        double x, y;          // the followed instance
        double xView, yView;  // view before
        double speed;         // view speed (-1: none)
        double roomWidth;
        double expectX, expectY;
    };
    // The numbers fit a view 320 wide and 240 high with a border of 64 at the sides. Past the
    // right border: 400 + 64 - 320 = 144. Past the left one: 100 - 64 = 36. In the corner, 790
    // would ask for 534 and is held at 800 - 320 = 480. In a room 200 wide the right edge wins
    // over the left, 200 - 320 = -120, so the view starts outside the room.
    const Case cases[] = {
        {"inside the borders", 160, 120, 0, 0, -1, 800, 0, 0},
        {"past the right border", 400, 120, 0, 0, -1, 800, 144, 0},
        {"past the left border", 100, 120, 200, 0, -1, 800, 36, 0},
        {"limited by the speed", 400, 120, 0, 0, 10, 800, 10, 0},
        {"kept inside the room", 790, 590, 0, 0, -1, 800, 480, 360},
        {"a room narrower than the view", 100, 100, 0, 0, -1, 200, -120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* walker = Find(100001);
        walker->SetX(c.x);
        walker->SetY(c.y);
        gml::value_set_real(&gml::room_width_global(), c.roomWidth);
        gml::room_array_set(gml::kViewXView, 0, c.xView);
        gml::room_array_set(gml::kViewYView, 0, c.yView);
        gml::room_array_set(gml::kViewHSpeed, 0, c.speed);
        gml::room_array_set(gml::kViewVSpeed, 0, c.speed);
        gml::room_array_set(gml::kViewObject, 0, 100001);
        Rooms().FollowView(0);
        EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), c.expectX);
        EXPECT_EQ(gml::room_array_number(gml::kViewYView, 0), c.expectY);
    }
    // An object index with no instance leaves the view where it is.
    gml::room_array_set(gml::kViewXView, 0, 7);
    gml::room_array_set(gml::kViewObject, 0, 5);
    Rooms().FollowView(0);
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 7.0);
    // Following object 0 takes its first instance.
    gml::room_array_set(gml::kViewObject, 0, 0);
    // The last row left the width at 200, which would hold the view at -120. With 800 the result
    // is 500 + 64 - 320 = 244.
    gml::value_set_real(&gml::room_width_global(), 800);
    Find(100001)->SetX(500);
    Rooms().FollowView(0);
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 244.0);
}

TEST(ViewSetup, ViewportProjectionAndFill)
{
    TxFillSineTable();
    struct Case {
        const char* name;
        double wPort, hPort;
        int32_t targetW, targetH;
        int32_t viewport[4];
    };
    // The port is scaled by the smaller of the two ratios and centred. A 960 by 720 port on 1600
    // by 900 has the ratios 1.67 and 1.25; times 1.25 it becomes 1200 by 900, and the 400 columns
    // left over are split into 200 on each side. A zero side gives no usable ratio, so the
    // viewport is the target as it stands.
    const Case cases[] = {
        {"same aspect", 1280, 720, 1920, 1080, {0, 0, 1920, 1080}},
        {"wider port: bars above and below", 1600, 720, 1600, 900, {0, 90, 1600, 720}},
        {"narrower port: bars left and right", 960, 720, 1600, 900, {200, 0, 1200, 900}},
        {"port without height: the whole target", 1280, 0, 800, 600, {0, 0, 800, 600}},
        {"port without width: the whole target", 0, 720, 800, 600, {0, 0, 800, 600}},
        {"target without height: the whole target", 1280, 720, 800, 0, {0, 0, 800, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::ViewCommand command;
        command.xView = 100;
        command.yView = 50;
        command.wView = 640;
        command.hView = 361;
        command.wPort = c.wPort;
        command.hPort = c.hPort;
        gml::ViewSetup setup = gml::RoomManager::ComputeViewSetup(command, c.targetW, c.targetH, true);
        EXPECT_EQ(std::vector<int32_t>(setup.viewport, setup.viewport + 4),
                  std::vector<int32_t>(c.viewport, c.viewport + 4));
        // The fill starts half a view height to the left of the view and above it, and is twice
        // its size. The odd height shows the rounding: 361 / 2 is cut to 180.
        EXPECT_EQ(setup.fill[0], 100 - 180);
        EXPECT_EQ(setup.fill[1], 50 - 180);
        EXPECT_EQ(setup.fill[2], 1280);
        EXPECT_EQ(setup.fill[3], 722);
    }

    // The projection maps the view onto the clip square; OpenGL swaps top
    // and bottom. Without rotation the view transform is the identity.
    gml::ViewCommand command;
    command.xView = 100;
    command.yView = 50;
    command.wView = 200;
    command.hView = 100;
    command.wPort = 200;
    command.hPort = 100;
    for (bool direct3D : {true, false}) {
        gml::ViewSetup setup = gml::RoomManager::ComputeViewSetup(command, 200, 100, direct3D);
        float sign = direct3D ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(setup.projection.At(0, 0), 2.0f / 200.0f);
        EXPECT_FLOAT_EQ(setup.projection.At(1, 1), sign * 2.0f / -100.0f);
        // The view runs from 100 to 300, so x = 100 gives 100 * 0.01 - 2 = -1 and x = 300 gives 1.
        // The offset sits in row 3, as for points taken as row vectors.
        EXPECT_FLOAT_EQ(setup.projection.At(3, 0), -2.0f);
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                EXPECT_NEAR(setup.view.At(r, col), r == col ? 1.0f : 0.0f, 1e-4) << r << "," << col;
    }
}

// The background fill may go in as a clear only when it covers every pixel
// of the target: a port that is the whole target and a fill past the view,
// turned or not, on every side.
TEST(ViewSetup, FillCoversTheWholeTargetOnlyWhenItHoldsTheTurnedViewOverAWholeTargetPort)
{
    TxFillSineTable();
    struct Case {
        const char* name;
        int32_t wView, hView;
        double wPort, hPort;
        float angle;
        int32_t targetW, targetH;
        bool covers;
    };
    // The rows with bars fail whatever the angle: a 960 by 720 port on a 1600 by 900 target, for
    // one, leaves 200 columns on each side outside the viewport.
    const Case cases[] = {
        {"port is the target", 1280, 720, 1280, 720, 0.0f, 1280, 720, true},
        {"a whole turn is no turn", 1280, 720, 1280, 720, 360.0f, 1280, 720, true},
        // The fill reaches a height above and below the view's centre and a
        // width and a half less half a height to its right: a turn of 30
        // degrees keeps the corners inside (632 of 720 px up), one of 60
        // takes them out (734 px); a quarter turn stands the view on end,
        // 640 px up, inside again.
        {"turned a little", 1280, 720, 1280, 720, 1.25f, 1280, 720, true},
        {"turned back a little", 1280, 720, 1280, 720, -1.25f, 1280, 720, true},
        {"turned 30 degrees", 1280, 720, 1280, 720, 30.0f, 1280, 720, true},
        {"turned 60 degrees", 1280, 720, 1280, 720, 60.0f, 1280, 720, false},
        {"turned a quarter", 1280, 720, 1280, 720, 90.0f, 1280, 720, true},
        {"turned half round", 1280, 720, 1280, 720, 180.0f, 1280, 720, true},
        {"turned a little, bars beside", 960, 720, 960, 720, 1.25f, 1600, 900, false},
        {"bars above and below", 1280, 720, 1600, 720, 0.0f, 1600, 900, false},
        {"bars left and right", 960, 720, 960, 720, 0.0f, 1600, 900, false},
        // A view less than half as wide as high: the fill's width (twice
        // the view's) starting half a height left of it ends inside it.
        {"fill ends inside the view", 100, 300, 100, 300, 0.0f, 100, 300, false},
        {"view without size", 0, 0, 1280, 720, 0.0f, 1280, 720, false},
    };
    for (const Case& c : cases) {
        gml::ViewCommand command;
        // For the 100 by 300 view the fill starts at 40 - 150 = -110 and is 200 wide, so it ends
        // at 90, while the view runs on to 140 and stays partly uncovered.
        command.xView = 40;
        command.yView = 20;
        command.wView = c.wView;
        command.hView = c.hView;
        command.wPort = c.wPort;
        command.hPort = c.hPort;
        command.angle = c.angle;
        const gml::ViewSetup setup = gml::RoomManager::ComputeViewSetup(command, c.targetW, c.targetH, true);
        EXPECT_EQ(gml::RoomManager::FillCoversWholeTarget(command, setup, c.targetW, c.targetH), c.covers) << c.name;
    }
}

TEST_F(RoomChanges, SavedRoomsLoadBackTheSameWay)
{
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(1));
    gml::value_set_real(Mark(100010), 3.0);
    ASSERT_TRUE(Enter(2));
    gml::value_set_real(Mark(100020), 4.0);

    // Room to write into, cut down afterwards to the bytes written, so that the reader's data ends
    // exactly where the saved rooms end.
    std::vector<uint8_t> area(1 << 20);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    ASSERT_TRUE(Rooms().SaveRooms(writer));
    area.resize(static_cast<size_t>(writer.Position()));

    ASSERT_TRUE(Enter(0));  // the world moves on
    ASSERT_TRUE(Enter(4));
    gml::MemoryBuffer saved(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryReader reader(&saved);
    ASSERT_TRUE(Rooms().LoadRooms(reader));
    EXPECT_EQ(Current(), 2);
    // 100003 travelled along from room 0 and is restored with the current room's instances; 100010
    // is parked with room 1 and so is not listed.
    EXPECT_EQ(Live(), (std::vector<int32_t>{100003, 100020}));
    EXPECT_EQ(gml::value_number(Mark(100020)), 4.0);
    EXPECT_EQ(Rooms().ResidentRoomAt(4), nullptr);
    ASSERT_NE(Rooms().ResidentRoomAt(1), nullptr);
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(gml::value_number(Mark(100010)), 3.0);
}

TEST_F(RoomChanges, DamagedSavedRoomsChangeNothing)
{
    ASSERT_TRUE(Enter(1));
    ASSERT_TRUE(Enter(2));
    std::vector<uint8_t> area(1 << 20);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    ASSERT_TRUE(Rooms().SaveRooms(writer));
    area.resize(static_cast<size_t>(writer.Position()));

    ASSERT_TRUE(Enter(0));
    std::vector<int32_t> live = Live();
    // Cuts the data at each length from zero up, so the end may come after many valid fields. A
    // refused load must leave no trace, however much it had already read.
    for (size_t length = 0; length < area.size(); ++length) {
        gml::MemoryBuffer cut(area.data(), static_cast<int32_t>(length));
        gml::MemoryReader reader(&cut);
        // ASSERT and not EXPECT: if one cut load got through, the world would have changed and the
        // later rounds would compare against a wrong state.
        ASSERT_FALSE(Rooms().LoadRooms(reader)) << "cut at " << length;
        ASSERT_EQ(Current(), 0);
        ASSERT_EQ(Live(), live);
    }
}

}  // namespace

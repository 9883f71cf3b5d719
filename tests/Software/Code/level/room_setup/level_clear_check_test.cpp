// The level controller's clear check: every position of both chains keeps
// its room while one counted instance is left and, once none is, sets the
// controller's flag and creates its level-clear object once (and the alarm
// trigger at the controller where the position says so); the three-room
// group counts its clears; a play-tested level clears in any room; and a
// room of one chain means nothing in the other mode.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/level/room_setup/LevelClearCheck.h"
#include "Software/Code/level/room_setup/LevelClearPositions.h"
#include "tests/support/LevelRoom.h"

namespace choicetest {
namespace {

using qwv2::room_setup::ClearPosition;
using qwv2::room_setup::kClearPositions;

// Nonzero and different from each other, so an alarm trigger created at the origin or with x and y
// swapped fails the position checks.
constexpr double kControllerX = 48.0;
constexpr double kControllerY = 72.0;

// Keeps one controller through a test and changes the room around it. A case goes Enter, then the
// instances that should hold the room, then Check, then Flag and Count. The order matters: Enter
// wipes the counted objects and the flag, so a keeper created before it is lost.
class LevelClear : public LevelRoom {
protected:
    void SetUp() override
    {
        LevelRoom::SetUp();
        controller_ = Create(ObjectId::objGameController, kControllerX, kControllerY);
        ASSERT_NE(controller_, nullptr);
    }

    void Check()
    {
        Value ignored;
        level_clear_check(ignored.out(), controller_, controller_);
    }
    double Flag() { return VariableNumber(controller_, VariableId::enemies_cleared); }
    void SetFlag(double value) { gml::value_set_real(Variable(controller_, VariableId::enemies_cleared), value); }
    // A fresh room: no instance but the controller, the flag at 0.
    void Enter(int32_t room, double mode)
    {
        // The controller is not in this list and survives from case to case, so its flag has to be
        // put back to 0 separately.
        for (ObjectId object : kMadeOrCounted) Clear(object);
        EnterRoom(room);
        SetGlobal(GlobalSlot::hard_mode, mode);
        SetFlag(0.0);
    }
    static size_t Count(ObjectId object) { return Instances(object).size(); }

    // Has to name each object the check counts, creates or branches on. One that was left out
    // would carry over to the next case: a banner from the room before, for example, would make
    // Count return 2 where 1 is expected.
    static constexpr ObjectId kMadeOrCounted[] = {
        ObjectId::objLevelClearBanner, ObjectId::objClearBanner,         ObjectId::objPlayerAlarmTrigger,
        ObjectId::objEnemyParent,      ObjectId::objEnemyDowned,         ObjectId::objEnemyBullet,
        ObjectId::objDeadBody,         ObjectId::objEnemyBreakInProp,    ObjectId::objCharacterPickup,
        ObjectId::objHostileParent,    ObjectId::objPummelExecution,     ObjectId::objScriptedKillAnimation,
        ObjectId::objTestPlayLoader,   ObjectId::objDoorPassableBlockerC};

    gml::GMLInstance* controller_ = nullptr;
};

// What keeps a position's room: one instance of each object it counts.
std::vector<ObjectId> keepers(const ClearPosition& position)
{
    std::vector<ObjectId> out;
    // base stands for these four common objects, and the first alsoCount entries of also are added
    // to them. With base set, an alsoCount of 2 gives six keepers; with base unset it gives just
    // the two.
    if (position.counted.base)
        out = {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objEnemyBullet, ObjectId::objDeadBody};
    for (int32_t i = 0; i < position.counted.alsoCount; ++i) out.push_back(position.counted.also[i]);
    return out;
}

// The innermost loop tries a room's keepers one at a time, entering afresh for each, so every
// counted object must hold the room alone. The clear is checked once, after that loop, in the room
// as the last keeper left it. This relies on a position counting at least one object, since Enter
// runs only inside that loop.
TEST_F(LevelClear, EveryPositionOfBothChainsClearsItsRoomsOnce)
{
    int checkedRooms = 0;
    for (size_t p = 0; p < kClearPositions.size(); ++p) {
        const ClearPosition& position = kClearPositions[p];
        if (position.roomGroup) continue;  // its own test below
        for (const double mode : {0.0, 1.0}) {
            const qwv2::room_setup::RoomList& rooms = mode == 1.0 ? position.hard : position.normal;
            for (int32_t i = 0; i < rooms.Size(); ++i) {
                SCOPED_TRACE(testing::Message() << "position " << p + 1 << ", mode " << mode << ", room " << rooms[i]);
                ++checkedRooms;
                for (ObjectId keeper : keepers(position)) {
                    Enter(rooms[i], mode);
                    gml::GMLInstance* left = Create(keeper);
                    Check();
                    EXPECT_EQ(Flag(), 0.0) << "one instance of object " << ToIndex(keeper) << " keeps the room";
                    EXPECT_EQ(Count(position.made), 0u);
                    gml::instance_destroy(left);
                }
                Check();
                EXPECT_EQ(Flag(), 1.0);
                Check();
                EXPECT_EQ(Count(position.made), 1u) << "created once";
                const ObjectId other = position.made == ObjectId::objClearBanner ? ObjectId::objLevelClearBanner
                                                                                 : ObjectId::objClearBanner;
                EXPECT_EQ(Count(other), 0u);
                const std::vector<gml::GMLInstance*> alarms = Instances(ObjectId::objPlayerAlarmTrigger);
                ASSERT_EQ(alarms.size(), position.alarmAtController ? 1u : 0u);
                if (!alarms.empty()) {
                    EXPECT_EQ(Builtin(alarms[0], gml::kVarX), kControllerX);
                    EXPECT_EQ(Builtin(alarms[0], gml::kVarY), kControllerY);
                }
            }
        }
    }
    // Guards against loops that pass by checking nothing: a table that lost a room would still
    // satisfy the expectations above. A room counts once for each position and mode that lists it.
    EXPECT_EQ(checkedRooms, 136) << "every room of both chains but the group's six";
}

// Positions are numbered from 1 and the table from 0, so index 53 is position 54 and index 2 is
// position 3.
TEST_F(LevelClear, TheAlarmTriggerPositionsAndTheHardOnlyRoom)
{
    std::vector<int32_t> alarmPositions;
    for (size_t p = 0; p < kClearPositions.size(); ++p)
        if (kClearPositions[p].alarmAtController) alarmPositions.push_back(static_cast<int32_t>(p + 1));
    EXPECT_EQ(alarmPositions, (std::vector<int32_t>{22, 23, 24, 30, 47}));
    EXPECT_EQ(kClearPositions[53].hard[0], ToIndex(RoomId::room_316));
    EXPECT_EQ(kClearPositions[53].normal.Size(), 0);
    EXPECT_EQ(kClearPositions[2].normal[0], ToIndex(RoomId::room_95)) << "position 3";
}

// No counted instance is present here, so a matching position would clear on the first Check. The
// flag staying at 0 therefore rests on room and mode alone; modes 2 and 0.5 match neither chain,
// even for a room named in both.
TEST_F(LevelClear, RoomsNoChainOfTheModeNamesStayUncleared)
{
    struct Case {
        const char* what;
        RoomId room;
        double mode;
    } cases[] = {
        {"room 316 in the normal mode", RoomId::room_316, 0.0},
        {"a hard room in the normal mode", RoomId::room_343, 0.0},
        {"a normal room in the hard mode", RoomId::room_184, 1.0},
        {"a room no position names", RoomId::room_231, 0.0},
        {"mode 2, a room of both chains", RoomId::room_139, 2.0},
        {"mode 2, a normal room", RoomId::room_95, 2.0},
        {"mode 0.5", RoomId::room_95, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(ToIndex(c.room), c.mode);
        Check();
        EXPECT_EQ(Flag(), 0.0);
        EXPECT_EQ(Count(ObjectId::objLevelClearBanner) + Count(ObjectId::objClearBanner), 0u);
    }
}

// Both rooms are empty, so no enemy holds back a banner; the flag alone does.
TEST_F(LevelClear, ASetFlagCreatesNothing)
{
    for (RoomId room : {RoomId::room_95, RoomId::room_70}) {
        Enter(ToIndex(room), 0.0);
        SetFlag(1.0);
        Check();
        EXPECT_EQ(Count(ObjectId::objLevelClearBanner) + Count(ObjectId::objClearBanner), 0u);
        EXPECT_EQ(Flag(), 1.0);
    }
}

// The loader overrides the chains: room 92, whose own position makes the clear banner, still gets
// the level-clear banner. It does not override the count, as one enemy holds the room until it is
// destroyed.
TEST_F(LevelClear, APlayTestedLevelClearsInAnyRoomWithTheLevelClearBanner)
{
    struct Case {
        const char* what;
        RoomId room;
        double mode;
    } cases[] = {
        {"a room no position names", RoomId::room_231, 0.0},
        {"a room whose position makes the clear banner", RoomId::room_92, 0.0},
        {"the hard-only room in the normal mode", RoomId::room_316, 0.0},
        {"a hard room", RoomId::room_326, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(ToIndex(c.room), c.mode);
        Create(ObjectId::objTestPlayLoader);
        gml::GMLInstance* enemy = Create(ObjectId::objEnemyParent);
        Check();
        EXPECT_EQ(Flag(), 0.0);
        gml::instance_destroy(enemy);
        Check();
        Check();
        EXPECT_EQ(Flag(), 1.0);
        EXPECT_EQ(Count(ObjectId::objLevelClearBanner), 1u);
        EXPECT_EQ(Count(ObjectId::objClearBanner), 0u);
    }
}

// The cases must run in this order because they share global_997. Rooms 125, 126 and 129 take it
// from 0 to 3, with the level-clear banner on the third; room 126 again takes it to 4 with the
// clear banner; room 372 starts over at 0 for the hard rooms.
TEST_F(LevelClear, TheThreeRoomGroupCountsItsClears)
{
    struct Case {
        RoomId room;
        double mode;
        ObjectId made;
    } cases[] = {
        {RoomId::room_125, 0.0, ObjectId::objClearBanner},      {RoomId::room_126, 0.0, ObjectId::objClearBanner},
        {RoomId::room_129, 0.0, ObjectId::objLevelClearBanner}, {RoomId::room_126, 0.0, ObjectId::objClearBanner},
        {RoomId::room_372, 1.0, ObjectId::objClearBanner},      {RoomId::room_374, 1.0, ObjectId::objClearBanner},
        {RoomId::room_373, 1.0, ObjectId::objLevelClearBanner},
    };
    SetGlobal(GlobalSlot::global_997, 0.0);
    double clears = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << ToIndex(c.room));
        Enter(ToIndex(c.room), c.mode);
        // The rooms' creation code starts the count in the group's first room.
        if (c.room == RoomId::room_372) clears = 0.0, SetGlobal(GlobalSlot::global_997, 0.0);
        gml::GMLInstance* hidden = Create(ObjectId::objDoorPassableBlockerC);
        SetBuiltin(hidden, gml::kVarVisible, 0.0);
        gml::GMLInstance* shown = Create(ObjectId::objDoorPassableBlockerC);
        SetBuiltin(shown, gml::kVarVisible, 1.0);
        // This enemy bullet holds the room during the first run, which shows that the invisible
        // blockers go before the room is clear, while the count waits for the clear.
        gml::GMLInstance* enemy = Create(ObjectId::objEnemyBullet);
        Check();
        const bool firstRoom = c.room == RoomId::room_125 || c.room == RoomId::room_372;
        EXPECT_EQ(Count(ObjectId::objDoorPassableBlockerC), firstRoom ? 1u : 2u)
            << "the first room drops its invisible blockers";
        EXPECT_EQ(gml::value_number(Global(GlobalSlot::global_997)), clears);
        gml::instance_destroy(enemy);
        Check();
        Check();
        // EXPECT_EQ evaluates its arguments once, so clears rises by one per room and keeps pace
        // with the global. The two runs just above must add 1 in total, not 2.
        EXPECT_EQ(gml::value_number(Global(GlobalSlot::global_997)), ++clears);
        EXPECT_EQ(Count(c.made), 1u);
        EXPECT_EQ(Count(ObjectId::objClearBanner) + Count(ObjectId::objLevelClearBanner), 1u);
    }
}

// With the flag already at 1 the check leaves the blockers alone; the same room at flag 0 drops
// the invisible one, even with an enemy left.
TEST_F(LevelClear, AClearedGroupRoomKeepsItsInvisibleBlockers)
{
    Enter(ToIndex(RoomId::room_125), 0.0);
    SetFlag(1.0);
    gml::GMLInstance* hidden = Create(ObjectId::objDoorPassableBlockerC);
    SetBuiltin(hidden, gml::kVarVisible, 0.0);
    Check();
    EXPECT_EQ(Count(ObjectId::objDoorPassableBlockerC), 1u);
}

TEST_F(LevelClear, ARoomCountsDescendantsOfTheEnemyParent)
{
    // An enemy of any kind: the catalogue puts it under the enemy parent.
    Enter(ToIndex(RoomId::room_95), 0.0);
    // Takes the first object whose direct parent is the enemy parent, so the test depends on no
    // particular enemy. -1 means none was found, and the assertion below stops the test before
    // Create gets it.
    const int32_t child = [] {
        for (int32_t object = 0; object < kObjectIdCount; ++object)
            if (gml::script::object_parent(object) == ToIndex(ObjectId::objEnemyParent)) return object;
        return -1;
    }();
    ASSERT_GE(child, 0);
    gml::GMLInstance* enemy = Create(child);
    Check();
    EXPECT_EQ(Flag(), 0.0);
    gml::instance_destroy(enemy);
    Check();
    EXPECT_EQ(Flag(), 1.0);
}

}  // namespace
}  // namespace choicetest

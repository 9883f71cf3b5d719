// The creation-code look-ups over a table shaped like the game's: keys by
// (room, placed id), one body serving several keys, ids that carry another
// body in another room; and what a room entry makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "room_world.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/rooms/CreationCode.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::CreationCodeFunction;
using gml::GMLInstance;

// These bodies are empty because the look-up tests compare their addresses and do not call them. A
// key that needs telling apart from another therefore needs a function of its own.
void lookup_solid(GMLInstance*, GMLInstance*) {}
void lookup_angle_180(GMLInstance*, GMLInstance*) {}
void lookup_angle_270(GMLInstance*, GMLInstance*) {}
void lookup_angle_minus_90(GMLInstance*, GMLInstance*) {}
void lookup_frame_1(GMLInstance*, GMLInstance*) {}
void lookup_frame_2(GMLInstance*, GMLInstance*) {}
void lookup_room_0(GMLInstance*, GMLInstance*) {}
void lookup_room_378(GMLInstance*, GMLInstance*) {}

// Id 101821 stands in three rooms with two different bodies, and lookup_angle_180 serves two
// unrelated keys. A look-up that went by the id alone, or took a body to belong to one key, would
// fail on this table.
constexpr gml::InstanceCreationCode kLookupInstances[] = {
    {2, 100133, lookup_solid},          {2, 100170, lookup_angle_180},   {2, 100214, lookup_angle_270},
    {2, 140147, lookup_angle_minus_90}, {97, 101821, lookup_frame_1},    {153, 101821, lookup_frame_1},
    {163, 101821, lookup_frame_2},      {383, 141147, lookup_angle_180},
};
constexpr gml::RoomCreationCode kLookupRooms[] = {{0, lookup_room_0}, {378, lookup_room_378}};
constexpr gml::CreationCodeList kLookupLists[] = {{"lookup", kLookupRooms, kLookupInstances}};

class CreationCodeLookup : public ::testing::Test {
protected:
    void SetUp() override { gml::creation_code_set(kLookupLists); }
    // The set is global to the program, so it is emptied here to keep these keys out of tests that
    // run later.
    void TearDown() override { gml::creation_code_set({}); }
};

TEST_F(CreationCodeLookup, EveryKeyFindsItsBodyAndTheEntryForwardsTheAnswer)
{
    for (const gml::InstanceCreationCode& key : kLookupInstances) {
        EXPECT_EQ(gml::find_instance_creation_code(key.room, key.instanceId), key.code)
            << "room " << key.room << ", instance " << key.instanceId;
        // Both functions are asked for the same key, so a difference between the direct search and
        // the entry that forwards to it shows up here.
        EXPECT_EQ(gml::get_instance_creation_code(key.room, key.instanceId), key.code);
    }
    EXPECT_EQ(gml::get_room_creation_code(0), &lookup_room_0) << "room 0 has room code";
    EXPECT_EQ(gml::get_room_creation_code(378), &lookup_room_378);
}

TEST_F(CreationCodeLookup, OneIdInThreeRoomsSharesOneBodyInTwoOfThem)
{
    CreationCodeFunction in97 = gml::find_instance_creation_code(97, 101821);
    CreationCodeFunction in153 = gml::find_instance_creation_code(153, 101821);
    CreationCodeFunction in163 = gml::find_instance_creation_code(163, 101821);
    // Without this check two failed look-ups would compare equal below, and the sharing would seem
    // proven by two nulls.
    ASSERT_NE(in97, nullptr);
    EXPECT_EQ(in97, in153);
    ASSERT_NE(in163, nullptr);
    EXPECT_NE(in97, in163);
}

TEST_F(CreationCodeLookup, WhatIsNotKeyedFindsNothing)
{
    struct Miss {
        const char* what;
        int32_t room;
        int32_t id;
    };
    const Miss kMisses[] = {
        {"room 0", 0, 100133},
        {"room 1", 1, 101821},
        {"a room above 383", 384, 141147},
        {"a room far above", 100000, 100133},
        {"a negative room", -1, 100133},
        {"the lowest room", INT_MIN, 101821},
        {"an id keyed in another room", 2, 101821},
        {"an id keyed in another room", 97, 100133},
        {"a room with keys, an id without", 2, 100134},
        {"the first run-time id", 2, 200000},
        {"the last run-time id", 163, 219999},
        {"the highest id", 383, INT_MAX},
        {"a negative id", 2, -100133},
        {"the room and the id swapped", 100133, 2},
    };
    // The first rows reuse ids that are keyed elsewhere, so a null there depends on the room being
    // part of the key. The INT_MIN and INT_MAX rows cover the ends of the range.
    for (const Miss& miss : kMisses) {
        EXPECT_EQ(gml::find_instance_creation_code(miss.room, miss.id), nullptr) << miss.what;
        EXPECT_EQ(gml::get_instance_creation_code(miss.room, miss.id), nullptr) << miss.what;
    }
    // Rooms 377 and 379 lie on either side of the keyed 378, while 2 and 383 have instance code
    // but no room code. 32767 and 32768 straddle the limit of a signed 16-bit number.
    for (int32_t room : {-1, 1, 2, 377, 379, 383, 32767, 32768, INT_MAX, INT_MIN})
        EXPECT_EQ(gml::get_room_creation_code(room), nullptr) << "room " << room;
}

TEST_F(CreationCodeLookup, ATableAsLargeAsTheGamesFindsEveryKeyAndNoOther)
{
    // 6119 keys over 275 rooms, ids shared between rooms as the game's are:
    // the probes of the open table must find each and stop on the misses.
    std::vector<gml::InstanceCreationCode> keys;
    // Rooms 2 to 267 get 23 keys each, which makes 6118, and room 268 gets the last one. The term
    // (room % 7) * 3 repeats every seven rooms, so rooms 2 and 9 hold the same ids, starting at
    // 100139.
    for (int32_t room = 2; keys.size() < 6119; room += 1)
        for (int32_t k = 0; k < 23 && keys.size() < 6119; ++k)
            keys.push_back({room, 100133 + k * 131 + (room % 7) * 3, k % 2 ? lookup_frame_1 : lookup_frame_2});
    const gml::CreationCodeList lists[] = {{"large", {}, keys}};
    gml::creation_code_set(lists);
    // ASSERT stops at the first wrong key; EXPECT could print thousands of failures for one broken
    // table.
    for (const gml::InstanceCreationCode& key : keys)
        ASSERT_EQ(gml::find_instance_creation_code(key.room, key.instanceId), key.code)
            << "room " << key.room << ", instance " << key.instanceId;
    for (const gml::InstanceCreationCode& key : keys) {
        // Ids within a room are 131 apart, so id + 1 cannot be another key of that room.
        ASSERT_EQ(gml::find_instance_creation_code(key.room, key.instanceId + 1), nullptr);
        // The highest room used is 268, so room + 1000 is at least 1002 and has no keys, although
        // the id itself is known.
        ASSERT_EQ(gml::find_instance_creation_code(key.room + 1000, key.instanceId), nullptr);
    }
    gml::creation_code_set({});
    EXPECT_EQ(gml::find_instance_creation_code(keys[0].room, keys[0].instanceId), nullptr) << "an empty set has none";
}

TEST_F(CreationCodeLookup, TheFirstListHoldsAKeyGivenTwice)
{
    // The same key as in kLookupInstances but with the other body, so the answer tells which list
    // was used.
    constexpr gml::InstanceCreationCode kAgain[] = {{97, 101821, lookup_frame_2}};
    constexpr gml::RoomCreationCode kRoomAgain[] = {{0, lookup_room_378}};
    const gml::CreationCodeList lists[] = {{"lookup", kLookupRooms, kLookupInstances}, {"again", kRoomAgain, kAgain}};
    gml::creation_code_set(lists);
    EXPECT_EQ(gml::find_instance_creation_code(97, 101821), &lookup_frame_1);
    EXPECT_EQ(gml::get_room_creation_code(0), &lookup_room_0);
    // One clash is an instance key (97, 101821) and the other a room key (0), which gives the 2.
    EXPECT_EQ(gml::creation_code_check(lists).size(), 2u) << "and the check names both";
}

// The content lists run after the lists, and only while their content is
// said to be in use; a new set starts with that switch off.
TEST_F(CreationCodeLookup, TheContentListsRunOnlyWhileTheirContentIsInUse)
{
    // One key of each kind is new and the other repeats a key of the main lists. The new ones show
    // whether the content lists are searched, the repeated ones that the main lists still come
    // first.
    constexpr gml::InstanceCreationCode kContentInstances[] = {{2, 111901, lookup_frame_2},
                                                               {97, 101821, lookup_frame_2}};
    constexpr gml::RoomCreationCode kContentRooms[] = {{5, lookup_room_378}, {0, lookup_room_378}};
    const gml::CreationCodeList content[] = {{"content", kContentRooms, kContentInstances}};
    gml::creation_code_set(kLookupLists, content);
    struct Step {
        const char* what;
        bool on;
        CreationCodeFunction instance;
        CreationCodeFunction room;
    };
    // Each step tells the switch, except the first: as set.
    const Step kSteps[] = {
        {"as set", false, nullptr, nullptr},
        {"their content in use", true, &lookup_frame_2, &lookup_room_378},
        {"told again", true, &lookup_frame_2, &lookup_room_378},
        {"another content", false, nullptr, nullptr},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        // The first step makes no call, so it sees the state that creation_code_set alone leaves
        // behind. The third repeats the value of the second to show that telling it twice changes
        // nothing.
        if (&step != &kSteps[0]) gml::creation_code_use_content(step.on);
        EXPECT_EQ(gml::creation_code_content_in_use(), step.on);
        EXPECT_EQ(gml::find_instance_creation_code(2, 111901), step.instance);
        EXPECT_EQ(gml::get_room_creation_code(5), step.room);
        EXPECT_EQ(gml::find_instance_creation_code(97, 101821), &lookup_frame_1) << "the lists' key holds";
        EXPECT_EQ(gml::get_room_creation_code(0), &lookup_room_0);
    }
    // The switch is turned on first; otherwise the check below would pass even if a new set left
    // the switch untouched.
    gml::creation_code_use_content(true);
    gml::creation_code_set(kLookupLists, content);
    EXPECT_FALSE(gml::creation_code_content_in_use()) << "a new set starts with the switch off";
    EXPECT_EQ(gml::find_instance_creation_code(2, 111901), nullptr);
    gml::creation_code_use_content(true);
    gml::creation_code_set(kLookupLists);
    // The switch is turned on again after the set, so the null below comes from the absent content
    // lists and not from the switch being off.
    gml::creation_code_use_content(true);
    EXPECT_EQ(gml::find_instance_creation_code(2, 111901), nullptr) << "lists set without content lists have none";
    EXPECT_EQ(gml::find_instance_creation_code(2, 100133), &lookup_solid);
}

// --- what a room entry runs -------------------------------------------------------

// The room code of room 0 here writes its own self: a record that is gone
// when the code returns.
void entry_room_code_writes_self(GMLInstance* self, GMLInstance* other)
{
    gml::value_set_real(self->UserSlot(48), 99.0);
    // The other record is written as well, with a different value, so a trace found later on an
    // instance would show which of the two leaked.
    gml::value_set_real(other->UserSlot(48), 98.0);
    rk_test::journal().push_back("room code 0");
}

constexpr gml::RoomCreationCode kEntryRooms[] = {{0, entry_room_code_writes_self}};
// One placed instance per room, so a journal line such as "code 100020" also tells which room's
// code ran.
constexpr gml::InstanceCreationCode kEntryInstances[] = {
    {0, 100001, rk_test::journal_instance_code},
    {2, 100020, rk_test::journal_instance_code},
    {1, 100010, rk_test::journal_instance_code},
};
constexpr gml::CreationCodeList kEntryLists[] = {{"entry", kEntryRooms, kEntryInstances}};

class CreationCodeEntry : public rk_test::RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        gml::creation_code_set(kEntryLists);
        // The journal is shared by all tests and may hold lines from earlier ones, so it is
        // emptied last, just before the test body starts.
        rk_test::journal().clear();
    }
    static int64_t Count(const std::string& entry)
    {
        return std::count(rk_test::journal().begin(), rk_test::journal().end(), entry);
    }
};

TEST_F(CreationCodeEntry, ARoomWithoutRoomCodeStillRunsItsInstancesCode)
{
    ASSERT_TRUE(Enter(2));
    // The whole journal is compared, so the order counts too: the instance's creation code runs
    // before its create event, and room start comes last.
    EXPECT_EQ(rk_test::journal(),
              (std::vector<std::string>{"code 100020", "create 100020", "game start 100020", "room start 100020"}));
}

TEST_F(CreationCodeEntry, RoomCodeWritingItsSelfLeavesNoTrace)
{
    ASSERT_TRUE(Enter(0));
    EXPECT_EQ(Count("room code 0"), 1);
    // Slot 48 is the one the room code wrote. An untouched slot is Undefined, so a 99 or 98 that
    // reached a live instance would change the tag.
    for (int32_t id : Live())
        EXPECT_EQ(gml::value_tag(Find(id)->UserSlot(48)), gml::ValueTag::Undefined)
            << "instance " << id << " got what the room code wrote on its self";
}

TEST_F(CreationCodeEntry, APersistentRoomEnteredTwiceRunsItsCodeOnce)
{
    ASSERT_TRUE(Enter(1));
    // Room 2 lies between the two visits so that the second Enter(1) is a real return to the
    // persistent room.
    ASSERT_TRUE(Enter(2));
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Count("code 100010"), 1);
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(2));
    ASSERT_TRUE(Enter(0));
    EXPECT_EQ(Count("code 100001"), 2) << "a room that is not persistent runs it on every entry";
}

TEST_F(CreationCodeEntry, ACopyRunsItsSourcesCodeAndItsRunTimeInstancesNone)
{
    gml::GMLValue copy;
    gml::GMLValue source;
    gml::value_init_real(&source, 2);
    gml::room_duplicate(&copy, &source);
    const int32_t copyRoom = gml::truncate_to_int32(gml::value_number(&copy));
    // The built-in hands back the new room's index as a number. It has to lie past the kRooms
    // rooms of the test world, or the test would be entering one of those instead of the copy.
    ASSERT_GE(copyRoom, kRooms);
    ASSERT_TRUE(Enter(copyRoom));
    EXPECT_EQ(Count("code 100020"), 1) << "the copy's placed instance runs the source room's code";
    const double made = gml::script::create(5, 5, 3);
    EXPECT_GE(made, 200000.0) << "an instance made at run time carries a run-time id";
    EXPECT_EQ(gml::find_instance_creation_code(copyRoom, static_cast<int32_t>(made)), nullptr);
    // The source room is asked as well, because a copy goes by its source's keys and a run-time id
    // must miss there too.
    EXPECT_EQ(gml::find_instance_creation_code(2, static_cast<int32_t>(made)), nullptr);
}

}  // namespace

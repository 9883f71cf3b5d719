// The game hands its registrations to the runtime only when they are
// sound; otherwise start-up stops with every problem said.
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/GameObjects.h"

#include <gtest/gtest.h>

#include <string>

#include "runekiln/lib/rooms/CreationCode.h"

namespace {

using namespace qwv2;
using enum catalogue::ObjectId;
using enum catalogue::RoomId;

// The two event bodies do nothing; they are separate functions so that a lookup can be told apart
// by address, showing which registration won or reached which room.
void on_alarm(gml::GMLInstance*, gml::GMLInstance*) {}
void on_other_alarm(gml::GMLInstance*, gml::GMLInstance*) {}
// Stands in as an input filter for the duplicate check; no test here calls it, so its answer does
// not matter.
bool filter(int32_t, int32_t) { return false; }

// The collision row gives an object where the alarm row gives a number: objEnemyParent reaches the
// runtime as subtype 50. The weapon row must stay second, because the hand-over test reads it as
// events[1].
constexpr EventEntry kPlayerEvents[] = {
    {objPlayerParent, gml::kEventAlarm, 0, on_alarm},
    {objWeaponParent, gml::kEventCollision, objEnemyParent, on_alarm},
};
// Only the second row repeats kPlayerEvents: same object, same event, same alarm 0. Its function
// differs on purpose, so the duplicate must be found by the key and not by the function. Alarm 1
// is new and no complaint about it is expected.
constexpr EventEntry kRepeatedPlayerEvents[] = {
    {objPlayerParent, gml::kEventAlarm, 1, on_alarm},
    {objPlayerParent, gml::kEventAlarm, 0, on_other_alarm},
};
// The same row twice in one table, so the subsystem clashes with itself and the message names
// "input" on both sides.
constexpr InputFilterEntry kFilters[] = {{objPlayerParent, filter}, {objPlayerParent, filter}};

// The two rooms get different functions, so a lookup that mixed up the rooms would return the
// wrong address.
constexpr RoomCodeEntry kRoomCode[] = {{rmMenuHome, on_alarm}, {rmFirstLevelRoom, on_other_alarm}};
constexpr InstanceCodeEntry kInstanceCode[] = {{rmFirstLevelRoom, 100123, on_alarm}};
constexpr RoomCodeEntry kRepeatedRoomCode[] = {{rmFirstLevelRoom, on_alarm}};
// Two separate faults in one table: the first row repeats the room and instance id of
// kInstanceCode with another function, the second has an unused id, 100124, but no function. Both
// must be reported by the same start-up.
constexpr InstanceCodeEntry kRepeatedInstanceCode[] = {{rmFirstLevelRoom, 100123, on_other_alarm},
                                                       {rmFirstLevelRoom, 100124, nullptr}};

// The generated content's own rooms: room code for a room the game gives
// none, and instance code for a placed id of the level's room.
constexpr RoomCodeEntry kGeneratedRoomCode[] = {{rmLevelEditor, on_other_alarm}};
// Id 111901 is absent from kInstanceCode although the room is the same, so it adds to the level's
// room without clashing with 100123.
constexpr InstanceCodeEntry kGeneratedInstanceCode[] = {{rmFirstLevelRoom, 111901, on_other_alarm}};
// A generated key the game's own tables also give.
constexpr InstanceCodeEntry kClashingGeneratedCode[] = {{rmFirstLevelRoom, 100123, on_other_alarm}};

// The positional fields are the name, the events and the input filters, in that order. The tables
// are constants at namespace scope, so they exist for the whole run of the process.
SubsystemTables player_tables() { return {"player", kPlayerEvents, {}}; }
SubsystemTables generated_code_tables()
{
    return {.name = "levels",
            .roomCode = kRoomCode,
            .instanceCode = kInstanceCode,
            .generatedRoomCode = kGeneratedRoomCode,
            .generatedInstanceCode = kGeneratedInstanceCode};
}
// Holds nothing but the clashing row, so the refusal it causes can come only from room 11,
// instance 100123.
SubsystemTables clashing_generated_tables()
{
    return {.name = "generated_rooms", .generatedInstanceCode = kClashingGeneratedCode};
}
SubsystemTables level_code_tables() { return {.name = "levels", .roomCode = kRoomCode, .instanceCode = kInstanceCode}; }
SubsystemTables repeated_code_tables()
{
    return {.name = "more_levels", .roomCode = kRepeatedRoomCode, .instanceCode = kRepeatedInstanceCode};
}
SubsystemTables repeating_tables() { return {"repeating", kRepeatedPlayerEvents, {}}; }
SubsystemTables filter_tables() { return {"input", {}, kFilters}; }
SubsystemTables empty_tables() { return {"empty", {}, {}}; }

class RegisterGameEvents : public ::testing::Test {
protected:
    // The runtime keeps both sets of registrations outside the fixture. They are emptied after
    // each test because the tests of refused tables expect to find nothing registered, which sound
    // tables left by an earlier test would spoil.
    void TearDown() override
    {
        gml::event_registrations_set({});
        gml::creation_code_set({});
    }
};

TEST_F(RegisterGameEvents, SoundTablesAreHandedOverWithTheGamesObjectFacts)
{
    // The empty subsystem comes along to show that having no rows is no fault and that it still
    // gets a list of its own: two subsystems, two lists.
    constexpr SubsystemTablesFunction kSubsystems[] = {&player_tables, &empty_tables};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(register_game_events(kSubsystems));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is said when all is well";

    const gml::GameRegistrations& given = gml::event_registrations();
    // Object indices run from 0 to 2333, so the count is one past the highest. The fallback
    // parents below are objPlayerParent (36) and objWeaponParent (145).
    EXPECT_EQ(given.objectCount, 2334);
    ASSERT_EQ(given.fallbackParents.size(), 2u);
    EXPECT_EQ(given.fallbackParents[0], 36);
    EXPECT_EQ(given.fallbackParents[1], 145);
    // The size checks before indexing are assertions, so a wrong size ends the test instead of
    // reading past the end.
    ASSERT_EQ(given.lists.size(), 2u);
    EXPECT_STREQ(given.lists[0].source, "player");
    ASSERT_EQ(given.lists[0].events.size(), 2u);
    EXPECT_EQ(given.lists[0].events[1].object, 145);
    EXPECT_EQ(given.lists[0].events[1].subtype, 50) << "the collision names the enemy parent";
    ASSERT_NE(given.objectName, nullptr);
    EXPECT_STREQ(given.objectName(36), "objPlayerParent");
    EXPECT_STREQ(given.objectName(3), "objMenuDrifter") << "the record's name, not an alias";
    // Index 1 lies below the object count and still has no name: the indices have gaps, and
    // callers of objectName must expect null.
    EXPECT_EQ(given.objectName(1), nullptr) << "not in the catalogue";
}

// A repeated key refuses the whole start-up. The subsystem order decides the wording: player is
// listed first and so is "first by", while repeating, listed second, is the one that registered
// again.
TEST_F(RegisterGameEvents, ADuplicateStopsStartUpNamingObjectEventAndBothSubsystems)
{
    struct Case {
        const char* what;
        std::vector<SubsystemTablesFunction> subsystems;
        std::string said;
    } const cases[] = {
        {"an event registered by two subsystems",
         {&player_tables, &repeating_tables},
         "cannot start the game: event registration: object 36 (objPlayerParent), alarm 0: registered twice (by "
         "repeating, first by player)\n"},
        {"an input filter registered twice by one subsystem",
         {&filter_tables},
         "cannot start the game: event registration: object 36 (objPlayerParent), input filter: registered twice "
         "(by input, first by input)\n"},
    };
    // Each case is a full start-up. The message is searched for and not compared whole, so further
    // lines on standard error would not fail the case.
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(register_game_events(c.subsystems)) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_TRUE(gml::event_registrations().lists.empty()) << c.what << ": nothing is handed over";
    }
}

// Follows creation code from a subsystem's tables to the runtime's two lookups, one by room and
// one by room and instance id.
TEST_F(RegisterGameEvents, CreationCodeReachesTheRoomsItNames)
{
    constexpr SubsystemTablesFunction kSubsystems[] = {&player_tables, &level_code_tables};
    EXPECT_TRUE(register_game_events(kSubsystems));
    const int32_t menu = catalogue::ToIndex(rmMenuHome);
    const int32_t level = catalogue::ToIndex(rmFirstLevelRoom);
    EXPECT_EQ(gml::get_room_creation_code(menu), &on_alarm);
    EXPECT_EQ(gml::get_room_creation_code(level), &on_other_alarm);
    EXPECT_EQ(gml::get_instance_creation_code(level, 100123), &on_alarm);
    // Instance 100123 is registered for the level's room only. Asking for it under the menu's room
    // gives null, so the room is part of the key.
    EXPECT_EQ(gml::get_instance_creation_code(menu, 100123), nullptr) << "an instance id belongs to its room";
    // The level editor has code only in the generated tables, which this subsystem leaves out.
    EXPECT_EQ(gml::get_room_creation_code(catalogue::ToIndex(rmLevelEditor)), nullptr);
}

// Checking goes on after the first fault: one start-up has to report the repeated room, the
// repeated instance and the missing function, each naming the subsystem at fault. Room 11 is
// rmFirstLevelRoom.
TEST_F(RegisterGameEvents, CreationCodeGivenTwiceOrWithoutAFunctionStopsStartUp)
{
    constexpr SubsystemTablesFunction kSubsystems[] = {&level_code_tables, &repeated_code_tables};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(register_game_events(kSubsystems));
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* line :
         {"cannot start the game: creation code: room 11: creation code registered twice (by more_levels, "
          "first by levels)\n",
          "cannot start the game: creation code: room 11, instance 100123: creation code registered twice (by "
          "more_levels, first by levels)\n",
          "cannot start the game: creation code: room 11, instance 100124: creation code without a function (in "
          "more_levels)\n"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\nsaid:\n" << said;
    // The menu's room code was sound and given once, yet it is not registered either: one faulty
    // row holds back every creation code table.
    EXPECT_EQ(gml::get_room_creation_code(catalogue::ToIndex(rmMenuHome)), nullptr) << "nothing is handed over";
}

// Generated rows are registered with the others but answer only while the game is told that its
// content is the generated one. One registration serves all cases, so their order matters: the
// untouched state comes first, then the switch goes on, then off again.
TEST_F(RegisterGameEvents, TheGeneratedRoomsCodeRunsOnlyOverTheGeneratedContent)
{
    constexpr SubsystemTablesFunction kSubsystems[] = {&player_tables, &generated_code_tables};
    ASSERT_TRUE(register_game_events(kSubsystems));
    const int32_t level = catalogue::ToIndex(rmFirstLevelRoom);
    const int32_t editor = catalogue::ToIndex(rmLevelEditor);
    // (content, what the game is told of it, the generated room's instance
    // code, its room code)
    enum class Told { Nothing, Generated, Other };
    struct Case {
        const char* content;
        Told told;
        gml::CreationCodeFunction instance;
        gml::CreationCodeFunction room;
    };
    const Case cases[] = {
        {"as registered, before any content is known", Told::Nothing, nullptr, nullptr},
        {"the content tool's", Told::Generated, &on_other_alarm, &on_other_alarm},
        {"other content after it", Told::Other, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Only the second and third cases call the switch; the first sees the state that
        // registration left behind.
        if (c.told != Told::Nothing) use_generated_content_code(c.told == Told::Generated);
        EXPECT_EQ(gml::get_instance_creation_code(level, 111901), c.instance);
        EXPECT_EQ(gml::get_room_creation_code(editor), c.room);
        // These keys come from the plain tables, so they must answer the same in all three states,
        // in the very room that also has a generated instance.
        EXPECT_EQ(gml::get_instance_creation_code(level, 100123), &on_alarm) << "the game's own keys stay";
        EXPECT_EQ(gml::get_room_creation_code(level), &on_other_alarm);
    }
}

// One process runs a game over the generated content, then a runtime given
// creation code of its own (a test's demo rooms) over generated content
// too: the switch the first game set must not carry its code into the
// second, whose own code runs, nor keep the first content's fact after it.
TEST_F(RegisterGameEvents, TheGeneratedSwitchActsOnlyOnTheCodeItWasSetFor)
{
    // The first game: registered through the subsystems, then switched to generated content.
    constexpr SubsystemTablesFunction kSubsystems[] = {&player_tables, &generated_code_tables};
    ASSERT_TRUE(register_game_events(kSubsystems));
    use_generated_content_code(true);
    const int32_t level = catalogue::ToIndex(rmFirstLevelRoom);
    const int32_t editor = catalogue::ToIndex(rmLevelEditor);
    // Proves that the generated code was active before the hand-over. Without this, the null
    // answers expected later would also pass if the switch had done nothing.
    ASSERT_EQ(gml::get_instance_creation_code(level, 111901), &on_other_alarm);

    // Room 40 appears in none of the game's tables here, so an answer for it can come only from
    // the second runtime's list.
    constexpr gml::RoomCreationCode kOwnRooms[] = {{40, on_alarm}};
    constexpr gml::InstanceCreationCode kOwnInstances[] = {{40, 100001, on_alarm}};
    const gml::CreationCodeList own[] = {{"demo", kOwnRooms, kOwnInstances}};
    // The second runtime's code is set directly, without register_game_events. This replaces the
    // first game's code and also has to drop the fact that generated content is in use.
    gml::creation_code_set(own);
    EXPECT_FALSE(generated_content_in_use()) << "the first game's content is not the second's";
    // Both values are tried because turning the switch on is the risky step: it must not bring
    // back the first game's generated rows. Turning it off must leave the second runtime's own
    // code in place.
    for (const bool generated : {true, false}) {
        SCOPED_TRACE(generated ? "the second content is the generated one" : "the second content is another");
        use_generated_content_code(generated);
        EXPECT_EQ(generated_content_in_use(), generated);
        EXPECT_EQ(gml::get_room_creation_code(40), &on_alarm) << "the second runtime's own code runs";
        EXPECT_EQ(gml::get_instance_creation_code(40, 100001), &on_alarm);
        EXPECT_EQ(gml::get_instance_creation_code(level, 111901), nullptr) << "none of the first game's";
        // Instance 100123 was one of the first game's plain rows, so those are gone as well, not
        // just the generated ones.
        EXPECT_EQ(gml::get_instance_creation_code(level, 100123), nullptr);
        EXPECT_EQ(gml::get_room_creation_code(editor), nullptr);
    }
}

// The clash is reported at registration, before anything is said about the content. Waiting for
// the switch would let a game start whose instance 100123 has two functions.
TEST_F(RegisterGameEvents, AGeneratedKeyTheGameAlsoGivesStopsStartUp)
{
    constexpr SubsystemTablesFunction kSubsystems[] = {&level_code_tables, &clashing_generated_tables};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(register_game_events(kSubsystems));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot start the game: creation code: room 11, instance 100123: creation code registered "
                        "twice (by generated_rooms, first by levels)\n"),
              std::string::npos)
        << said;
}

}  // namespace

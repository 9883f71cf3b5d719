// Every room with creation code entered as the game enters it, in each
// difficulty mode (0, 1 and the unknown 2): each keyed instance shows what
// its body does, every room body leaves its globals, `with` effects and
// calls; a floor entered again switches its arrows; rooms whose exits meet
// no wall, or have no shape, still finish their change.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BodyEffects.h"
#include "KeyedRoomsWorld.h"
#include "Software/Code/level/creation_code/FirstBlockBodies.h"
#include "Software/Code/level/creation_code/FloorRevisitCheck.h"
#include "Software/Code/state/LevelJumpState.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"

namespace keyedrooms {
namespace {

using namespace bodyeffects;

// Rooms are 960 wide: room_width - 40 is 920, - 50 is 910.
const std::vector<BodyEffects>& body_effects()
{
    // Built once, on the first call, and not changed afterwards, so the row pointers effects_of
    // hands out stay valid through the whole run. A row's first string has to match body_name's
    // spelling exactly, as it is the only link between a key and its expected values. An exit's
    // walk values come back in the last test of this file: icc_139_122103 has walk(2, 0, -960,
    // 256), and instance 122103 shows 2 in move_dx.
    static const std::vector<BodyEffects> rows = {
        // exits
        {"icc_139_122103", join({next_room(), is(B::image_yscale, kProbeY2)}, walk(2, 0, -960, 256))},
        {"icc_141_122104", join({previous_room(), is(B::image_yscale, kProbeYMinus2)}, walk(-2, 0, 960, -256))},
        {"icc_141_122105", join({next_room(), is(B::image_xscale, kProbeX2)}, walk(0, -2, -128, 752))},
        {"icc_140_122106", join({previous_room(), is(B::image_xscale, kProbeX2)}, walk(0, 2, 128, -752))},
        {"icc_140_122107", join({next_room(), is(B::image_xscale, kProbeX2)}, walk(0, -2, 0, 320))},
        {"icc_144_122108", join({previous_room(), is(B::image_xscale, kProbeX2)}, walk(0, 2, 0, -320))},
        {"icc_183_128791", join({previous_room(), is(B::image_xscale, kProbeX4)}, walk(0, -2, 0, 0))},
        {"icc_183_128770", join({next_room(), is(B::image_yscale, kProbeYMinus4)}, walk(-2, 0, 920, 0))},
        {"icc_183_128792", join({previous_room(), is(B::image_xscale, kProbeX4)}, walk(0, 2, 0, 0))},
        {"icc_147_128767", join({previous_room(), is(B::image_yscale, kProbeYMinus4)}, walk(2, 0, -920, 0))},
        {"icc_147_128768", join({next_room(), is(B::image_yscale, kProbeYMinus4)}, walk(-2, 0, 910, 0))},
        {"icc_184_128771", join({previous_room(), is(B::image_yscale, kProbeYMinus4)}, walk(2, 0, -920, 0))},
        {"icc_187_128721",
         join({previous_room(), is(B::image_yscale, 1), is(B::image_xscale, 1)}, walk(0, 2, 0, -512))},
        {"icc_187_128722", join({next_room(), is(B::image_yscale, kProbeYMinus4)}, walk(2, 0, -960, 0))},
        {"icc_186_128723", join({next_room(), is(B::image_xscale, kProbeX4)}, walk(0, -2, 0, 0))},
        {"icc_186_128724", join({previous_room(), is(B::image_yscale, kProbeYMinus4)}, walk(-2, 0, 1024, 0))},
        {"icc_186_128964", join({next_room(), is(B::image_xscale, kProbeX4)}, walk(0, 2, 0, 0))},
        {"icc_185_128714", join({next_room(), is(B::image_yscale, 1)}, walk(0, -2, 0, 512))},
        {"icc_56_132010", join({next_room()}, walk(-1, 0, 512, 384))},
        {"icc_137_122544", join({target(RoomId::room_136), is(B::image_yscale, kProbeY2)}, walk(-2, 0, 1152, 0))},
        {"icc_377_122544", join({target(RoomId::room_375), is(B::image_yscale, kProbeY2)}, walk(-2, 0, 1152, 0))},
        {"icc_137_124553",
         join({target(RoomId::rmFlashBackdrop), is(B::image_yscale, kProbeYMinus2)}, walk(2, 0, -1064, -192))},
        {"icc_136_122541", join({target(RoomId::room_138), is(B::image_xscale, kProbeX2)}, walk(0, -2, 0, 608))},
        {"icc_375_122541", join({target(RoomId::room_376), is(B::image_xscale, kProbeX2)}, walk(0, -2, 0, 608))},
        {"icc_136_122542", join({target(RoomId::room_137), is(B::image_yscale, kProbeY2)}, walk(2, 0, -1152, 0))},
        {"icc_375_122542", join({target(RoomId::room_377), is(B::image_yscale, kProbeY2)}, walk(2, 0, -1152, 0))},
        {"icc_138_122543", join({target(RoomId::room_136), is(B::image_xscale, kProbeX2)}, walk(0, 2, 0, -608))},
        {"icc_376_122543", join({target(RoomId::room_375), is(B::image_xscale, kProbeX2)}, walk(0, 2, 0, -608))},
        {"icc_65_106519",
         {target(RoomId::room_68), is(V::entry_offset_x, 0), is(V::entry_offset_y, 0), is(B::image_angle, -90)}},
        {"icc_68_106519",
         {target(RoomId::room_65), is(V::entry_offset_x, 0), is(V::entry_offset_y, 0), is(B::image_angle, -90)}},
        {"icc_167_106519",
         {target(RoomId::room_168), is(V::entry_offset_x, 0), is(V::entry_offset_y, 0), is(B::image_angle, -90)}},
        {"icc_168_106519",
         {target(RoomId::room_167), is(V::entry_offset_x, 0), is(V::entry_offset_y, 0), is(B::image_angle, -90)}},
        // markers
        {"icc_144_122238", {faces(ObjectId::objLevelExitTrigger)}},
        {"icc_144_122249", {faces(ObjectId::objLevelExitTrigger), is(B::image_index, 3)}},
        {"icc_144_122250", {faces(ObjectId::objLevelExitTrigger), is(B::image_index, 1)}},
        {"icc_144_122254", {faces(ObjectId::objLevelExitTrigger), is(B::image_index, 2)}},
        {"icc_144_122255", {faces(ObjectId::objLevelExitTrigger), is(B::image_index, 4)}},
        {"icc_144_122256", {faces(ObjectId::objLevelExitTrigger), is(B::image_index, 5)}},
        {"icc_185_139943", {faces(ObjectId::objExitGuardSetPropC)}},
        {"icc_185_139941", {faces(ObjectId::objExitGuardSetPropD)}},
        // areas: the rectangle from the instance's own corner
        {"icc_139_122119",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 1000), is(V::rect_bottom, 496)}},
        {"icc_141_122118",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 752), is(V::rect_bottom, 752)}},
        {"icc_140_122112",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 752), is(V::rect_bottom, 528)}},
        {"icc_140_122113",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 624), is(V::rect_bottom, 768)}},
        {"icc_144_122115",
         {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, 544), is(V::rect_bottom, 392)}},
        {"icc_147_129001", {is(V::area_height, 88), is(V::area_width, 152)}},
        // props
        {"icc_169_125453", {is(B::image_angle, 285)}},
        {"icc_139_121639", {within(B::image_angle, 0, 360)}},
        {"icc_65_106494", {is(B::image_angle, 225)}},
        {"icc_185_128678", {is(B::image_angle, 175)}},
        {"icc_79_108957", {is(B::image_angle, -60)}},
        {"icc_243_136416", {is(B::image_angle, -1)}},
        {"icc_137_124306", {is(B::image_angle, 80), is(B::solid, 1)}},
        {"icc_58_105791", {is(B::image_index, 2), is(B::image_angle, 180)}},
        {"icc_138_124334", {within(B::image_angle, 90, 100), is(B::image_index, 1)}},
        {"icc_172_137129", {is(B::image_angle, 270), is(B::image_index, 4)}},
        {"icc_167_106493", {is(B::image_angle, -90), is(B::image_index, 1)}},
        {"icc_167_106490", {is(B::image_angle, -90), is(B::visible, 0)}},  // money_unlocked is 0
        {"icc_149_124511", {is(B::sprite_index, 1462), is(B::image_index, 1)}},
        {"icc_149_124566", {is(V::draw_colour, 16777215)}},
        // characters
        {"icc_147_128759", {is(B::sprite_index, 2294)}},
        {"icc_186_128805", {is(B::sprite_index, 2291)}},
        {"icc_147_128755", {is(B::sprite_index, 2293), is(B::direction, 180)}},
        {"icc_184_128933", {is(B::sprite_index, 2288), is(B::direction, 180)}},
        {"icc_138_139848", {is(V::enemy_aim_direction, 270)}},
        // the set piece of rooms 136 and 375
        {"icc_136_124430", {is(V::chase_on_cue, 1), is(B::direction, 180)}},
        {"icc_136_124134", {is(V::chase_on_cue, 1)}},
        {"icc_136_124135", {is(V::chase_on_cue, 0)}},
        {"icc_136_124427", {is(B::direction, 180), is(V::chase_on_cue, 0)}},
        {"icc_136_124433", {is(V::chase_on_cue, 0), is(B::direction, 270)}},
        {"icc_136_124568", {is(V::pose_class, 4)}},
        // sprites with a hit burst
        {"icc_56_131249", {is(B::sprite_index, 1463), is(B::image_index, 6), within(B::image_angle, 0, 360)}},
        {"icc_56_131250", {is(B::sprite_index, 1463), is(B::image_index, 0), is(B::image_angle, 0)}},
        {"icc_56_131251", {is(B::sprite_index, 1463), is(B::image_index, 1)}},
        {"icc_56_131252", {is(B::sprite_index, 1463), is(B::image_index, 7)}},
    };
    return rows;
}

// Looks a body up by name with a plain linear search and returns a pointer into the static table,
// which the caller must not keep a changed copy of or free. Null means the table has no such body.
const BodyEffects* effects_of(const std::string& body)
{
    for (const BodyEffects& row : body_effects())
        if (body == row.body) return &row;
    // Null is an ordinary answer here: the keys cover bodies of several blocks, and the test over
    // every key uses null to pass over those this table does not describe.
    return nullptr;
}

// Guards the test over every key below, which skips a body without a row. A row left out or
// misspelt would go unnoticed there, and is reported here by name.
TEST(KeyedRoomsTable, EveryBodyOfTheFirstBlockHasARow)
{
    for (const qwv2::creation_code::BodyCode& entry : qwv2::creation_code::kFirstBlockBodies) {
        const std::string body = body_name(entry.body);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Names without the prefix have no rows in the table; the effects of room code are
        // checked in tests of their own further down.
        if (body.rfind("icc_", 0) != 0) continue;
        // An expectation and not an assertion, so one run lists all the bodies that lack a row.
        EXPECT_NE(effects_of(body), nullptr) << body;
    }
}

// The level clock the room code starts, counted.
int g_keyedClockStarts = 0;

// The keyed world with the level clock's start replaced by a counter, so a test can tell whether a
// room's code started the clock and how often. The counter is a global because the hook is a
// lambda without captures.
class KeyedRooms : public KeyedRoomsWorld {
protected:
    void SetUp() override
    {
        KeyedRoomsWorld::SetUp();
        // The counter outlives the fixture, so a count left by an earlier test has to be cleared.
        g_keyedClockStarts = 0;
        set_level_clock({.start = [] { ++g_keyedClockStarts; }});
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the counting hook goes first, then the world, and
        // no later test is left with this file's hook.
        set_level_clock({});
        KeyedRoomsWorld::TearDown();
    }
};

// Enters each keyed room once per mode and compares every instance key of that room with its row.
// The counts at the end prove that no key was passed over on the way.
TEST_F(KeyedRooms, EveryKeyShowsItsBodysEffectInEveryMode)
{
    // The row of icc_167_106490 expects visible 0, which holds only while this is 0. The other
    // value has its own test below.
    SetGlobal(GlobalSlot::money_unlocked, 0);
    int checked = 0;
    for (double mode : {0.0, 1.0, 2.0}) {
        for (int32_t room : keyed_rooms()) {
            // The mode must be set before Enter, because creation code runs during the room change
            // and would otherwise still see the previous mode.
            SetGlobal(GlobalSlot::hard_mode, mode);
            // Asserted, since the checks below read instances of the current room. After a change
            // that failed they would read those of another room.
            ASSERT_TRUE(Enter(room)) << "room " << room << " finishes its change";
            ASSERT_EQ(gml::script::current_room(), room);
            // The whole key table is walked for each room and filtered, so the keys need not be
            // sorted or grouped by room.
            for (const InstanceCodeKey& key : kInstanceCodeKeys) {
                if (ToIndex(key.room) != room) continue;
                const BodyEffects* row = effects_of(body_name(key.body));
                if (!row) continue;  // other blocks have tables of their own
                check_key(room, key.instanceId, *row, mode);
                ++checked;
            }
        }
    }
    int keyed = 0;
    for (const InstanceCodeKey& key : kInstanceCodeKeys) keyed += effects_of(body_name(key.body)) != nullptr;
    // The right side counts keys without entering a room, so a room absent from keyed_rooms()
    // shows up as a shortfall. With 94 keys, three modes make 282 checks.
    EXPECT_EQ(checked, 3 * keyed);
    // Fixed as a number because a lost row lowers both sides of the comparison above alike and
    // would pass it.
    EXPECT_EQ(keyed, 94) << "the first block's keys";
}

// Covers both values of the flag for instance 106490, where the table can hold only one.
TEST_F(KeyedRooms, TheVisibilityFollowsTheUnlock)
{
    SetGlobal(GlobalSlot::money_unlocked, 1);
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_167)));
    EXPECT_EQ(gml::script::get(Placed(106490), B::visible), 1) << "unlocked: placed visibility kept";
    SetGlobal(GlobalSlot::money_unlocked, 0);
    // Going through room 65 makes the next line a real change from another room, so the body of
    // room 167 runs again, now with the flag at 0.
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_65)));
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_167)));
    EXPECT_EQ(gml::script::get(Placed(106490), B::visible), 0);
}

// --- room bodies --------------------------------------------------------------------

struct RoomBodyCase {
    // The room whose code is checked. Neighbouring cases, and the last and first, name different
    // rooms, so each Enter in the test is a change.
    RoomId room;
    // The values the globals must have after entry; the test derives its wrong starting values
    // from these.
    std::vector<std::pair<GlobalSlot, double>> globals;
    // Whether entry writes kill_sprite_list, which the test takes as the sign of a level reset.
    bool resetsLevel;
    // How often one single entry starts the level clock, 0 or 1 in the cases below.
    int clockStarts;
    bool checkpoint;  // level_jump_request takes the level in global 142
};

// Spoils all the state a room's code could write, enters the room and then looks at what was
// written. A case with false, 0 or no checkpoint is checked as well: there the spoilt or neutral
// value must still stand.
TEST_F(KeyedRooms, RoomBodiesLeaveTheirGlobalsAndCalls)
{
    using G = GlobalSlot;
    // Shared by rooms 375 and 136, whose code leaves the same globals. What sets the two apart,
    // the kept number, is checked in the next test.
    const std::vector<std::pair<G, double>> kVault = {
        {G::objective_shown, 0}, {G::east_exit_open, 0}, {G::north_exit_open, 0}};
    const std::vector<std::pair<G, double>> kStart = {{G::objective_shown, 0}, {G::loadout_set, 0}};
    const RoomBodyCase cases[] = {
        {RoomId::room_146, {{G::hud_enabled, 1}, {G::objective_shown, 0}, {G::loadout_set, 0}}, true, 0, false},
        {RoomId::room_139,
         {{G::objective_shown, 0}, {G::loadout_choice, 0}, {G::loadout_set, 1}, {G::spawn_release, 0}},
         true,
         1,
         true},
        {RoomId::room_144, {{G::spawn_release, 1}}, false, 0, false},
        {RoomId::room_375, kVault, true, 1, false},
        {RoomId::room_136, kVault, true, 1, false},
        {RoomId::room_172, {{G::objective_shown, 0}}, true, 0, false},
        {RoomId::room_65, kStart, true, 0, false},
        {RoomId::room_87, kStart, true, 0, false},
        {RoomId::room_98, kStart, true, 0, false},
        {RoomId::room_167, kStart, true, 0, false},
    };
    for (double mode : {0.0, 1.0, 2.0}) {
        for (const RoomBodyCase& c : cases) {
            const std::string where = "room " + std::to_string(ToIndex(c.room)) + ", mode " + std::to_string(mode);
            SetGlobal(G::hard_mode, mode);
            // Seven more than the expected value can never equal it, so a global passes only if
            // the room's code wrote it. For room 139, loadout_set starts at 8 and must end at 1,
            // and spawn_release starts at 7 and must end at 0.
            for (const auto& [global, value] : c.globals) SetGlobal(global, value + 7);
            // A marker value: after entry the test asks only whether it is still -7, not what
            // replaced it.
            SetGlobal(G::kill_sprite_list, -7);
            // Together with the -1 below this makes the checkpoint visible: in room 139
            // pendingLevel must go from -1 to 12, in the other rooms it must stay -1.
            SetGlobal(G::current_level, 12);
            level_jump_state().pendingLevel = -1;
            // Cleared for every case, since the expected number is for one entry and the counter
            // would otherwise add up over cases and modes.
            g_keyedClockStarts = 0;
            ASSERT_TRUE(Enter(ToIndex(c.room))) << where;
            for (const auto& [global, value] : c.globals)
                EXPECT_EQ(gml::script::global_number(global), value) << where << ", global " << ToIndex(global);
            // Compares two truth values: whether the marker was overwritten, and whether this room
            // should overwrite it. A reset that should not happen fails too.
            EXPECT_EQ(gml::script::global_number(G::kill_sprite_list) != -7, c.resetsLevel) << where;
            EXPECT_EQ(g_keyedClockStarts, c.clockStarts) << where;
            EXPECT_EQ(level_jump_state().pendingLevel, c.checkpoint ? 12 : -1) << where;
        }
    }
}

// Effects of room code that the table of globals cannot express: a changed depth on existing
// instances, a stored number and an element of the achievements array.
TEST_F(KeyedRooms, RoomCodeRestylesKeepsANumberAndAwards)
{
    ASSERT_TRUE(Enter(ToIndex(RoomId::rmFlashBackdrop)));
    int pieces = 0;
    for (GMLInstance* piece : Instances(ObjectId::objKnockedOffPiece)) {
        EXPECT_EQ(piece->core->depth, 2) << "every piece of room 149 drawn at depth 2";
        ++pieces;
    }
    // Without this count the loop above would pass with no pieces at all.
    EXPECT_EQ(pieces, 2);

    Value stored, zero(0);
    // Zeroed first, so that a 13 found later can only have been stored by the rooms entered here.
    persistent_number_set(stored.out(), zero);
    // Room 375 has to come before room 136. In the other order the 13 would already be stored, and
    // the check that room 375 leaves the number alone would fail.
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_375)));
    persistent_number_get(stored.out());
    const double before = stored.Number();
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_136)));
    persistent_number_get(stored.out());
    EXPECT_EQ(stored.Number(), 13) << "room 136 keeps 13";
    EXPECT_EQ(before, 0) << "room 375 runs the same start without it";

    ASSERT_TRUE(Enter(ToIndex(RoomId::room_172)));
    EXPECT_EQ(gml::value_number(gml::value_element(gml::script::global(GlobalSlot::achievements), 24)), 1);
}

// Rooms 52 and 335 count as the same floor, index 2 in room_visited_flags, so entering the second
// after the first is a return even though the room is a different one.
TEST_F(KeyedRooms, AReturnToAFloorSwitchesItsArrows)
{
    // The floors' room code is the floor revisit check alone here.
    static constexpr auto kCheck = [](GMLInstance* self, GMLInstance* other) {
        // The check writes a result through its first argument. The test looks only at the flags
        // and arrows, so the result is dropped.
        Value ignored;
        floor_revisit_check(ignored.out(), self, other);
    };
    // Both arrays are locals of the test body and stay in scope for all the Enter calls below.
    const gml::RoomCreationCode floors[] = {{ToIndex(RoomId::room_52), kCheck}, {ToIndex(RoomId::room_335), kCheck}};
    const gml::CreationCodeList lists[] = {{"floors", floors, {}}};
    gml::creation_code_set(lists);
    // Clears the flags of floors 0 to 4, so that the first entry to room 52 finds its floor not
    // yet visited.
    for (uint32_t floor = 0; floor < 5; ++floor)
        gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::room_visited_flags), floor), 0);

    // Collects control_enabled from every exit marker of the current room. Comparing the whole
    // vector also checks the number of arrows: {0, 0} needs exactly two.
    auto arrows = [] {
        std::vector<double> looks;
        for (GMLInstance* arrow : Instances(ObjectId::objExitMarker))
            looks.push_back(gml::value_number(gml::instance_user_slot(arrow, ToIndex(V::control_enabled))));
        return looks;
    };
    auto set_arrows = [] {
        for (GMLInstance* arrow : Instances(ObjectId::objExitMarker))
            gml::value_set_real(gml::instance_user_slot(arrow, ToIndex(V::control_enabled)), 1);
    };
    // The arrows' create event sets the first look; here the test does.
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_52)));
    // The first visit has to leave its mark, since the later entries are recognised as returns by
    // this flag.
    EXPECT_EQ(gml::value_number(gml::value_element(gml::script::global(GlobalSlot::room_visited_flags), 2)), 1);
    set_arrows();
    // Room 139 is not one of the two floors listed above, so the player leaves the floor before
    // coming back to it.
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_139)));
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_335)));
    EXPECT_EQ(arrows(), (std::vector<double>{0, 0})) << "room 335 is floor 2 again: a return";
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_52)));
    EXPECT_EQ(arrows(), (std::vector<double>{0, 0}));
    EXPECT_EQ(gml::value_number(gml::value_element(gml::script::global(GlobalSlot::room_visited_flags), 2)), 1)
        << "the flag stays set";
}

// --- rooms that would never end their change ------------------------------------------

class KeyedRoomsWithoutWalls : public KeyedRooms {
protected:
    void SetUp() override
    {
        // Set before the base SetUp so that the world is put up without walls from the start.
        // Masks stay on: the exits have a shape but nothing to meet.
        Shape() = {.walls = false, .masks = true, .extraRooms = false};
        KeyedRooms::SetUp();
    }
    void TearDown() override
    {
        KeyedRooms::TearDown();
        // Shape() is shared state that outlives the fixture, so it goes back to its defaults for
        // the tests that follow, after the world has been taken down.
        Shape() = {};
    }
};

TEST_F(KeyedRoomsWithoutWalls, StretchingExitsGoBackToTheirPlacedScale)
{
    // Each of these rooms has exits that the table expects at a probed scale when walls are there.
    // A stretch that waited for a wall would never end here, so Enter succeeding is itself part of
    // the check.
    for (RoomId room : {RoomId::room_139, RoomId::room_141, RoomId::room_183, RoomId::room_136}) {
        ASSERT_TRUE(Enter(ToIndex(room))) << "room " << ToIndex(room) << " finishes its change";
        for (GMLInstance* exit : Instances(ObjectId::objLevelExitTrigger)) {
            // Both axes are checked because the exits differ in the one they stretch: in room 141,
            // 122104 stretches along y and 122105 along x.
            EXPECT_EQ(gml::script::get(exit, B::image_xscale), 1);
            EXPECT_EQ(gml::script::get(exit, B::image_yscale), 1);
        }
    }
}

class KeyedRoomsWithoutMasks : public KeyedRooms {
protected:
    void SetUp() override
    {
        // The opposite case to the one above: walls are there to be met, but the exits have no
        // mask to meet them with.
        Shape() = {.walls = true, .masks = false, .extraRooms = false};
        KeyedRooms::SetUp();
    }
    void TearDown() override
    {
        KeyedRooms::TearDown();
        Shape() = {};
    }
};

TEST_F(KeyedRoomsWithoutMasks, ExitsWithoutAShapeKeepTheirScale)
{
    ASSERT_TRUE(Enter(ToIndex(RoomId::room_139)));
    // The exit of icc_139_122103, which the table expects at kProbeY2 in image_yscale when it has
    // a mask.
    GMLInstance* exit = Placed(122103);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(gml::script::get(exit, B::image_yscale), 1);
    // The 2 is the first of the body's walk values, so the scale left at 1 does not come from a
    // body that stopped early or never ran.
    EXPECT_EQ(gml::value_number(gml::instance_user_slot(exit, ToIndex(V::move_dx))), 2) << "the rest still runs";
}

}  // namespace
}  // namespace keyedrooms

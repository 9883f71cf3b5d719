// The tables by room, every row in both twins: the room entered next with the
// texts its cards show, and the music started on leaving; the rooms of one
// twin that the other does not know, the modes that choose no twin and a
// level-editor test play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/state/tables/RoomTables.h"
#include "tests/support/MenuRoom.h"

namespace qwv2 {
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace {

using namespace choicetest;

// The tables take their input from the current room, the globals and the controller, and leave
// part of their answer there. The world is shared by all rows of a test, so each test writes the
// inputs and marker values it depends on before it calls Run.
class RoomTables : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::chapters_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmContinueRoom)}; }
    void SetUp() override
    {
        MenuRoom::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before an instance is made in a world that may not have started.
        if (HasFatalFailure()) return;
        controller_ = Create(ObjectId::objGameController, 0, 0);
    }
    // The instances made by the fixture and by the test-play cases are cleared first, while the
    // world they live in still exists.
    void TearDown() override
    {
        Clear(ObjectId::objGameController);
        Clear(ObjectId::objTestPlayLoader);
        MenuRoom::TearDown();
    }
    static void Set(GlobalSlot slot, double value) { gml::value_set_real(Global(slot), value); }
    static void SetText(GlobalSlot slot, const char* text) { gml::value_set_string(Global(slot), TxString(text)); }
    // Runs a table in a room; its result as text ("undefined" or the number).
    std::string Run(gml::GMLValue* (*table)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*), int room)
    {
        // The room has to be entered before the call, because the table is given no room and
        // answers for the current one.
        EnterRoom(room);
        Value result;
        table(result.out(), self_.get(), self_.get());
        // Results of different kinds become text so that one comparison covers them: a scene row's
        // 67 reads "67", a track reads as its file name, and no result reads "undefined", which
        // stays distinct from the empty string. Numbers lose any fraction.
        if (result.Undefined()) return "undefined";
        if (result.Tag() == gml::ValueTag::String) return result.Text();
        return std::to_string(static_cast<int>(result.Number()));
    }
    gml::GMLInstance* controller_ = nullptr;
};

// Written into both card texts before a row runs, and so still there afterwards when the row
// stores no text.
constexpr const char* kUntouched = "-";
// The room returned decides where the onward room is also stored: for 67 and 73 it is in
// continue_room as well as target_room, for 182 in scene_room. Other results, such as 5, leave
// continue_room as it was.
constexpr int kResultsRoom = 67;
constexpr int kTapeRoom = 73;
constexpr int kInterludeRoom = 182;

// One row of the scene table: the room (normal, hard), the result and
// target_room in each twin ("-": not stored), the title and number texts.
struct SceneCase {
    // The index is the value of hard_mode, 0 or 1. A pair with equal numbers is a room both twins
    // share, and it can still lead to different places: room 15 gives target 11 in the normal twin
    // and 311 in the hard one.
    int room[2];
    int returns[2];
    // A -1 stands for a row that stores no target, since the test puts -1 there first. Room 168 is
    // such a row: it returns 169 and leaves target_room alone.
    int target[2];
    const char* title;
    const char* number;
};

// clang-format off
const SceneCase kSceneCases[] = {
    {{20, 20}, {76, 318}, {76, 318}, kUntouched, kUntouched},
    {{11, 311}, {67, 67}, {66, 66}, kUntouched, kUntouched},
    {{14, 329}, {67, 67}, {82, 82}, "JUNGLE BLAZE", "9TH SCENE"},
    {{89, 323}, {67, 67}, {98, 98}, kUntouched, kUntouched},
    {{15, 15}, {5, 5}, {11, 311}, "BELOW DECK", "1ST SCENE"},
    {{97, 97}, {5, 5}, {89, 323}, "CLIMBING", "6TH SCENE"},
    {{163, 163}, {5, 5}, {115, 338}, "DOWN THE HOLE", "10TH SCENE"},
    {{153, 153}, {5, 5}, {173, 345}, "LAST WISH", "12TH SCENE"},
    {{66, 66}, {182, 182}, {63, 63}, kUntouched, kUntouched},
    {{98, 98}, {182, 182}, {106, 106}, kUntouched, kUntouched},
    {{63, 63}, {5, 5}, {58, 313}, "CASEFILE", "2ND SCENE"},
    {{58, 313}, {67, 67}, {243, 243}, kUntouched, kUntouched},
    {{243, 243}, {73, 73}, {65, 65}, kUntouched, kUntouched},
    {{245, 245}, {182, 182}, {153, 153}, kUntouched, kUntouched},
    {{68, 68}, {5, 5}, {69, 315}, "COLD PRESS", "3RD SCENE"},
    {{168, 168}, {169, 169}, {-1, -1}, kUntouched, kUntouched},
    {{169, 169}, {5, 5}, {131, 358}, "RETREAT", "15TH SCENE"},
    {{299, 299}, {182, 182}, {190, 190}, kUntouched, kUntouched},
    {{69, 315}, {67, 67}, {72, 72}, kUntouched, kUntouched},
    {{72, 72}, {20, 20}, {76, 318}, kUntouched, kUntouched},
    {{92, 326}, {67, 67}, {99, 99}, kUntouched, kUntouched},
    {{109, 109}, {5, 5}, {92, 326}, "NO QUARTER", "7TH SCENE"},
    {{165, 165}, {5, 5}, {125, 372}, "TREMORS", "21ST SCENE"},
    {{281, 281}, {182, 182}, {170, 170}, kUntouched, kUntouched},
    {{171, 171}, {5, 5}, {136, 375}, "DIRTYCASH", "22ND SCENE"},
    {{285, 285}, {5, 5}, {217, 378}, "HOSTILE BID", "24TH SCENE"},
    {{125, 372}, {67, 67}, {280, 280}, kUntouched, kUntouched},
    {{86, 86}, {5, 5}, {110, 321}, "OPENING ROUND", "5TH SCENE"},
    {{110, 321}, {67, 67}, {117, 117}, "CLIMBING", "6TH SCENE"},
    {{117, 117}, {182, 182}, {97, 97}, kUntouched, kUntouched},
    {{116, 116}, {54, 54}, {19, 331}, "JUNGLE BLAZE", "9TH SCENE"},
    {{115, 338}, {67, 67}, {166, 166}, kUntouched, kUntouched},
    {{166, 166}, {5, 5}, {185, 344}, "STRAIGHT ON", "11TH SCENE"},
    {{185, 344}, {67, 67}, {245, 245}, kUntouched, kUntouched},
    {{124, 124}, {67, 67}, {172, 172}, kUntouched, kUntouched},
    {{131, 358}, {67, 67}, {146, 146}, kUntouched, kUntouched},
    {{233, 233}, {182, 182}, {235, 235}, kUntouched, kUntouched},
    {{237, 237}, {5, 5}, {226, 226}, "NABBED", "23RD SCENE"},
    {{241, 241}, {82, 82}, {-1, -1}, "UNDERPASS", "13TH SCENE"},
    {{250, 250}, {5, 5}, {127, 365}, "FIRST SCAR", "17TH SCENE"},
    {{252, 252}, {5, 5}, {134, 366}, "WRECKING", "18TH SCENE"},
    {{253, 253}, {5, 5}, {88, 258}, "HOME VISIT", "19TH SCENE"},
    {{287, 287}, {73, 73}, {157, 157}, "CITADEL", "14TH SCENE"},
    {{172, 172}, {73, 73}, {157, 157}, "CITADEL", "14TH SCENE"},
    {{302, 302}, {5, 5}, {139, 139}, "THE CHASM", "BONUS SCENE"},
    {{139, 139}, {67, 67}, {118, 118}, kUntouched, kUntouched},
};
// clang-format on

TEST_F(RoomTables, EverySceneRowInBothTwins)
{
    for (int twin = 0; twin < 2; ++twin) {
        for (const SceneCase& c : kSceneCases) {
            SCOPED_TRACE(std::to_string(c.room[twin]) + (twin ? " hard" : " normal"));
            Set(GlobalSlot::hard_mode, twin);
            // Globals keep their values from row to row, so every output is reset to a value no
            // row stores. Without this, room 168 would be read with the target 69 that the row for
            // room 68 has just left behind.
            Set(GlobalSlot::target_room, -1);
            Set(GlobalSlot::continue_room, -1);
            Set(GlobalSlot::scene_room, -1);
            SetText(GlobalSlot::scene_title_text, kUntouched);
            SetText(GlobalSlot::scene_number_text, kUntouched);
            // In the normal twin, room 11 returns 67 and stores 66 in both target_room and
            // continue_room. Room 66 then returns 182 and stores 63 in target_room and scene_room,
            // with continue_room still at -1.
            EXPECT_EQ(Run(room_scene_title, c.room[twin]), std::to_string(c.returns[twin]));
            EXPECT_EQ(GlobalNumber(GlobalSlot::target_room), c.target[twin]);
            // The results and the tape transition go on to the room the row
            // names; the other rooms in between leave continue_room alone.
            const bool goesOn = c.returns[twin] == kResultsRoom || c.returns[twin] == kTapeRoom;
            EXPECT_EQ(GlobalNumber(GlobalSlot::continue_room), goesOn ? c.target[twin] : -1);
            // The interlude between two scenes goes on to scene_room.
            if (c.returns[twin] == kInterludeRoom) {
                EXPECT_EQ(GlobalNumber(GlobalSlot::scene_room), c.target[twin]);
            }
            EXPECT_EQ(GlobalText(GlobalSlot::scene_title_text), c.title);
            EXPECT_EQ(GlobalText(GlobalSlot::scene_number_text), c.number);
        }
    }
}

TEST_F(RoomTables, TheSceneRowsOtherEffects)
{
    Set(GlobalSlot::hard_mode, 0);
    // Zeroed first, so the 1 read after room 243 can only come from that row.
    Set(GlobalSlot::transition_flag, 0);
    Run(room_scene_title, 243);
    EXPECT_EQ(GlobalNumber(GlobalSlot::transition_flag), 1);
    Run(room_scene_title, 241);
    EXPECT_EQ(GlobalText(GlobalSlot::act_title), "DESCENT");
    EXPECT_EQ(GlobalText(GlobalSlot::act_label), "Fourth Act");
    EXPECT_EQ(GlobalNumber(GlobalSlot::act_next_room), 246);
    Run(room_scene_title, 299);
    EXPECT_EQ(GlobalText(GlobalSlot::scene_music_file), "\\Intermezzo.mp3");
    // Element 2 is cleared so that the row for room 139 is seen to set it. The same call writes
    // ending.dat, one flag to a line in element order, which puts the 1 on the third line. The two
    // zeros before it are the starting values of elements 0 and 1.
    gml::value_set_real(gml::value_element(Global(GlobalSlot::ending_flags), 2), 0);
    Run(room_scene_title, 139);
    EXPECT_EQ(gml::value_number(gml::value_element_get(Global(GlobalSlot::ending_flags), 2)), 1);
    EXPECT_EQ(Read("ending.dat"), std::optional<std::string>("0\n0\n1\n"));
}

TEST_F(RoomTables, UnknownRoomsAndModesGiveNothing)
{
    struct NothingCase {
        const char* name;
        double mode;
        int room;
        bool testPlay;
        // Both results are compared as the text Run makes. For music, an empty string means that
        // the twin is known but has no track for the room, while "undefined" means that hard_mode
        // chose no twin at all.
        const char* scene;
        const char* music;
    } cases[] = {
        {"a normal room in the hard mode", 1, 11, false, "undefined", ""},
        {"a hard room in the normal mode", 0, 311, false, "undefined", ""},
        {"mode 2 chooses no twin", 2, 15, false, "undefined", "undefined"},
        {"a room of neither twin in a test play", 0, 2, true, "1", ""},
        {"a test play does not change a listed room", 0, 15, true, "5", "\\wanderer.mp3"},
    };
    for (const NothingCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.testPlay) Create(ObjectId::objTestPlayLoader, 0, 0);
        Set(GlobalSlot::hard_mode, c.mode);
        // A marker that shows whether the scene table stored anything. It stays 77 even where a
        // test play makes the table return 1. The case that returns 5 is left out of the check
        // because room 15 is listed and stores its own target.
        Set(GlobalSlot::target_room, 77);
        EXPECT_EQ(Run(room_scene_title, c.room), c.scene);
        EXPECT_EQ(Run(room_music_file, c.room), c.music);
        if (std::string(c.scene) != "5") {
            EXPECT_EQ(GlobalNumber(GlobalSlot::target_room), 77) << "nothing stored";
        }
        // The loader's presence is what marks a test play, so it must not remain for the next
        // case.
        Clear(ObjectId::objTestPlayLoader);
    }
}

// One row of the music table: the room (normal, hard), the track, and what
// it keeps for later or does to the controller's flags.
struct MusicCase {
    int room[2];
    const char* track;
    // A row with an empty track may name one here instead: room 66 returns no track and leaves
    // "\\Unrest.mp3" in scene_music_file. kKept means the row did not write the global.
    const char* later;  // scene_music_file afterwards
    // The test starts from 1 and 0, so that pair is also what a row touching neither flag leaves,
    // as with room 287 and its empty track. Rooms that store a later track end at 0 and 0, and
    // rooms 72 and 243 end at 0 and 1.
    double changeMusic, stopMusic;
};

constexpr const char* kKept = "kept";

// clang-format off
const MusicCase kMusicCases[] = {
    {{15, 15}, "\\wanderer.mp3", kKept, 1, 0}, {{97, 97}, "\\malice.mp3", kKept, 1, 0},
    {{163, 163}, "\\wanderer.mp3", kKept, 1, 0}, {{153, 153}, "\\RinkRacketeer.mp3", kKept, 1, 0},
    {{11, 311}, "\\Ashfall.mp3", kKept, 1, 0}, {{14, 329}, "\\Ashfall.mp3", kKept, 1, 0},
    {{89, 323}, "\\Ashfall.mp3", kKept, 1, 0}, {{66, 66}, "", "\\Unrest.mp3", 0, 0},
    {{63, 63}, "\\Neonoir.mp3", kKept, 1, 0}, {{58, 313}, "\\Ashfall.mp3", kKept, 1, 0},
    {{92, 326}, "\\Ashfall.mp3", kKept, 1, 0}, {{109, 109}, "\\Regret.mp3", kKept, 1, 0},
    {{165, 165}, "\\GlowingEmbers.mp3", kKept, 1, 0}, {{281, 281}, "", "\\Undertow.mp3", 0, 0},
    {{171, 171}, "\\Intermezzo.mp3", kKept, 1, 0}, {{285, 285}, "\\TomorrowClub.mp3", kKept, 1, 0},
    {{68, 68}, "\\Rift.mp3", kKept, 1, 0}, {{69, 315}, "\\Ashfall.mp3", kKept, 1, 0},
    {{72, 72}, "", kKept, 0, 1}, {{168, 168}, "\\Hectic.mp3", kKept, 1, 0},
    {{169, 169}, "\\Tremor.mp3", kKept, 1, 0}, {{131, 358}, "\\Ashfall.mp3", kKept, 1, 0},
    {{20, 20}, "\\WouJuno.mp3", kKept, 1, 0}, {{86, 86}, "\\NeoTide.mp3", kKept, 1, 0},
    {{110, 321}, "\\Ashfall.mp3", kKept, 1, 0}, {{98, 98}, "", "\\Safehouse.mp3", 0, 0},
    {{117, 117}, "", "\\Whiteout.mp3", 0, 0}, {{116, 116}, "\\Oxide.mp3", kKept, 1, 0},
    {{115, 338}, "\\Ashfall.mp3", kKept, 1, 0}, {{166, 166}, "\\Lineage.mp3", kKept, 1, 0},
    {{185, 344}, "\\Ashfall.mp3", kKept, 1, 0}, {{241, 241}, "\\Orbit.mp3", kKept, 1, 0},
    {{250, 250}, "\\Scarline.mp3", kKept, 1, 0}, {{252, 252}, "\\SNITCH.mp3", kKept, 1, 0},
    {{253, 253}, "\\Windmill.mp3", kKept, 1, 0}, {{287, 287}, "", kKept, 1, 0},
    {{172, 172}, "", kKept, 1, 0}, {{125, 372}, "\\Ashfall.mp3", kKept, 1, 0},
    {{243, 243}, "", kKept, 0, 1}, {{245, 245}, "", "\\StudioHills.mp3", 0, 0},
    {{302, 302}, "\\ChasmIntro.mp3", kKept, 1, 0}, {{279, 279}, "\\Quillwave3.mp3", kKept, 1, 0},
    {{124, 124}, "", kKept, 1, 0}, {{139, 139}, "", kKept, 1, 0},
};
// clang-format on

TEST_F(RoomTables, EveryMusicRowInBothTwins)
{
    for (int twin = 0; twin < 2; ++twin) {
        for (const MusicCase& c : kMusicCases) {
            SCOPED_TRACE(std::to_string(c.room[twin]) + (twin ? " hard" : " normal"));
            Set(GlobalSlot::hard_mode, twin);
            SetText(GlobalSlot::scene_music_file, kKept);
            // The controller is the same instance for all rows, so both flags are set back each
            // time. Room 72 leaves stop_music at 1, and the next row, room 168, expects 0.
            gml::script::set(controller_, VariableId::change_music, 1);
            gml::script::set(controller_, VariableId::stop_music, 0);
            EXPECT_EQ(Run(room_music_file, c.room[twin]), c.track);
            EXPECT_EQ(GlobalText(GlobalSlot::scene_music_file), c.later);
            EXPECT_EQ(Own(controller_, VariableId::change_music), c.changeMusic);
            EXPECT_EQ(Own(controller_, VariableId::stop_music), c.stopMusic);
        }
    }
}

// The transition rooms choose by where the game goes next.
TEST_F(RoomTables, TheTransitionRoomsFollowTheNextRoom)
{
    // From room 67 the target decides, and for target 82 the act title does. From room 73 target
    // 82 is decided by act_next_room instead. The mode counts too: target 14 has a track in mode 0
    // and none in mode 1, where 329 takes its place.
    struct TransitionCase {
        double mode;
        int room;
        double target;
        const char* act;
        double actNext;
        const char* track;
    } cases[] = {
        {0, 67, 14, "", 0, "\\Velvetizer.mp3"},
        {1, 67, 329, "", 0, "\\Velvetizer.mp3"},
        {1, 67, 14, "", 0, ""},
        {0, 67, 15, "", 0, "\\StudioHills.mp3"},
        {0, 67, 157, "", 0, "\\Oxide.mp3"},
        {0, 67, 212, "", 0, "\\Intermezzo.mp3"},
        {0, 67, 286, "", 0, "\\SheReflects.mp3"},
        {0, 67, 287, "", 0, "\\Orbit.mp3"},
        {0, 67, 261, "", 0, "\\Unrest.mp3"},
        {0, 67, 167, "", 0, "\\BayportJam.mp3"},
        {0, 67, 240, "", 0, "\\StayCool.mp3"},
        {0, 67, 233, "", 0, "\\CalmBreathing.mp3"},
        {0, 67, 16, "", 0, "\\DarkPitch.mp3"},
        {0, 67, 284, "", 0, "\\Undertow.mp3"},
        {0, 67, 118, "", 0, "\\rays.mp3"},
        {0, 67, 82, "PROLOGUE", 0, "\\Whiteout.mp3"},
        {1, 67, 82, "ASCENT", 0, "\\Intermezzo.mp3"},
        {0, 67, 82, "PEAK", 0, "\\Mocha.mp3"},
        {0, 67, 82, "DESCENT", 0, ""},
        {0, 67, 500, "", 0, ""},
        {0, 73, 65, "", 0, "\\BayportJam.mp3"},
        {1, 73, 163, "", 0, "\\Whiteout.mp3"},
        {0, 73, 157, "", 0, "\\Oxide.mp3"},
        {0, 73, 247, "", 0, "\\Orbit.mp3"},
        {0, 73, 298, "", 0, "\\CalmBreathing.mp3"},
        {0, 73, 82, "", 247, "\\Orbit.mp3"},
        {1, 73, 82, "", 247, ""},
        {0, 73, 82, "", 246, ""},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " to " + std::to_string(c.target) + " " + c.act);
        // All four inputs are written for every case, including the empty title and the 0, so that
        // an act left by an earlier case cannot choose the track.
        Set(GlobalSlot::hard_mode, c.mode);
        Set(GlobalSlot::target_room, c.target);
        SetText(GlobalSlot::act_title, c.act);
        Set(GlobalSlot::act_next_room, c.actNext);
        EXPECT_EQ(Run(room_music_file, c.room), c.track);
    }
}

TEST_F(RoomTables, ATestPlayStopsTheMusicInTheTransitionRooms)
{
    Create(ObjectId::objTestPlayLoader, 0, 0);
    Set(GlobalSlot::hard_mode, 0);
    // Without a test play, room 67 with this target gives "\\rays.mp3", so the empty result below
    // is due to the loader. change_music starts at 1 for the same reason: the 0 has to come from
    // the call.
    Set(GlobalSlot::target_room, 118);
    gml::script::set(controller_, VariableId::change_music, 1);
    EXPECT_EQ(Run(room_music_file, 67), "");
    EXPECT_EQ(Own(controller_, VariableId::stop_music), 1);
    EXPECT_EQ(Own(controller_, VariableId::change_music), 0);
}

// The banner's rows meet in 22 steps, the glow is set once as they pass 4
// pixels apart, and 23 steps after the alarm the banner is gone.
TEST_F(RoomTables, TheClearBannerComesTogetherHoldsAndLeaves)
{
    gml::GMLInstance* banner = Create(ObjectId::objClearBanner, 0, 0);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(Own(banner, VariableId::banner_offset), 44);
    EXPECT_TRUE(Live(Own(banner, VariableId::layer_surface)));
    std::vector<double> glowSteps;
    // The loop runs past step 22 to show that the glow does not come a second time once the rows
    // have met.
    for (int step = 1; step <= 30; ++step) {
        // Cleared before each step, so a 1 afterwards marks the step that set it and not one left
        // standing. From 44 to 0 in 22 steps is 2 a step, which leaves 44 - 40 = 4 at step 20.
        gml::script::set(banner, VariableId::glow_amount, 0);
        Perform(banner, gml::kEventStep, gml::kStepNormal);
        if (Own(banner, VariableId::glow_amount) == 1) glowSteps.push_back(step);
        if (step == 22) {
            EXPECT_EQ(Own(banner, VariableId::banner_offset), 0);
        }
    }
    EXPECT_EQ(glowSteps, (std::vector<double>{20}));
    // The alarm event is performed directly, so the count below starts at the alarm itself and
    // does not depend on how long the banner holds.
    Perform(banner, gml::kEventAlarm, 0);
    int steps = 0;
    // The instance list is asked before each step because the banner removes itself, and its
    // pointer must not be used after that. The limit of 40 ends the loop if it never leaves.
    while (!Instances(ObjectId::objClearBanner).empty() && steps < 40) {
        Perform(banner, gml::kEventStep, gml::kStepNormal);
        ++steps;
    }
    EXPECT_EQ(steps, 23);
    gml::RunekilnGraphics::Instance()->EndCommandFrame();
}

}  // namespace

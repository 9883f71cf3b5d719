// The scene select: the highlight's wrap, the "SKIP INTRO" prompt and its
// answers, the last entry that is never confirmed, the routes both answers
// write, the list's glide, and the closing wipe that ends in the scene's
// start room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "Software/Code/scenes/title_cards/SceneSelect.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "tests/support/GameWorld.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace levelselecttest {
namespace {

constexpr qwv2::SubsystemTablesFunction kSceneSelectHomes[] = {&qwv2::title_cards_registrations};

using namespace gml::script;

class SceneSelect : public ::testing::Test, protected LevelSelectWorld {
protected:
    SceneSelect() : LevelSelectWorld(kLevelCardRoom, kSceneSelectHomes) {}
    void SetUp() override
    {
        ASSERT_TRUE(world_.Start(Spec("scene select test")));
        screen_ = Create(ObjectId::objSceneIntroCard);
        ASSERT_NE(screen_, nullptr);
    }
    void TearDown() override { EXPECT_TRUE(world_.Stop()); }

    double Selected() { return Get(screen_, VariableId::selected_scene); }
    void Select(int scene)
    {
        while (Selected() != scene) Key(screen_, kVkDown);
    }
    static std::string GlobalText(GlobalSlot slot) { return Text(global(slot)); }
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }

    worldsupport::GameWorld world_;
    gml::GMLInstance* screen_ = nullptr;
};

// Up from the first entry lights the last and Down from the last the
// first; Left and Right do nothing until the prompt is open, then flip the
// answer on every press; Up and Down still move while it is open.
TEST_F(SceneSelect, HighlightWrapsAndThePromptFlips)
{
    Key(screen_, kVkUp);
    EXPECT_EQ(Selected(), 10);
    Key(screen_, kVkDown);
    EXPECT_EQ(Selected(), 0);
    Key(screen_, kVkLeft);
    EXPECT_EQ(Get(screen_, VariableId::play_intro), 1);
    EXPECT_EQ(Get(screen_, VariableId::skip_prompt_open), 0);
    Key(screen_, kVkEnter);
    EXPECT_EQ(Get(screen_, VariableId::skip_prompt_open), 1);
    EXPECT_EQ(Get(screen_, VariableId::leaving), 0) << "the first confirm only opens the prompt";
    const std::vector<double> answers = {0, 1, 0};
    for (double answer : answers) {
        Key(screen_, kVkRight);
        EXPECT_EQ(Get(screen_, VariableId::play_intro), answer);
    }
    Key(screen_, kVkDown);
    EXPECT_EQ(Selected(), 1);
    for (int draw = 0; draw < 19; ++draw) Fire(screen_, gml::kEventDraw, 0);
    EXPECT_LT(Get(screen_, VariableId::prompt_fade), 1);
    Fire(screen_, gml::kEventDraw, 0);
    EXPECT_NEAR(Get(screen_, VariableId::prompt_fade), 1, 1e-9) << "full after 20 draws";
}

// The last entry can be lit but never opens the prompt nor writes.
TEST_F(SceneSelect, TheLastEntryIsNeverConfirmed)
{
    Select(10);
    for (int press = 0; press < 3; ++press) Key(screen_, kVkEnter);
    EXPECT_EQ(Get(screen_, VariableId::skip_prompt_open), 0);
    EXPECT_EQ(Get(screen_, VariableId::leaving), 0);
}

// Every scene's row for both answers. A null text, act room 0 or empty
// place means "not written": the value set before the confirm stays.
TEST_F(SceneSelect, RoutesOfBothAnswers)
{
    struct Row {
        int scene;
        bool playIntro;
        double levelRoom, startRoom;
        const char* title;
        const char* number;
        double actRoom;
        const char* actTitle;
        const char* actLabel;
        const char* track;
        const char* place;
        double day;
    };
    const Row rows[] = {
        {0, false, 2, 7, nullptr, nullptr, 0, nullptr, nullptr, "\\Sensor.mp3", "BAYPORT, SUNCOAST", 10},
        {1, false, 11, 5, "BELOW DECK", "1ST SCENE", 0, nullptr, nullptr, "\\wanderer.mp3", "BAYPORT, SUNCOAST", 10},
        {4, false, 76, 5, "LAST TAKE", "4TH SCENE", 0, nullptr, nullptr, "", "BAYPORT, SUNCOAST", 10},
        {5, false, 110, 5, "HIT & MISS", "5TH SCENE", 0, nullptr, nullptr, "\\NeoTide.mp3", "BAYPORT, SUNCOAST", 10},
        {9, false, 19, 54, "JUNGLE BLAZE", "9TH SCENE", 0, nullptr, nullptr, "\\Oxide.mp3", "KALANI HARBOR, PALM ISLES",
         17},
        {0, true, 2, 7, nullptr, nullptr, 0, nullptr, nullptr, "\\Sensor.mp3", "BAYPORT, SUNCOAST", 10},
        {1, true, 11, 82, "BELOW DECK", "1ST SCENE", 15, "FIRST MEETINGS", "First Act", "\\Whiteout.mp3",
         "BAYPORT, SUNCOAST", 31},
        {2, true, 58, 63, "CASEFILE", "2ND SCENE", 0, nullptr, nullptr, "\\Unrest.mp3", "BAYPORT, SUNCOAST", 3},
        {4, true, 76, 20, "LAST TAKE", "4TH SCENE", 0, nullptr, nullptr, "", "BAYPORT, SUNCOAST", 10},
        {5, true, 84, 82, nullptr, nullptr, 84, "BLOOD&SWEAT", "Second Act", "\\Intermezzo.mp3", "BAYPORT, SUNCOAST",
         10},
        {7, true, 92, 106, "NO QUARTER", "7TH SCENE", 0, nullptr, nullptr, "\\Safehouse.mp3", "BAYPORT, SUNCOAST", 10},
        {9, true, 19, 82, "JUNGLE BLAZE", "9TH SCENE", 54, "BEGIN&END", "Third Act", "\\Oxide.mp3",
         "KALANI HARBOR, PALM ISLES", 17},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.scene) + (r.playIntro ? " NO" : " YES"));
        scene_select_write_opening_place();
        for (GlobalSlot text : {GlobalSlot::scene_title, GlobalSlot::scene_number_text, GlobalSlot::act_title,
                                GlobalSlot::act_label, GlobalSlot::scene_music_track})
            gml::value_set_string(global(text), TxString("before"));
        set_global(GlobalSlot::act_next_room, -5);
        Select(r.scene);
        Key(screen_, kVkEnter);
        if (!r.playIntro) Key(screen_, kVkRight);
        Key(screen_, kVkEnter);
        EXPECT_EQ(Get(screen_, VariableId::leaving), 1);
        EXPECT_EQ(global_number(GlobalSlot::current_level_room), r.levelRoom);
        EXPECT_EQ(global_number(GlobalSlot::scene_start_room), r.startRoom);
        EXPECT_EQ(GlobalText(GlobalSlot::scene_title), r.title ? r.title : "before");
        EXPECT_EQ(GlobalText(GlobalSlot::scene_number_text), r.number ? r.number : "before");
        EXPECT_EQ(global_number(GlobalSlot::act_next_room), r.actRoom ? r.actRoom : -5);
        EXPECT_EQ(GlobalText(GlobalSlot::act_title), r.actTitle ? r.actTitle : "before");
        EXPECT_EQ(GlobalText(GlobalSlot::act_label), r.actLabel ? r.actLabel : "before");
        EXPECT_EQ(GlobalText(GlobalSlot::scene_music_track), r.track);
        EXPECT_EQ(GlobalText(GlobalSlot::scene_place), r.place);
        EXPECT_EQ(global_number(GlobalSlot::scene_day), r.day);
        // A fresh screen for the next row.
        gml::instance_destroy(screen_);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        screen_ = Create(ObjectId::objSceneIntroCard);
    }
}

// Entries start at x 0 and move 5 % of the way to their target each step;
// the lit one rests at its place, the others 8, 16 and at most 24 pixels
// further right.
TEST_F(SceneSelect, EntriesGlideToTheirPlaces)
{
    auto at = [this](VariableId array, uint32_t entry) {
        return gml::value_number(gml::value_element_get(gml::script::slot(screen_, array), entry));
    };
    Fire(screen_, gml::kEventStep, gml::kStepNormal);
    for (uint32_t entry = 0; entry < 11; ++entry)
        EXPECT_DOUBLE_EQ(at(VariableId::entry_x, entry), at(VariableId::entry_target_x, entry) * 0.05);
    // Past its rest (a fifth of the room's width and half its text's), by
    // its distance from the lit one.
    const char* lines[] = {"00. VADEVAVO VERODA", "01. BELOW DECK", "02. CASEFILE", "03. COLD PRESS", "04. LAST TAKE"};
    const double expected[] = {0, 8, 16, 24, 24};
    for (uint32_t entry = 0; entry < 5; ++entry) {
        Value width;
        gml::string_width(width.out(), Value(lines[entry]));
        const double rest = kWidth * 0.15 + width.Number() * 0.5;
        EXPECT_DOUBLE_EQ(at(VariableId::entry_target_x, entry) - rest, expected[entry]) << entry;
    }
    EXPECT_EQ(Get(screen_, VariableId::wave_phase), 2);
    EXPECT_EQ(Instances(ObjectId::objSceneIntroLight).size(), 2u) << "a pair in the first step";
}

// The opening wipe takes 36 draws; after the second confirm the closing one
// takes 36 more, and the 37th draw enters the scene's start room.
TEST_F(SceneSelect, ClosingWipeEndsInTheStartRoom)
{
    for (int draw = 0; draw < 36; ++draw) Fire(screen_, gml::kEventDraw, 0);
    EXPECT_EQ(Get(screen_, VariableId::fade_angle), 180);
    Select(1);
    Key(screen_, kVkEnter);
    Key(screen_, kVkEnter);
    for (int draw = 0; draw < 36; ++draw) Fire(screen_, gml::kEventDraw, 0);
    EXPECT_EQ(RoomRequest(), -1);
    Key(screen_, kVkDown);
    EXPECT_EQ(Selected(), 1) << "no moves while leaving";
    Fire(screen_, gml::kEventDraw, 0);
    EXPECT_EQ(RoomRequest(), 82);
    gml::RoomManager::Instance()->SetRoomRequest(-1);
}

}  // namespace
}  // namespace levelselecttest

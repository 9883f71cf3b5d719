// The end of a level, in this process with the game's own handlers, on a
// small description (results_rooms.json) whose first room is a level with
// an exit zone: the playable character set down on the zone is pulled in
// and the level controller fades to the results room with the scene the
// zone names to continue with (the level's scene and time are what the
// level-clear banner records when the level is cleared); in
// the results room the rows count up to the level's score parts and time,
// an SDL virtual pad's A button shows the grade and leaves, and the level's
// grant of a mask goes through the unlock room, where its announcement
// reveals the mask and fades out, to the continue room. The
// save then holds the level's high score and best time and the next level
// open.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/TxFile.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace results_acceptance_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLevelRoom = 11;
constexpr int32_t kResultsRoom = 67;
constexpr int32_t kContinueRoom = 249;
constexpr int32_t kUnlockRoom = 305;

class LevelEnd : public demoapp::MenuRoadApp {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start("results_rooms.json")); }

    static gml::GMLInstance* Screen() { return script::first_instance(ObjectId::objResultsScreen); }
    static double ScreenVar(VariableId id) { return script::get(Screen(), id); }
    static double Saved(GlobalSlot slot, int index) { return qwv2::progress::progress_number(slot, index); }
};

TEST_F(LevelEnd, TheExitLeadsToTheResultsWhichCountGradeSaveAndMoveOn)
{
    Tick();
    ASSERT_EQ(Current(), kLevelRoom);
    // The level room's creation code reset the level state, whose special
    // bonuses start earned; the score here counts only what is set below.
    EXPECT_EQ(script::global_number(GlobalSlot::special_bonus_8000), 1) << "the level state was reset";
    for (GlobalSlot bonus :
         {GlobalSlot::special_bonus_4000, GlobalSlot::special_bonus_2000, GlobalSlot::no_pickup_bonus,
          GlobalSlot::bonus_flag_d, GlobalSlot::global_1050, GlobalSlot::special_bonus_8000})
        script::set_global(bonus, 0);
    script::set_global(GlobalSlot::hard_mode, 0);
    script::set_global(GlobalSlot::level_number, 1);
    script::set_global(GlobalSlot::kills_score, 2400);
    script::set_global(GlobalSlot::combo_score, 600);
    script::set_global(GlobalSlot::boldness_score, 150);
    gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerParent);
    ASSERT_NE(player, nullptr);
    // What the level-clear banner records once the level's goal is met:
    // the level timer stopped, its time and the level's room.
    script::Value ignored, elapsed;
    level_timer_stop(ignored.out());
    level_time_ms(elapsed.out());
    const double time = elapsed.Number();
    script::set_global(GlobalSlot::level_time, time);
    script::set_global(GlobalSlot::leaderboard_room, kLevelRoom);
    // No best time yet, as a fresh save's table has it.
    gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::best_times, 1), -1);
    gml::GMLInstance* exit = script::first_instance(ObjectId::objExitZone);
    ASSERT_NE(exit, nullptr);
    script::set(player, script::Builtin::x, script::get(exit, script::Builtin::x) + 16);
    script::set(player, script::Builtin::y, script::get(exit, script::Builtin::y) + 8);
    ASSERT_TRUE(TickUntilIn(kResultsRoom, 300)) << "the controller fades to the results room";
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(script::global_number(GlobalSlot::continue_room), kContinueRoom);

    // The accounts are closed at once; the rows then count up in order.
    EXPECT_EQ(Saved(GlobalSlot::high_scores, 1), 3150);
    EXPECT_EQ(Saved(GlobalSlot::best_times, 1), time);
    EXPECT_EQ(Saved(GlobalSlot::levels_unlocked, 2), 1);
    ASSERT_TRUE(SavedFile("highscore").has_value());
    EXPECT_EQ(SavedFile("highscore")->substr(0, 7), "0\n3150\n");
    ASSERT_TRUE(SavedFile("levels.dat").has_value());
    EXPECT_EQ(SavedFile("levels.dat")->substr(4, 2), "1\n") << "the third line, level 2";
    ASSERT_TRUE(TickUntil([] { return ScreenVar(VariableId::kills_shown) > 0; }, 60));
    EXPECT_EQ(ScreenVar(VariableId::combo_shown), 0) << "COMBO waits for KILLS";
    ASSERT_TRUE(TickUntil([] { return ScreenVar(VariableId::tally_stage) == qwv2::results::kAllCounted; }, 400));
    EXPECT_EQ(ScreenVar(VariableId::level_score), 3150);

    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_TRUE(pad.Ok());
    QWV2ActionMap::Instance()->SetGamepadSetting(1);
    Tick();
    TapButton(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(ScreenVar(VariableId::tally_stage), qwv2::results::kGradeShown) << "A shows the grade";
    ASSERT_NE(gml::value_text(script::slot(Screen(), VariableId::grade)), nullptr);
    EXPECT_FALSE(std::string(gml::value_text(script::slot(Screen(), VariableId::grade))->CStr()).empty());
    TapButton(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(ScreenVar(VariableId::exit_requested), 1) << "A again leaves";
    EXPECT_EQ(Saved(GlobalSlot::crew_unlocks, 1), 1) << "the level's mask is granted";
    EXPECT_EQ(SavedFile("crew.dat"), std::optional<std::string>("0\n1\n0\n0\n")) << "and saved";
    ASSERT_TRUE(TickUntilIn(kUnlockRoom, 200)) << "the grant leads through the unlock room";
    gml::GMLInstance* announcement = script::first_instance(ObjectId::objMaskUnlockScreen);
    ASSERT_NE(announcement, nullptr) << "the unlock room's creation code opens the mask's announcement";
    EXPECT_EQ(script::get(announcement, VariableId::item_index), 1);
    EXPECT_EQ(script::global_number(GlobalSlot::room_after_unlock), kContinueRoom);
    ASSERT_TRUE(TickUntil(
        [] { return script::get(script::first_instance(ObjectId::objMaskUnlockScreen), VariableId::tally_stage) == 1; },
        200))
        << "the mask is revealed";
    ASSERT_TRUE(TickUntilIn(kContinueRoom, 300)) << "the announcement fades out to the continue room";
    EXPECT_EQ(script::global_number(GlobalSlot::level_number), 2) << "the next level is current";
}

}  // namespace results_acceptance_test

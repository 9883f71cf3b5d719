// The results screen's world: a MenuRoom whose events are the results
// subsystem's (a caller whose tests play the achievement notice adds the
// level select's tables with MoreTables), whose room table holds the
// results room and the rooms its exit leads to, with the mouse state of the
// input manager (the accept action held is the left button held) and the
// save's tables as a finished level leaves them.
#pragma once

#include "tests/support/MenuRoom.h"

#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "runekiln/lib/input/InputManager.h"

namespace qwv2 {
SubsystemTables results_registrations();
}  // namespace qwv2

namespace resultstest {

using namespace choicetest;
using gml::script::Value;

constexpr double kScreenWidth = 480;
constexpr double kScreenHeight = 270;

class ResultsWorld : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override
    {
        return {.name = "results test", .events = qwv2::results_registrations().events};
    }
    std::vector<int32_t> Rooms() override
    {
        std::vector<int32_t> rooms;
        for (RoomId room : {RoomId::room_5, RoomId::rmFirstLevelRoom, RoomId::rmCharacterChoiceA,
                            RoomId::rmFirstLevelEntryRoom, RoomId::room_65, RoomId::room_67, RoomId::rmSceneTitleCard,
                            RoomId::rmActTitle, RoomId::rmContinueRoom, RoomId::room_212, RoomId::rmUnlock})
            rooms.push_back(ToIndex(room));
        return rooms;
    }
    double Width() override { return kScreenWidth; }
    double Height() override { return kScreenHeight; }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.input = true;
        return options;
    }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetView(0, 0, kScreenWidth, kScreenHeight, 0);
        EnterRoom(RoomId::room_67);
        for (int level = 0; level < 28; ++level) {
            SetAt(GlobalSlot::level_score_targets, level, 10000);
            SetAt(GlobalSlot::high_scores, level, 0);
            SetAt(GlobalSlot::best_times, level, -1);
            SetAt(GlobalSlot::levels_unlocked, level, level < 2 ? 1 : 0);
        }
        for (int entry = 0; entry < 29; ++entry) SetAt(GlobalSlot::achievements, entry, 0);
        for (int entry = 0; entry < 4; ++entry) SetAt(GlobalSlot::crew_unlocks, entry, entry == 0 ? 1 : 0);
        SetGlobal(GlobalSlot::hard_mode, 0);
        SetGlobal(GlobalSlot::level_number, 1);
        SetGlobal(GlobalSlot::leaderboard_room, ToIndex(RoomId::rmFirstLevelRoom));
        SetGlobal(GlobalSlot::continue_room, ToIndex(RoomId::rmContinueRoom));
        for (GlobalSlot score : {GlobalSlot::kills_score, GlobalSlot::combo_score, GlobalSlot::flexibility_score,
                                 GlobalSlot::mobility_score, GlobalSlot::boldness_score, GlobalSlot::time_bonus_score,
                                 GlobalSlot::special_score, GlobalSlot::level_time})
            SetGlobal(score, 0);
    }
    void TearDown() override
    {
        gml::InputManager::Instance()->SetMouseButtonState(0, 0);
        for (ObjectId object :
             {ObjectId::objResultsScreen, ObjectId::objResultsDrifter, ObjectId::objAchievementNamesDisplay})
            Clear(object);
        MenuRoom::TearDown();
    }

    static void SetGlobal(GlobalSlot slot, double value) { gml::value_set_real(Global(slot), value); }
    static void SetAt(GlobalSlot slot, int index, double value)
    {
        gml::value_set_real(qwv2::progress::progress_element(slot, index), value);
    }
    static double At(GlobalSlot slot, int index) { return qwv2::progress::progress_number(slot, index); }

    gml::GMLInstance* Open()
    {
        gml::GMLInstance* screen = Create(ObjectId::objResultsScreen, kScreenWidth / 2, kScreenHeight / 2);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // One tick of the screen: its draw, then its step, as the loop runs them.
    static void Tick(gml::GMLInstance* screen)
    {
        Perform(screen, gml::kEventDraw, 0);
        Perform(screen, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static void Hold(bool held) { gml::InputManager::Instance()->SetMouseButtonState(0, held ? 1 : 0); }
    static double Stage(gml::GMLInstance* screen) { return Own(screen, VariableId::tally_stage); }
    // Ticks until the stage is reached; the ticks taken, or -1 past the limit.
    static int TicksUntilStage(gml::GMLInstance* screen, double stage, int limit)
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick(screen);
            if (Stage(screen) >= stage) return ticks;
        }
        return -1;
    }
};

}  // namespace resultstest

// A finished level's screen world: a MenuRoom of 480 x 270 whose room table
// holds the results room and the rooms its exit leads to, with the mouse
// state of the input manager and the save's tables as a finished level
// leaves them. It runs no game registrations of its own (Tables gives an
// empty list): the results screen's world (ResultsWorld.h) adds the results
// subsystem, and the tests of the save's tallies call their scripts in it
// directly.
#pragma once

#include "tests/support/MenuRoom.h"

#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "runekiln/lib/input/InputManager.h"

namespace resultstest {

using namespace choicetest;
using gml::script::Value;

constexpr double kScreenWidth = 480;
constexpr double kScreenHeight = 270;

class FinishedLevelWorld : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return {.name = "finished level test"}; }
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
    // The achievement notices an award made are cleared here; a world that
    // makes other objects clears them before this.
    void TearDown() override
    {
        gml::InputManager::Instance()->SetMouseButtonState(0, 0);
        Clear(ObjectId::objAchievementNamesDisplay);
        MenuRoom::TearDown();
    }

    static void SetGlobal(GlobalSlot slot, double value) { gml::value_set_real(Global(slot), value); }
    static void SetAt(GlobalSlot slot, int index, double value)
    {
        gml::value_set_real(qwv2::progress::progress_element(slot, index), value);
    }
    static double At(GlobalSlot slot, int index) { return qwv2::progress::progress_number(slot, index); }
};

}  // namespace resultstest

// The end of the demo's first level with its mask still to earn, in this
// process with the game's own handlers and the demo description's rooms:
// from the level select an SDL virtual pad starts the first scene, whose
// level (room 11) the player leaves through its exit zone; the results
// screen's second A grants the mask, the unlock room (305) announces it and
// fades out into the scene that follows the level, the dockside lot, with
// that scene's track ("SheReflects"), which the results screen chose by the
// room it continues to. The grant reaches savedata.vfs at the next save
// point: the act card that opens the scene when it is started again (from
// the level select) with its intro.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/Software/Code/SaveDataOnDisk.h"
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

namespace unlock_road_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLevelSelectRoom = 118;
constexpr int32_t kDocksideLot = 66;
constexpr int32_t kTitleCardRoom = 5;
constexpr int32_t kActCardRoom = 82;
constexpr int32_t kLevelRoom = 11;
constexpr int32_t kResultsRoom = 67;
constexpr int32_t kUnlockRoom = 305;
constexpr int kMask = 1;

class UnlockRoad : public demoapp::MenuRoadApp {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartDemo()); }

    static gml::GMLInstance* Results() { return script::first_instance(ObjectId::objResultsScreen); }
    static double ResultsVar(VariableId id) { return script::get(Results(), id); }
    std::string StoreOnDisk() const { return savedisk::StoreOnDisk(home_.Path()); }
    static std::string Record(const std::string& name, const std::string& data) { return savedisk::Record(name, data); }
};

TEST_F(UnlockRoad, TheFirstLevelsMaskLeadsThroughItsAnnouncementIntoTheNextSceneAndIsSavedAtTheNextCard)
{
    Tick();
    // The store is flushed only once the start-up choice has been saved.
    {
        TxPointer<TxFile> choice = TxFile::Open(TxString("savedata:censorship"), kTxFileWrite, true);
        ASSERT_TRUE(choice && choice->IsReady());
        choice->Write("0", 1);
    }
    const std::string unearned = SavedFile("crew.dat").value_or("<missing>");
    ASSERT_EQ(qwv2::progress::progress_number(GlobalSlot::crew_unlocks, kMask), 0) << unearned;
    GoTo(kLevelSelectRoom);
    ASSERT_TRUE(TickUntilIn(kLevelSelectRoom, 10));
    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_NO_FATAL_FAILURE(UsePad(pad));
    ASSERT_NO_FATAL_FAILURE(PadStartsTheFirstScene(pad));
    ASSERT_TRUE(TickUntilIn(kTitleCardRoom, 200)) << "the overlay's fade ends in the level-name card";
    ASSERT_TRUE(TickUntilIn(kLevelRoom, 400)) << "the card goes on to the level";

    ASSERT_TRUE(TakeTheStairsDown()) << "the first floor leads down to the exit zone's, now in room " << Current();
    gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerParent);
    gml::GMLInstance* exit = script::first_instance(ObjectId::objExitZone);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(exit, nullptr);
    script::set(player, script::Builtin::x, script::get(exit, script::Builtin::x));
    script::set(player, script::Builtin::y, script::get(exit, script::Builtin::y));
    ASSERT_TRUE(TickUntilIn(kResultsRoom, 300)) << "the exit zone ends the level into the results";
    EXPECT_EQ(script::global_number(GlobalSlot::continue_room), kDocksideLot) << "the scene after the level";
    ASSERT_TRUE(TickUntil([] { return ResultsVar(VariableId::tally_stage) == qwv2::results::kAllCounted; }, 600));
    TapButton(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(ResultsVar(VariableId::tally_stage), qwv2::results::kGradeShown) << "A shows the grade";
    TapButton(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(qwv2::progress::progress_number(GlobalSlot::crew_unlocks, kMask), 1) << "A again grants the mask";
    const std::string earned = SavedFile("crew.dat").value_or("<missing>");
    ASSERT_EQ(earned.substr(0, 4), unearned.substr(0, 2) + "1\n") << "the mask's line of its file";

    ASSERT_TRUE(TickUntilIn(kUnlockRoom, 200)) << "the grant leads through the unlock room";
    gml::GMLInstance* announcement = script::first_instance(ObjectId::objMaskUnlockScreen);
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(script::get(announcement, VariableId::item_index), kMask);
    EXPECT_EQ(script::global_number(GlobalSlot::room_after_unlock), kDocksideLot);
    EXPECT_NE(GlobalText(GlobalSlot::level_track).find("SheReflects"), std::string::npos)
        << GlobalText(GlobalSlot::level_track);
    ASSERT_TRUE(TickUntilIn(kDocksideLot, 600)) << "the announcement fades out into the dockside lot";
    EXPECT_NE(LastTrack().find("SheReflects"), std::string::npos) << LastTrack();
    // From there the level select, to start the scene again.
    GoTo(kLevelSelectRoom);
    ASSERT_TRUE(TickUntilIn(kLevelSelectRoom, 10));
    EXPECT_NE(script::first_instance(ObjectId::objLevelSelect), nullptr);

    // The grant waits in the store until the game asks for a flush.
    EXPECT_NE(StoreOnDisk().find(Record("crew.dat", unearned)), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(PadStartsTheFirstScene(pad, true));
    ASSERT_TRUE(TickUntilIn(kActCardRoom, 200)) << "with its intro the scene opens on its act card";
    // The card's request is carried out by the file system's commands of a
    // following tick.
    EXPECT_TRUE(
        TickUntil([this, &earned] { return StoreOnDisk().find(Record("crew.dat", earned)) != std::string::npos; }, 5))
        << "the act card flushed the store";
    EXPECT_EQ(StoreOnDisk().find(Record("crew.dat", unearned)), std::string::npos);
}

}  // namespace unlock_road_test

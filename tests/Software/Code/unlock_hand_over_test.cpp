// The hand-over from a results screen to an unlock announcement, across the
// results screen, room 305's creation code and the announcements: every kind
// of unlock granted by the results screen's second press drives its
// announcement to the results screen's next room with its track.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/UnlockScreensWorld.h"
#include "tests/support/worlds/ResultsWorld.h"
#include "Software/Code/level/creation_code/RoomCodeSecondShare.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "Software/Code/menus/unlocks/UnlockScreens.h"

namespace qwv2 {
SubsystemTables results_registrations();
SubsystemTables level_select_registrations();
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace unlockscreentest {

class UnlockHandOver : public UnlockScreensOn<ResultsWorld> {
protected:
    qwv2::SubsystemTables Tables() override
    {
        static const std::vector<qwv2::EventEntry> events = [] {
            std::vector<qwv2::EventEntry> all;
            for (auto tables :
                 {qwv2::results_registrations, qwv2::level_select_registrations, qwv2::unlocks_registrations})
                for (const qwv2::EventEntry& entry : tables().events) all.push_back(entry);
            return all;
        }();
        return {.name = "unlock hand-over test", .events = events};
    }
};

struct GrantCase {
    const char* name;
    double level;
    ObjectId screen;
    GlobalSlot unlocks;
    int entry;
};

// Every kind of unlock in turn: the results screen's second press grants
// it, the screen leaves for room 305 with its next room and track handed
// over, room 305's creation code opens the chosen announcement, and that
// runs to the results screen's room with its track.
TEST_F(UnlockHandOver, EveryUnlockKindGrantedDrivesItsScreenToTheNextRoom)
{
    const GrantCase cases[] = {
        {"level 6: a mask", 6, ObjectId::objMaskUnlockScreen, GlobalSlot::crew_unlocks, 2},
        {"level 14: a weapon", 14, ObjectId::objWeaponUnlockScreen, GlobalSlot::weapon_unlocks, 3},
        {"level 15: a character", 15, ObjectId::objCharacterUnlockChoice, GlobalSlot::viper_unlocks, 2},
        {"level 21: a style", 21, ObjectId::objStyleUnlockScreen, GlobalSlot::heir_unlocks, 1},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnterRoom(RoomId::room_67);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        SetGlobal(GlobalSlot::level_number, c.level);
        SetGlobal(GlobalSlot::target_room, 14);
        gml::value_set_string(Global(GlobalSlot::level_track), TxString("not handed over"));
        gml::GMLInstance* results = Open();
        ASSERT_NE(results, nullptr);
        ASSERT_GT(TicksUntilStage(results, qwv2::results::kAllCounted, 100), 0);
        Click(results);
        Click(results);
        EXPECT_EQ(At(c.unlocks, c.entry), 1) << "granted";
        for (int tick = 0; tick < 100 && RoomRequest() < 0; ++tick) Tick(results);
        ASSERT_EQ(RoomRequest(), ToIndex(RoomId::rmUnlock));
        EXPECT_NE(GlobalText(GlobalSlot::level_track).find("Velvetizer.mp3"), std::string::npos)
            << "the track of the results screen's next room";
        Clear(ObjectId::objResultsScreen);
        Clear(ObjectId::objResultsDrifter);

        EnterRoom(RoomId::rmUnlock);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        rcc_305(nullptr, nullptr);
        const std::vector<gml::GMLInstance*> screens = Instances(c.screen);
        ASSERT_EQ(screens.size(), 1u);
        gml::GMLInstance* screen = screens.front();
        EXPECT_EQ(gml::script::get(screen, gml::script::Builtin::x), 0);
        EXPECT_EQ(gml::script::get(screen, gml::script::Builtin::y), 0);
        EXPECT_EQ(Own(screen, qwv2::unlock_screens::screen_kind(ToIndex(c.screen))->variables->item), c.entry);
        int ticks = 0;
        while (RoomRequest() < 0 && ticks < 400) {
            TickScreen(screen);
            ++ticks;
        }
        EXPECT_EQ(ticks, kLeaveStep);
        EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmContinueRoom));
        EXPECT_EQ(LastTrack(), "archive:Music/Velvetizer.ogg");
        Clear(c.screen);
        Clear(ObjectId::objAchievementNamesDisplay);
    }
}

}  // namespace unlockscreentest

// The unlock announcements' world on a finished level's screen world (the
// announcements' own tests on FinishedLevelWorld.h, the hand-over from a
// results screen on ResultsWorld.h): entered at the unlock room, with the
// room after it and the level's track handed over as a results screen leaves
// them, and the announcements' own tick (the draw, the alarms, the step).
// The caller gives the events (Tables).
#pragma once

#include <string>

#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/alarms/AlarmTable.h"
#include "tests/support/worlds/FinishedLevelWorld.h"

namespace unlockscreentest {

using namespace resultstest;

constexpr int kRevealStep = 125;
constexpr int kLeaveStep = 337;  // 300 steps open, 36 frames of fade-out, then the exit
constexpr const char* kHandedTrack = "\\Handed.mp3";
constexpr const char* kHandedTrackPlayed = "archive:Music/Handed.ogg";

template <class Room>
class UnlockScreensOn : public Room {
protected:
    void SetUp() override
    {
        Room::SetUp();
        if (this->HasFatalFailure()) return;
        Room::EnterRoom(RoomId::rmUnlock);
        Room::SetGlobal(GlobalSlot::room_after_unlock, ToIndex(RoomId::rmContinueRoom));
        gml::value_set_string(Room::Global(GlobalSlot::level_track), TxString(kHandedTrack));
        gml::RoomManager::Instance()->SetRoomRequest(-1);
    }
    void TearDown() override
    {
        for (const qwv2::unlock_screens::ScreenKind& kind : qwv2::unlock_screens::screen_kinds())
            Room::Clear(kind.object);
        Room::TearDown();
    }

    static gml::GMLInstance* OpenScreen(ObjectId object, double item)
    {
        Room::SetGlobal(GlobalSlot::unlocked_item, item);
        gml::GMLInstance* screen = Room::Create(object, 0, 0);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // One tick of the screen: its draw, the alarms (counted down after the
    // begin step), then its step.
    static void TickScreen(gml::GMLInstance* screen)
    {
        Room::Perform(screen, gml::kEventDraw, 0);
        if (screen->alarms != nullptr) screen->alarms->TickAll();
        Room::Perform(screen, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static std::string Caption(gml::GMLInstance* screen)
    {
        return Room::Text(Room::Variable(screen, VariableId::caption));
    }
};

using UnlockScreensWorld = UnlockScreensOn<FinishedLevelWorld>;

}  // namespace unlockscreentest

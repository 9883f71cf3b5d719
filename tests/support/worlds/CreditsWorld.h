// The world of the cards and credit screens (the chapters' studio cards,
// backdrops and film intro, the credits' cards and scroll): a MenuRoom with
// the events its caller gives (Tables: the folder whose screens a test
// plays), a room table of the card's room and the rooms the credits leave
// for, and ticks as the loop runs them (the alarms counted down before the
// step, the draw first).
#pragma once

#include "tests/support/MenuRoom.h"

#include <vector>

#include "Software/Code/base/Registration.h"
#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/instance/InstanceAlarms.h"

namespace creditstest {

using namespace choicetest;
using gml::script::Value;

constexpr double kCardsWidth = 640;
constexpr double kCardsHeight = 360;

class CreditsWorld : public MenuRoom {
protected:
    std::vector<int32_t> Rooms() override
    {
        // The world's current room holds the card; room 271 follows it.
        std::vector<int32_t> rooms = {kRoomIndex};
        for (RoomId room : {RoomId::room_271, RoomId::rmNoPauseB, RoomId::room_274, RoomId::room_278})
            rooms.push_back(ToIndex(room));
        return rooms;
    }
    double Width() override { return kCardsWidth; }
    double Height() override { return kCardsHeight; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetView(0, 0, kCardsWidth, kCardsHeight, 0);
        gml::value_set_real(&gml::restart_request_global(), 0.0);
    }

    static int32_t Alarm(gml::GMLInstance* instance, int32_t n)
    {
        return gml::instance_alarm_steps(instance->alarms, n);
    }
    // One tick: the draw, then the alarms' pass (as after the begin step)
    // and the step.
    static void Tick(gml::GMLInstance* instance)
    {
        Perform(instance, gml::kEventDraw, 0);
        if (instance->alarms != nullptr) instance->alarms->TickAll();
        Perform(instance, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static bool RestartRequested() { return gml::value_number(&gml::restart_request_global()) == 1.0; }
};

}  // namespace creditstest

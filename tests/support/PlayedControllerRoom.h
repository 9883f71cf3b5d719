// The controller room with the game controller's own events registered
// before the base subsystem's (all but its create event, which the room
// leaves out), for the tests that play the controller: its key presses,
// alarms, end steps, room starts and draws. The same lists, for a room of
// another preset that takes the controller's lists from its caller
// (SceneLevelRoom.h): kPlayedControllerSubsystems.
#pragma once

#include <span>

#include "tests/support/ControllerRoom.h"

namespace qwv2 {
SubsystemTables level_controller_registrations();
}  // namespace qwv2

namespace controllertest {

inline constexpr qwv2::SubsystemTablesFunction kPlayedControllerSubsystems[] = {&qwv2::level_controller_registrations,
                                                                                &qwv2::base_registrations};

class PlayedControllerRoom : public ControllerRoom {
protected:
    PlayedControllerRoom() : ControllerRoom(kPlayedSubsystems) {}

    static constexpr std::span<const qwv2::SubsystemTablesFunction> kPlayedSubsystems = kPlayedControllerSubsystems;
};

}  // namespace controllertest

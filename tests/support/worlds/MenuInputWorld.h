// The menus' input world: the menus' input room (MenuInputRoom.h: a
// MenuRoom of 640 x 360 whose room table holds a level room, the pause room,
// the level editor's room and the rooms without a pause, with the game's
// input filters, the PC input manager under the action map, the pause sounds
// loaded and the controls file's "config:" mount) with the options screen's
// and the controls screen's events as the game registers them. The pause
// screens' handlers are added by PauseWorld.
#pragma once

#include "tests/support/worlds/MenuInputRoom.h"

#include <vector>

#include "Software/Code/base/Registration.h"

namespace qwv2 {
SubsystemTables options_registrations();
SubsystemTables options_controls_registrations();
}  // namespace qwv2

namespace pausetest {

class MenuInputWorld : public MenuInputRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::options_registrations(); }
    // The options screen's handlers, the controls screen's and the
    // application's input filters.
    std::vector<qwv2::SubsystemTables> Registrations() override
    {
        return {Tables(), qwv2::options_controls_registrations(), InputFilters()};
    }
};

}  // namespace pausetest

// The pause room's objects with their events as the game registers them
// (the pause screen, the pause menu and the pause menu's controls screen)
// in the menus' input room, without the options and controls screens'
// events (PauseWorld.h has those too).
#pragma once

#include "tests/support/worlds/MenuInputRoom.h"

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/pause/PauseControlsMenu.h"
#include "Software/Code/menus/pause/PauseMenu.h"

namespace qwv2 {
SubsystemTables pause_registrations();
}  // namespace qwv2

namespace pausetest {

class PauseScreensRoom : public MenuInputRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::pause_registrations(); }
};

}  // namespace pausetest

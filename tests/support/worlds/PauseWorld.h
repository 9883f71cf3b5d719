// The pause room's objects with their events as the game registers them
// (the pause screen, the pause menu and the pause menu's controls screen)
// in the menus' input world.
#pragma once

#include "tests/support/worlds/MenuInputWorld.h"

#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/pause/PauseControlsMenu.h"
#include "Software/Code/menus/pause/PauseMenu.h"

namespace qwv2 {
SubsystemTables pause_registrations();
}  // namespace qwv2

namespace pausetest {

class PauseWorld : public MenuInputWorld {
protected:
    // The pause screens' handlers after the world's own first list.
    std::vector<qwv2::SubsystemTables> Registrations() override
    {
        std::vector<qwv2::SubsystemTables> lists = MenuInputWorld::Registrations();
        lists.insert(lists.begin() + 1, qwv2::pause_registrations());
        return lists;
    }
};

}  // namespace pausetest

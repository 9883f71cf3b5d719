// Every game subsystem's registration function, in folder order. The build
// writes the definition from the folders of Software/Code (cmake/
// RkTargets.cmake, rk_add_game): one <folder>_registrations() per folder.
#pragma once

#include <span>

#include "Software/Code/base/Registration.h"

namespace qwv2 {

std::span<const SubsystemTablesFunction> game_subsystems();

// A registration function with the folder below Software/Code that defines
// it ("world/level_props"): the folder whose tables are an object's home.
struct SubsystemHome {
    SubsystemTablesFunction tables;
    const char* folder;
};

// Every registration function with its folder, in the order of
// game_subsystems().
std::span<const SubsystemHome> game_subsystem_homes();

}  // namespace qwv2

// Every game subsystem's registration function, in folder order. The build
// writes the definition from the folders of Software/Code (cmake/
// RkTargets.cmake, rk_add_game): one <folder>_registrations() per folder.
#pragma once

#include <span>

#include "Software/Code/base/Registration.h"

namespace qwv2 {

std::span<const SubsystemTablesFunction> game_subsystems();

}  // namespace qwv2

// The three moments that frame the script world: the game start (loader
// stage 26: fresh globals, the resource constants bound, the first room
// requested), the global reset of a restart, and the game end (the stage's
// undoing: every instance destroyed, then the value pools).
#pragma once

#include <cstdint>

namespace gml {

// The global variable that holds the operating system's name.
constexpr int32_t kOsTypeGlobal = 49;

void StartGame();
void RestartGameGlobals();
void EndGame();

}  // namespace gml

// The level jump: scripts ask the game to jump to another level from
// anywhere (a level select, a debug shortcut). Two native globals record
// the request, and the game's step carries it out once the runtime's step
// is done: the render side is finished, the rooms reset, run-time sprites,
// surfaces and sounds let go, and the level started with its chapter data
// and its music.
#pragma once

#include "Software/Code/state/LevelJumpState.h"

// Carries out a pending jump (nothing while the pending level is -1; the
// flag then stays set). The pending level is left for the scripts to
// cancel.
void level_jump_step();

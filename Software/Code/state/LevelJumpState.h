// The level jump's request state: scripts ask the game to jump to another
// level from anywhere (a level select, a debug shortcut). The level-jump
// natives (ProgressServices.h) record the request here; the program carries
// it out (Software/Code/program/LevelJump.h).
#pragma once

#include <cstdint>

#include "catalogue/Globals.h"

// Script globals the jump reads and its natives use.
// The room to restart in: the level's own room the chapter tables store.
constexpr int32_t kJumpRoomGlobal = qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::level_room);
// The music track name.
constexpr int32_t kJumpTrackGlobal = qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::next_level_track);
// The level a request names.
constexpr int32_t kJumpLevelGlobal = qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::current_level);
// Non-zero: a pending jump does not count.
constexpr int32_t kJumpBlockedGlobal = qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::jump_blocked);

struct LevelJumpState {
    int32_t pendingLevel = -1;  // -1: no jump pending
    int32_t jumpFlag = 0;
};

LevelJumpState& level_jump_state();

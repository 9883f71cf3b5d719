// The game's pending room switch: a flag the game's scripts raise, acted on
// after each step by the application.
#pragma once

#include <cstdint>

int32_t& pending_room_switch_flag();
// Carries out the switch and clears the flag.
void process_pending_room_switch();

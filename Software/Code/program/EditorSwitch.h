// The "-editor" switch: the game goes through its start-up screens as
// usual, and where they hand over to the title menu it enters the level
// editor's room instead, once.
#pragma once

#include <string_view>

// True when the command line holds the token "-editor" (tokens split at
// blanks, compared byte for byte).
bool editor_switch_in(std::string_view commandLine);
void request_editor_start(bool on);
// Run after each step: in the title room with the switch set, goes to the
// editor's room and clears the switch.
void editor_switch_step();

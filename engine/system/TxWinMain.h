// The process's start-up and shutdown around the one system manager: reads
// the command line, creates and initialises the PC system manager, runs it
// and tears it down. The game's hooks (TxGameHooks.h) must be registered
// before.
#pragma once

// The command line is the program's arguments joined by spaces. Returns the
// process's exit status: the result of Run, or 1 when the system manager
// could not be initialised (no window or no graphics device).
int TxWinMain(const char* commandLine);

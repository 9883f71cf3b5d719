// The game's start-up hooks: what the engine asks the game before anything
// else exists (window settings, window title, the folders of its
// configuration and save data) and the game main run on the game thread.
#pragma once

#include "engine/core/TxString.h"

// The product's title.
TxString GetWindowTitle();
// Before anything else starts: whether the content archive in the working
// folder can be read; when not, the line that says why has been written
// and nothing else is left made.
bool game_content_readable();
// The game main: builds the game's program object, runs it until the game
// ends, then lets it go. Returns 0.
int create_game_application();
// Registers the hooks with the engine (TxGameHooks); called first in main.
void register_startup_hooks();

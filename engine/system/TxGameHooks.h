// The game's start-up hooks as the engine reaches them. The engine asks the
// game, before anything else exists, for its window settings and title, and
// on the game thread runs the game's main. The game registers its functions
// here at process start (the engine library does not link against the game).
#pragma once

#include "engine/core/TxString.h"

#include <cstdint>

struct TxGameHooks {
    int32_t (*configuredWindowWidth)() = nullptr;
    int32_t (*configuredWindowHeight)() = nullptr;
    bool (*configuredWindowFlag)() = nullptr;  // vsync
    int32_t (*configuredWindowMode)() = nullptr;
    TxString (*windowTitle)() = nullptr;
    int (*gameMain)() = nullptr;  // builds the game's program and runs it
};

// Replaces the registered hooks; set before the system manager is created.
void TxSetGameHooks(const TxGameHooks& hooks);
const TxGameHooks& TxGetGameHooks();

// Each calls the registered hook; without one: the built-in window defaults
// (1440 x 768, vsync on, windowed), an empty title, a main that returns 0.
int32_t TxConfiguredWindowWidth();
int32_t TxConfiguredWindowHeight();
bool TxConfiguredWindowFlag();
int32_t TxConfiguredWindowMode();
TxString TxWindowTitle();
int TxRunGameMain();

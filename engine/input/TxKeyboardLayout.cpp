/*
 * Answers with the forced kind while one is set, and otherwise asks SDL's key map anew on each
 * call, keeping no cached result.
 */
#include "engine/input/TxKeyboardLayout.h"

#include <SDL2/SDL.h>

#include <atomic>

namespace {
std::atomic<int32_t> g_override{0};
}  // namespace

int32_t TxKeyboardLayoutKind()
{
    const int32_t forced = g_override.load(std::memory_order_relaxed);
    if (forced != 0) return forced;
    return SDL_GetKeyFromScancode(SDL_SCANCODE_Q) == SDLK_a ? kTxKeyboardLayoutFrench : kTxKeyboardLayoutOther;
}

void TxOverrideKeyboardLayoutKind(int32_t kind) { g_override.store(kind, std::memory_order_relaxed); }

#include "platform/locale/KeyboardLayout.h"

#include <SDL2/SDL.h>

#include <atomic>

namespace platform {

namespace {

// SDL knows the keyboard layout only while its video subsystem runs.
int32_t AskSdl()
{
    if ((SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) == 0) return 0;
    return static_cast<int32_t>(SDL_GetKeyFromScancode(SDL_SCANCODE_Q));
}

std::atomic<KeyAtQProbe> g_probe{&AskSdl};

}  // namespace

int32_t KeyAtQPosition() { return g_probe.load()(); }

bool IsAzertyLayout() { return KeyAtQPosition() == static_cast<int32_t>(SDLK_a); }

KeyAtQProbe SetKeyAtQProbe(KeyAtQProbe probe) { return g_probe.exchange(probe != nullptr ? probe : &AskSdl); }

}  // namespace platform

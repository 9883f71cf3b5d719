#include "platform/locale/KeyboardLayout.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <dlfcn.h>

namespace platform {

namespace {

// SDL is looked up among the libraries the process has already loaded, so
// this layer does not tie every program to SDL: a program without a window
// has no keyboard layout to report.
int32_t AskSdl()
{
    auto wasInit = reinterpret_cast<decltype(&SDL_WasInit)>(dlsym(RTLD_DEFAULT, "SDL_WasInit"));
    auto keyFromScancode =
        reinterpret_cast<decltype(&SDL_GetKeyFromScancode)>(dlsym(RTLD_DEFAULT, "SDL_GetKeyFromScancode"));
    if (wasInit == nullptr || keyFromScancode == nullptr) return 0;
    if ((wasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) == 0) return 0;
    return static_cast<int32_t>(keyFromScancode(SDL_SCANCODE_Q));
}

std::atomic<KeyAtQProbe> g_probe{&AskSdl};

}  // namespace

int32_t KeyAtQPosition() { return g_probe.load()(); }

bool IsAzertyLayout() { return KeyAtQPosition() == static_cast<int32_t>(SDLK_a); }

KeyAtQProbe SetKeyAtQProbe(KeyAtQProbe probe) { return g_probe.exchange(probe != nullptr ? probe : &AskSdl); }

}  // namespace platform

#include "platform/window/Video.h"

#include <SDL2/SDL.h>

#include <mutex>

namespace platform {

namespace {

std::mutex g_lock;
int32_t g_starts = 0;

}  // namespace

bool InitVideo()
{
    std::lock_guard<std::mutex> guard(g_lock);
    // Termination signals are the process's own business (they close the
    // window in an orderly way); SDL must not install handlers for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    ++g_starts;
    return true;
}

void ReleaseThreadVideoState() { SDL_TLSCleanup(); }

void QuitVideo()
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_starts == 0) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (--g_starts == 0) SDL_Quit();
}

bool IsVideoStarted()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_starts > 0;
}

bool PostQuitEvent()
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_starts == 0) return false;
    SDL_Event event{};
    event.type = SDL_QUIT;
    return SDL_PushEvent(&event) == 1;
}

bool GetDesktopSize(int32_t& width, int32_t& height)
{
    if (!IsVideoStarted()) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
}

}  // namespace platform

// Consulted only under LeakSanitizer: libdbus keeps the connection SDL's video
// start-up opens until the process exits.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

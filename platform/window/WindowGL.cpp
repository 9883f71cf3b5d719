/*
 * Wraps three SDL OpenGL calls so that each runs only while a DisplayHold exists and reports
 * itself usable.
 */
#include "platform/window/WindowGL.h"

#include "platform/window/DisplayConnection.h"

#include <SDL2/SDL.h>

namespace platform {

bool MakeGLCurrent(SDL_Window* window, SDL_GLContext context)
{
    // A named object, so the hold lasts until SDL's call has returned.
    DisplayHold hold(window);
    return hold.Usable() && SDL_GL_MakeCurrent(window, context) == 0;
}

bool SwapGLWindow(SDL_Window* window)
{
    DisplayHold hold(window);
    if (!hold.Usable()) return false;
    SDL_GL_SwapWindow(window);
    return true;
}

bool SetGLSwapInterval(SDL_Window* window, int interval)
{
    DisplayHold hold(window);
    return hold.Usable() && SDL_GL_SetSwapInterval(interval) == 0;
}

}  // namespace platform

// SDL's OpenGL calls on a window that reach the display server (context
// switches, buffer swaps, the swap interval), for the threads that draw. Each
// call is made under a DisplayHold and not at all over a lost display: a call
// on a dead connection can crash inside Xlib or end the process from its
// error handler (see DisplayConnection.h).
#pragma once

#include <SDL2/SDL_video.h>

namespace platform {

// SDL_GL_MakeCurrent; a null context gives up the calling thread's context.
// False when it failed or was not made.
bool MakeGLCurrent(SDL_Window* window, SDL_GLContext context);
// SDL_GL_SwapWindow; false when not made.
bool SwapGLWindow(SDL_Window* window);
// SDL_GL_SetSwapInterval for the calling thread's context, which draws into
// the window; false when it failed or was not made.
bool SetGLSwapInterval(SDL_Window* window, int interval);

}  // namespace platform

// The OpenGL driver modules that the system's GL library loads for a
// context stay loaded until the process ends.
//
// The Mesa drivers keep allocations for the life of the process (shader
// compiler and framebuffer caches). When the GL library unloads a driver at
// shutdown those blocks lose the module they came from, and leak checkers
// can then no longer tell them from the program's own leaks. Keeping the
// modules mapped costs nothing: the process is ending.
#pragma once

namespace platform {

// Marks every loaded driver module (Mesa's "*_dri.so", "libgallium*",
// "libGLX_mesa*" and the "libLLVM*" they use) as never to be unloaded.
// Call once a GL context exists.
void KeepGraphicsDriversLoaded();

}  // namespace platform

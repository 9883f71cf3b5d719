// The connections to the X server under SDL's windows. When the server goes
// away (killed, or its session ends), Xlib calls its I/O error handler and
// then, by default, exit(), which would end the process under its running
// threads, with nothing saved. Here every connection the process opens gets
// an exit handler that returns instead: the loss is noted, said once on
// standard error and turned into a close of the window, so that the program
// shuts down in order; the calls SDL and OpenGL still make on the dead
// connections return without effect.
//
// The connections are taken over as they are opened (Xlib's XOpenDisplay is
// wrapped): SDL opens two, and only one of them is visible through SDL's
// interface.
#pragma once

namespace platform {

// The connection to the display was lost.
bool IsDisplayLost();

}  // namespace platform

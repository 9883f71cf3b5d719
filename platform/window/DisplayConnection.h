// The connections to the X server under SDL's windows. When the server goes
// away (killed, or its session ends), Xlib calls its I/O error handler and
// then, by default, exit(), which would end the process under its running
// threads, with nothing saved. Here every connection the process opens gets
// an exit handler that returns instead: the loss is noted and said once on
// standard error, and the message pump turns it into a close of the window,
// so that the program shuts down in order.
//
// A dead connection must not be used again, from any thread: Xlib cannot
// queue a request on it (the request functions hand back no buffer, and the
// libraries that build requests on Xlib crash on that), and errors made up
// for such requests would reach Xlib's default error handler, which exits.
// The message pump stops waiting through SDL (WaitForEvent), and threads
// that make calls reaching the server outside the pump (the render thread's
// OpenGL calls) make them under a DisplayHold, which tells them the display
// is lost before they start. Errors reported on a connection after the loss
// are dropped.
//
// The connections are taken over as they are opened (Xlib's XOpenDisplay is
// wrapped): SDL opens two, and only one of them is visible through SDL's
// interface.
#pragma once

struct SDL_Window;

namespace platform {

// The connection to the display was lost.
bool IsDisplayLost();

// Holds the X connection under an SDL window for the calling thread (Xlib's
// display lock) while it makes calls that reach the server: other threads'
// Xlib calls on that connection wait until the hold ends. A loss that another
// thread noticed is therefore known here before any call is made (that thread
// holds the connection until it has noted the loss), and a loss
// that happens during the calls is noticed by this thread's own calls. Holds
// nest on one thread. Never wait for another thread while holding: that
// thread may need the connection.
class DisplayHold {
public:
    // Without a window (or on a display server other than X) only the loss
    // is looked up.
    explicit DisplayHold(SDL_Window* window);
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

    // False over a lost display: the caller then leaves the connection (and
    // the OpenGL context drawing through it) alone. Asked again each time:
    // this thread's own calls may notice the loss while it holds.
    bool Usable() const { return !IsDisplayLost(); }

private:
    void* display_ = nullptr;
};

}  // namespace platform

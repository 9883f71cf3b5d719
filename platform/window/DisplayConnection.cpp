#include "platform/window/DisplayConnection.h"

#include "platform/ErrorReport.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
// The display's own lock (LockDisplay), which the I/O-error path lets go of.
#include <X11/Xlibint.h>
#undef min
#undef max
#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace platform {

namespace {

using OpenDisplayFunction = Display* (*)(const char*);
using SetIOErrorHandlerFunction = XIOErrorHandler (*)(XIOErrorHandler);
using SetIOErrorExitHandlerFunction = void (*)(Display*, XIOErrorExitHandler, void*);
using SetErrorHandlerFunction = XErrorHandler (*)(XErrorHandler);
using DisplayStringFunction = char* (*)(Display*);
using DisplayLockFunction = void (*)(Display*);
using GetGeometryFunction = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*,
                                       unsigned int*, unsigned int*);

std::atomic<bool> g_lost{false};
// The error handler in place before ours: errors on a live connection go on
// to it.
std::atomic<XErrorHandler> g_previousErrorHandler{nullptr};

template <typename Function>
Function Find(void* where, const char* name)
{
    return reinterpret_cast<Function>(dlsym(where, name));
}

DisplayLockFunction XLockFunction()
{
    static const auto lock = Find<DisplayLockFunction>(RTLD_DEFAULT, "XLockDisplay");
    return lock;
}

DisplayLockFunction XUnlockFunction()
{
    static const auto unlock = Find<DisplayLockFunction>(RTLD_DEFAULT, "XUnlockDisplay");
    return unlock;
}

int OnIoError(Display* display)
{
    if (g_lost.exchange(true)) return 0;
    static const auto displayString = Find<DisplayStringFunction>(RTLD_DEFAULT, "XDisplayString");
    const char* name = display != nullptr && displayString != nullptr ? displayString(display) : nullptr;
    ReportError("lost the connection to the display \"%s\"", name != nullptr ? name : "");
    // Only noted here: the pump asks for the window's close when it sees the
    // loss (WaitForEvent). Posting from this handler would make SDL wake the
    // pump with a request on the dead connection, inside Xlib's error path.
    return 0;
}

// Returning, instead of exiting, leaves the connection marked dead. Xlib
// enters the I/O error with the display lock taken for the thread that met
// it and keeps it (it expects that thread to end the process): the lock is
// given back here, or every other thread's next call on the connection would
// wait for it forever.
//
// Xlib's I/O-error path also lets go of the display's own mutex, which the
// call that met the error holds and unlocks once more when it returns. That
// second unlock would let go of the mutex while another thread holds it:
// two threads would then change the display's lock state together, and one
// of them could sleep for good on a wake-up the other already gave (the
// event pump waiting in XCheckIfEvent). The mutex is taken again here, so
// that the call's own unlock is the one that lets it go. On the thread that
// is inside XCheckIfEvent Xlib neither takes nor lets go of it (its lock is
// already held there), and neither does this.
void OnIoErrorExit(Display* display, void*)
{
    if (const auto unlock = XUnlockFunction()) unlock(display);
    LockDisplay(display);
}

// Errors for requests that were under way when the server went (some are
// made up on this side) say nothing new; Xlib's default handler would end the
// process from whichever thread made the request.
int OnXError(Display* display, XErrorEvent* error)
{
    if (g_lost.load()) return 0;
    const XErrorHandler previous = g_previousErrorHandler.load();
    return previous != nullptr ? previous(display, error) : 0;
}

void TakeOver(Display* display)
{
    static const auto setHandler = Find<SetIOErrorHandlerFunction>(RTLD_DEFAULT, "XSetIOErrorHandler");
    static const auto setExitHandler = Find<SetIOErrorExitHandlerFunction>(RTLD_DEFAULT, "XSetIOErrorExitHandler");
    static const auto setErrorHandler = Find<SetErrorHandlerFunction>(RTLD_DEFAULT, "XSetErrorHandler");
    // An Xlib without exit handlers keeps its own handling.
    if (setHandler == nullptr || setExitHandler == nullptr) return;
    setExitHandler(display, &OnIoErrorExit, nullptr);
    setHandler(&OnIoError);
    static std::once_flag errorHandlerSet;
    std::call_once(errorHandlerSet, [] {
        if (setErrorHandler != nullptr) g_previousErrorHandler.store(setErrorHandler(&OnXError));
    });
}

// The X connection under an SDL window; null on other display servers.
Display* XConnectionOf(SDL_Window* window)
{
    if (window == nullptr) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

bool IsDisplayLost() { return g_lost.load(); }

DisplayHold::DisplayHold(SDL_Window* window)
{
    Display* display = XConnectionOf(window);
    if (display != nullptr && XLockFunction() != nullptr && XUnlockFunction() != nullptr) {
        XLockFunction()(display);
        display_ = display;
    }
}

DisplayHold::~DisplayHold()
{
    if (display_ != nullptr) XUnlockFunction()(static_cast<Display*>(display_));
}

}  // namespace platform

// Xlib's XOpenDisplay for the whole process (SDL calls it through the
// dynamic linker): the next definition does the work, the connection is then
// taken over.
extern "C" Display* XOpenDisplay(const char* name)
{
    static const auto open = platform::Find<platform::OpenDisplayFunction>(RTLD_NEXT, "XOpenDisplay");
    if (open == nullptr) return nullptr;
    Display* display = open(name);
    if (display != nullptr) platform::TakeOver(display);
    return display;
}

// Xlib's XGetGeometry for the whole process. When the request fails (on a
// lost display every request does) Xlib leaves the caller's variables as
// they were. The software OpenGL renderer asks for the window's size this
// way without looking at the answer: it would size the window's buffers from
// uninitialised values and draw past them, from its own threads. A failed
// request answers an empty window instead, which nothing is drawn into.
extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned int* width,
                               unsigned int* height, unsigned int* border, unsigned int* depth)
{
    static const auto get = platform::Find<platform::GetGeometryFunction>(RTLD_NEXT, "XGetGeometry");
    if (get != nullptr) {
        const Status status = get(display, drawable, root, x, y, width, height, border, depth);
        if (status != 0) return status;
    }
    *root = 0;
    *x = 0;
    *y = 0;
    *width = 0;
    *height = 0;
    *border = 0;
    *depth = 0;
    return 0;
}

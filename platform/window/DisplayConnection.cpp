#include "platform/window/DisplayConnection.h"

#include "platform/ErrorReport.h"
#include "platform/window/CloseRequest.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>

namespace platform {

namespace {

using OpenDisplayFunction = Display* (*)(const char*);
using SetIOErrorHandlerFunction = XIOErrorHandler (*)(XIOErrorHandler);
using SetIOErrorExitHandlerFunction = void (*)(Display*, XIOErrorExitHandler, void*);
using DisplayStringFunction = char* (*)(Display*);

std::atomic<bool> g_lost{false};

template <typename Function>
Function Find(void* where, const char* name)
{
    return reinterpret_cast<Function>(dlsym(where, name));
}

int OnIoError(Display* display)
{
    if (g_lost.exchange(true)) return 0;
    static const auto displayString = Find<DisplayStringFunction>(RTLD_DEFAULT, "XDisplayString");
    const char* name = display != nullptr && displayString != nullptr ? displayString(display) : nullptr;
    ReportError("lost the connection to the display \"%s\"", name != nullptr ? name : "");
    RequestWindowClose();
    return 0;
}

// Returning, instead of exiting, leaves the connection marked dead.
void OnIoErrorExit(Display*, void*) {}

void TakeOver(Display* display)
{
    static const auto setHandler = Find<SetIOErrorHandlerFunction>(RTLD_DEFAULT, "XSetIOErrorHandler");
    static const auto setExitHandler = Find<SetIOErrorExitHandlerFunction>(RTLD_DEFAULT, "XSetIOErrorExitHandler");
    // An Xlib without exit handlers keeps its own handling.
    if (setHandler == nullptr || setExitHandler == nullptr) return;
    setExitHandler(display, &OnIoErrorExit, nullptr);
    setHandler(&OnIoError);
}

}  // namespace

bool IsDisplayLost() { return g_lost.load(); }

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

#include "platform/window/Video.h"

#include "platform/window/CloseRequest.h"
#include "platform/window/DisplayConnection.h"

#include <SDL2/SDL.h>

#include <csignal>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace platform {

namespace {

// Recursive: a display lost while the video system shuts down asks for a
// close (PostQuitEvent) on the same thread.
std::recursive_mutex g_lock;
int32_t g_starts = 0;
std::string g_startError;

// How often the pump looks at the event queue over a lost display.
constexpr uint32_t kLostDisplayPollMs = 10;
// The longest the pump waits in SDL at a time: a loss another thread noticed
// is seen by the pump at the latest this much later (SDL's own wait would
// go on forever over a connection that is already marked dead).
constexpr int kWaitSliceMs = 100;
// The close a lost display asks for was requested.
std::atomic<bool> g_lossCloseRequested{false};

// SDL's drivers that show nothing: when no display server answers, SDL
// falls back to them and the program would run without a window.
bool IsWindowlessDriver(const char* driver)
{
    static const char* const kWindowless[] = {"offscreen", "dummy", "evdev"};
    if (driver == nullptr) return true;
    for (const char* name : kWindowless)
        if (SDL_strcasecmp(driver, name) == 0) return true;
    return false;
}

// The driver was named by the user (SDL_VIDEODRIVER, given as `asked`): it
// is taken as asked.
bool DriverWasAskedFor(const char* driver, const std::string& asked)
{
    return driver != nullptr && asked.find(driver) != std::string::npos;
}

// libwayland finds a compositor's socket in the runtime folder
// (XDG_RUNTIME_DIR), unless WAYLAND_DISPLAY gives its whole path. Without
// either, SDL's probe of its Wayland driver cannot succeed and would only
// make libwayland print its complaint on standard error.
bool WaylandReachable()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (runtime != nullptr && runtime[0] != '\0') || (wayland != nullptr && wayland[0] == '/');
}

// SDL's video drivers in its own order, without Wayland's, as a list for
// its driver hint.
std::string DriversWithoutWayland()
{
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || SDL_strcasecmp(name, "wayland") == 0) continue;
        if (!list.empty()) list += ',';
        list += name;
    }
    return list;
}

}  // namespace

bool InitVideo()
{
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    // Termination signals are the process's own business (they close the
    // window in an orderly way); SDL must not install handlers for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A display server that goes away closes the connection's socket under
    // any thread that is writing to it. The write must fail (Xlib then
    // reports the loss, which DisplayConnection turns into a close request),
    // not end the process with SIGPIPE. A handler someone else installed is
    // kept.
    struct sigaction pipe {};
    if (sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string asked = hint != nullptr ? hint : "";
    // Unless the user names drivers, a Wayland that cannot be reached is
    // not tried: a failure to open the display then says only our line.
    const bool narrowed = asked.empty() && !WaylandReachable();
    if (narrowed) SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversWithoutWayland().c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started) g_startError = SDL_GetError();
    if (narrowed) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsWindowlessDriver(driver) && !DriverWasAskedFor(driver, asked)) {
        g_startError = "no display server answers there";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (g_starts == 0) SDL_Quit();
        return false;
    }
    // A window has no depth or stencil buffer: while one is bound, even
    // untested, Mesa's software renderer spends 2-5 ms more CPU on a frame
    // of the game at 1280 x 720. Drawing that tests depth or stencil goes
    // to a target that has them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    ++g_starts;
    return true;
}

void ReleaseThreadVideoState() { SDL_TLSCleanup(); }

void QuitVideo()
{
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    if (g_starts == 0) return;
    --g_starts;
    // Over a lost display SDL is left as it is: its shutdown would go
    // through the dead connections. The process is ending anyway.
    if (IsDisplayLost()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (g_starts == 0) SDL_Quit();
}

bool IsVideoStarted()
{
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    return g_starts > 0;
}

std::string VideoStartError()
{
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    return g_startError;
}

std::string DisplayDescription()
{
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && display[0] != '\0') return std::string("\"") + display + "\"";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && wayland[0] != '\0') return std::string("\"") + wayland + "\" (Wayland)";
    return "(DISPLAY is not set)";
}

bool PostQuitEvent()
{
    std::lock_guard<std::recursive_mutex> guard(g_lock);
    if (g_starts == 0) return false;
    SDL_Event event{};
    event.type = SDL_QUIT;
    return SDL_PushEvent(&event) == 1;
}

bool WaitForEvent(SDL_Event& event)
{
    for (;;) {
        if (IsDisplayLost()) {
            // The close the loss asks for is requested here, on the pump's
            // thread: the thread that met the loss cannot post it (SDL would
            // wake the pump through the dead connection).
            if (!g_lossCloseRequested.exchange(true)) RequestWindowClose();
            if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
            SDL_Delay(kLostDisplayPollMs);
            return false;
        }
        if (SDL_WaitEventTimeout(&event, kWaitSliceMs) != 0) return true;
        if (!IsVideoStarted()) return false;
    }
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
// start-up opens until the process exits. That suppression is expected, so
// it is not listed at every exit (a clean run writes nothing).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

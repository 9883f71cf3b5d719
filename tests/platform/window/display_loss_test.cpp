// The X server goes away under a process that draws into its window with
// OpenGL on a thread of its own while its main thread pumps SDL's events.
// Whichever thread notices the loss first, the process must not hang (Xlib
// keeps the connection locked for the thread that met the loss), crash or be
// ended by Xlib (requests on the dead connection), and the drawing thread's
// next frame must learn of the loss instead of drawing. Each case runs in a
// process of its own: the loss is the process's for good.
#include "TestDisplay.h"

#include "platform/window/CloseRequest.h"
#include "platform/window/DisplayConnection.h"
#include "platform/window/Video.h"
#include "platform/window/WindowGL.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// Who notices the loss first.
enum class FirstToNotice { kPump, kDrawingThread, kEither };

// A flag one thread raises and another waits for.
class Latch {
public:
    void Raise()
    {
        std::lock_guard<std::mutex> guard(lock_);
        raised_ = true;
        changed_.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> guard(lock_);
        changed_.wait(guard, [this] { return raised_; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool raised_ = false;
};

// One frame the way the render thread draws it: the drawing under the hold
// of the window's connection, then the swap. False once the display is lost.
bool DrawFrame(SDL_Window* window)
{
    {
        platform::DisplayHold hold(window);
        if (!hold.Usable()) return false;
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return platform::SwapGLWindow(window);
}

// Exit status of the scenario's process: 0 when all went as it should.
enum Outcome { kFine = 0, kNoWindow = 2, kNotLost = 3, kDrewAfterLoss = 4, kSizeLeftAsItWas = 5 };

// Starts SDL's video on the test's own server; a process without a window
// ends with kNoWindow.
void StartVideoOn(const testdisplay::Server& server)
{
    if (server.Name().empty()) std::_Exit(kNoWindow);
    setenv("DISPLAY", server.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    if (!platform::InitVideo()) std::_Exit(kNoWindow);
}

[[noreturn]] void LoseTheDisplay(FirstToNotice first)
{
    // A hang is a failure, not a stuck test.
    alarm(60);
    testdisplay::Server server;
    StartVideoOn(server);
    SDL_Window* window = SDL_CreateWindow("loss", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) std::_Exit(kNoWindow);
    SDL_GL_MakeCurrent(window, nullptr);

    Latch drewFirst;
    Latch mayGoOn;
    bool drewAfterLoss = false;
    std::thread drawing([&] {
        if (!platform::MakeGLCurrent(window, context) || !DrawFrame(window)) std::_Exit(kNoWindow);
        drewFirst.Raise();
        if (first != FirstToNotice::kEither) mayGoOn.Wait();
        while (DrawFrame(window)) {
            if (first == FirstToNotice::kPump) drewAfterLoss = true;
        }
        platform::MakeGLCurrent(window, nullptr);
        platform::ReleaseThreadVideoState();
    });
    drewFirst.Wait();
    server.Kill();
    if (first == FirstToNotice::kDrawingThread) {
        mayGoOn.Raise();
        drawing.join();
    }
    // The pump: its wait notices the loss (or has it from the drawing
    // thread), SDL's next pump goes through the dead connection, and the
    // pump's next wait asks for the window's close.
    SDL_Event event;
    while (!platform::IsDisplayLost()) platform::WaitForEvent(event);
    SDL_PumpEvents();
    platform::WaitForEvent(event);
    if (first != FirstToNotice::kDrawingThread) {
        mayGoOn.Raise();
        drawing.join();
    }
    if (!platform::TakeWindowCloseRequest()) std::_Exit(kNotLost);
    std::fflush(stderr);
    std::_Exit(drewAfterLoss ? kDrewAfterLoss : kFine);
}

TEST(DisplayLoss, TheDrawingThreadAndThePumpBothGetPastTheLoss)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not available";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        FirstToNotice first;
    } cases[] = {
        {"the pump notices first, the drawing thread's next frame is not drawn", FirstToNotice::kPump},
        {"the drawing thread notices first, the pump's next call returns", FirstToNotice::kDrawingThread},
        {"both at once", FirstToNotice::kEither},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(LoseTheDisplay(c.first), ::testing::ExitedWithCode(kFine),
                    "lost the connection to the display \":[0-9]+\"");
    }
}

// A thread writing to the display's socket when the server goes gets a
// failed write, not SIGPIPE, which would end the program in the middle of
// its orderly close (which thread meets the closed socket first is a matter
// of timing, so the disposition is what is checked, and a write to a pipe
// nobody reads shows it).
[[noreturn]] void WriteToAPipeNobodyReads()
{
    alarm(60);
    testdisplay::Server server;
    StartVideoOn(server);
    int ends[2];
    if (pipe(ends) != 0) std::_Exit(kNoWindow);
    close(ends[0]);
    const char byte = 0;
    const bool failed = write(ends[1], &byte, 1) == -1 && errno == EPIPE;
    std::_Exit(failed ? kFine : kNotLost);
}

TEST(DisplayLoss, AWriteToAClosedConnectionFailsInsteadOfEndingTheProgram)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not available";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WriteToAPipeNobodyReads(), ::testing::ExitedWithCode(kFine), "");
}

// The software OpenGL renderer asks for the window's size (XGetGeometry)
// when it draws, and sizes the window's buffers from the answer without
// looking whether there was one. Over a lost display the request fails; the
// size it hands back must be that of an empty window, not whatever the
// caller's variables held. The renderer finds the function through the
// dynamic linker, and so does this.
[[noreturn]] void AskTheSizeOfALostWindow()
{
    alarm(60);
    testdisplay::Server server;
    StartVideoOn(server);
    SDL_Window* window = SDL_CreateWindow("size", 0, 0, 64, 48, 0);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        std::_Exit(kNoWindow);
    using GetGeometry =
        Status (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*, unsigned int*);
    const auto getGeometry = reinterpret_cast<GetGeometry>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
    if (getGeometry == nullptr) std::_Exit(kNoWindow);
    server.Kill();
    Window root = 1;
    int x = 2;
    int y = 3;
    unsigned int width = 64;
    unsigned int height = 48;
    unsigned int border = 4;
    unsigned int depth = 24;
    Status status = 0;
    {
        platform::DisplayHold hold(window);
        status =
            getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth);
    }
    if (status != 0 || !platform::IsDisplayLost()) std::_Exit(kNotLost);
    std::fflush(stderr);
    std::_Exit(width == 0 && height == 0 && x == 0 && y == 0 ? kFine : kSizeLeftAsItWas);
}

TEST(DisplayLoss, ALostWindowMeasuresEmpty)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not available";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AskTheSizeOfALostWindow(), ::testing::ExitedWithCode(kFine),
                "lost the connection to the display \":[0-9]+\"");
}

}  // namespace

#include "PCSystemTestSupport.h"

#include "engine/render/RenderTestDoubles.h"
#include "engine/render/TxRenderContext.h"

#include "engine/graphics/TxGraphicsDevice.h"
#include "engine/system/TxSteamworks.h"
#include "engine/system/TxWinMain.h"
#include "platform/window/CloseRequest.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace pcsystem;

namespace {

bool SameSettings(const TxPCSystemManager::DisplaySettings& a, const TxPCSystemManager::DisplaySettings& b)
{
    return a.width == b.width && a.height == b.height && a.mode == b.mode && a.vsync == b.vsync;
}

std::string Describe(const TxPCSystemManager::DisplaySettings& s)
{
    return std::to_string(s.width) + "x" + std::to_string(s.height) + " mode " + std::to_string(s.mode) + " vsync " +
           std::to_string(s.vsync);
}

class PCSystemManager : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { REQUIRE_TEST_DISPLAY(); }
    bool Direct3D() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(BackEnds, PCSystemManager, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Direct3D" : "OpenGL"; });

// Settings applied on the main thread: what becomes current, how many
// display-changed events follow, and the size the context takes.
TEST_P(PCSystemManager, DisplaySettingsRequests)
{
    struct Case {
        const char* name;
        TxPCSystemManager::DisplaySettings request;  // width, height, mode, vsync
        TxPCSystemManager::DisplaySettings current;
        int changes;
        int32_t contextWidth;
    };
    // The X server's desktop is 1280 x 720; the window starts at 1024 x 600.
    const Case cases[] = {
        {"vsync only", {1024, 600, 0, 1}, {1024, 600, 0, 1}, 0, 1024},
        {"new size", {800, 600, 0, 0}, {800, 600, 0, 0}, 1, 800},
        {"borderless takes the desktop size", {640, 480, 2, 0}, {1280, 720, 2, 0}, 1, 1280},
        {"fullscreen", {1280, 720, 1, 1}, {1280, 720, 1, 1}, 1, 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session system(Direct3D());
        ASSERT_TRUE(system.Ready());
        system->SetDisplayMode(c.request.width, c.request.height, c.request.vsync, c.request.mode);
        EXPECT_TRUE(SameSettings(system->GetCurrentSettings(), c.current)) << Describe(system->GetCurrentSettings());
        EXPECT_EQ(system.DisplayChangeCount(), c.changes);
        EXPECT_EQ(system->GetGraphicsContext()->GetWidth(), c.contextWidth);
        if (Direct3D()) {
            // Only exclusive fullscreen honours vsync; the others present at once.
            const d3d9::D3DPRESENT_PARAMETERS& p = system->GetGraphicsContext()->GetDeviceDescription()->presentation;
            const bool fullscreen = c.request.mode == 1;
            EXPECT_EQ(p.Windowed, fullscreen ? 0 : 1);
            EXPECT_EQ(p.PresentationInterval, fullscreen && c.request.vsync ? d3d9::D3DPRESENT_INTERVAL_ONE
                                                                            : d3d9::D3DPRESENT_INTERVAL_IMMEDIATE);
        }
    }
}

// Started fullscreen, the window covers the desktop whatever the mode's
// size, on both back-ends: the present fits the frame of the mode's size to
// it. A window of the mode's size would show the frame unscaled in the
// middle of the screen.
TEST_P(PCSystemManager, FullscreenStartCoversTheDesktop)
{
    struct Case {
        const char* name;
        FakeSettings settings;
        int32_t contextWidth;
    };
    // The X server's desktop is 1280 x 720.
    const Case cases[] = {
        {"fullscreen at a smaller mode", {640, 360, 0, 1}, 640},
        {"fullscreen at the desktop's mode", {1280, 720, 0, 1}, 1280},
        {"borderless", {640, 360, 0, 2}, 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session system(Direct3D(), c.settings);
        ASSERT_TRUE(system.Ready());
        // The X server's own geometry: SDL reports a fullscreen window at the
        // mode's size even where no window manager made it so.
        SDL_Window* window = Direct3D() ? platform::SdlWindowOf(system->GetWindow()) : system->GetSdlWindow();
        ASSERT_NE(window, nullptr);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_EQ(SDL_GetWindowWMInfo(window, &info), SDL_TRUE) << SDL_GetError();
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned int width = 0;
        unsigned int height = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        ASSERT_NE(
            XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth),
            0);
        EXPECT_EQ(width, 1280u);
        EXPECT_EQ(height, 720u);
        EXPECT_EQ(system->GetGraphicsContext()->GetWidth(), c.contextWidth);
    }
}

// A request from another thread (the render thread) is applied on the main
// thread exactly once, and the requester continues only after it was: a
// second request does not return early on a release left over from the
// first.
TEST_P(PCSystemManager, RequestFromAnotherThreadIsAppliedOnceAndAwaited)
{
    Session system(Direct3D());
    ASSERT_TRUE(system.Ready());
    std::atomic<int> finished{0};
    TxPCSystemManager::DisplaySettings seen[2];
    std::thread requester([&] {
        system->SetDisplayMode(640, 480, 0, 2);
        seen[0] = system->GetCurrentSettings();
        finished.store(1);
    });
    ASSERT_TRUE(system.PumpUntil([&] { return finished.load() == 1; }));
    requester.join();
    EXPECT_TRUE(SameSettings(seen[0], {1280, 720, 2, 0})) << Describe(seen[0]);
    system.PumpSome(5);
    EXPECT_EQ(system.DisplayChangeCount(), 1);

    std::thread second([&] {
        system->SetDisplayMode(800, 600, 1, 0);
        seen[1] = system->GetCurrentSettings();
        finished.store(2);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(finished.load(), 1) << "returned before the main thread applied the request";
    ASSERT_TRUE(system.PumpUntil([&] { return finished.load() == 2; }));
    second.join();
    EXPECT_TRUE(SameSettings(seen[1], {800, 600, 0, 1})) << Describe(seen[1]);
    EXPECT_EQ(system.DisplayChangeCount(), 2);
}

// Once the pump has stopped nobody applies requests; a requester must not
// wait for ever (the game thread would never end).
TEST_P(PCSystemManager, RequestAfterThePumpStoppedDoesNotBlock)
{
    Session system(Direct3D());
    ASSERT_TRUE(system.Ready());
    std::atomic<bool> returned{false};
    TxPCSystemManager* manager = system.Get();
    GameMain() = [&] {
        manager->PostQuitRequest();
        manager->WakePump();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the pump leaves its loop
        manager->SetDisplayMode(800, 600, 0, 0);
        returned.store(true);
        return 0;
    };
    EXPECT_EQ(system->Run(), 0);
    EXPECT_TRUE(returned.load());
}

// The process's exit status is what the game's main returned (a game that
// could not load its content ends with a failure).
TEST_P(PCSystemManager, RunEndsWithTheStatusOfTheGamesMain)
{
    for (int status : {0, 1}) {
        SCOPED_TRACE(status);
        Session system(Direct3D());
        ASSERT_TRUE(system.Ready());
        GameMain() = [status] { return status; };
        EXPECT_EQ(system->Run(), status);
    }
}

// Steam starts with the Direct3D back-end's window and goes with the system
// manager; the OpenGL back-end never starts it.
TEST_P(PCSystemManager, SteamComesOnlyWithTheDirect3DWindow)
{
    {
        Session system(Direct3D());
        ASSERT_TRUE(system.Ready());
        EXPECT_EQ(TxSteamworks::Instance() != nullptr, Direct3D());
    }
    EXPECT_EQ(TxSteamworks::Instance(), nullptr);
    EXPECT_FALSE(TxSteamworks::IsInitialized());
}

// The close button, SDL's quit event and a termination signal's close
// request all end the pump and ask the program to quit.
TEST_P(PCSystemManager, ClosingTheWindowRequestsQuit)
{
    enum class Close { Button, SdlQuit, Signal };
    const std::pair<const char*, Close> cases[] = {
        {"close button", Close::Button}, {"SDL quit", Close::SdlQuit}, {"close request", Close::Signal}};
    for (const auto& [name, how] : cases) {
        SCOPED_TRACE(name);
        Session system(Direct3D());
        ASSERT_TRUE(system.Ready());
        IdleProgram program;
        SDL_Event event{};
        if (how == Close::Button) {
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            event.window.windowID =
                Direct3D() ? static_cast<uint32_t>(system->GetWindow()) : SDL_GetWindowID(system->GetSdlWindow());
            SDL_PushEvent(&event);
        } else if (how == Close::SdlQuit) {
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        } else {
            platform::RequestWindowClose();
        }
        ASSERT_TRUE(system.PumpUntil([&] { return !system->IsRunning(); }));
        EXPECT_TRUE(program.IsQuitRequested());
        if (Direct3D()) {
            EXPECT_FALSE(platform::IsWindow(system->GetWindow()));
        }
    }
}

// A window in the background has its rendering suspended, and the game
// thread waits at the start of its next frame until the window is active
// again. Closing it then (a signal, the close button) must still end the
// game: the waiting frame goes on, and the game sees the quit.
TEST_P(PCSystemManager, ClosingTheWindowReleasesAFrameWaitingForSuspendedRendering)
{
    Session system(Direct3D());
    ASSERT_TRUE(system.Ready());
    IdleProgram program;
    TxPointer<TxRenderListProcessor> processor(new rendertest::RecordingProcessor());
    TxPointer<TxRenderContext> context(new TxRenderContext(1, processor));
    context->MakeCurrent();
    context->Suspend();
    std::atomic<bool> started{false};
    std::thread game([&] {
        context->Start();
        started = true;
    });
    platform::RequestWindowClose();
    ASSERT_TRUE(system.PumpUntil([&] { return !system->IsRunning(); }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!started && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    const bool released = started;
    // Let a frame that is still held go, so that the test ends either way.
    if (!released) context->Resume();
    game.join();
    context->EndFrame();
    TxRenderContext::ClearCurrent();
    EXPECT_TRUE(released);
    EXPECT_TRUE(program.IsQuitRequested());
}

// The OpenGL pump hands SDL input to the input manager; activation changes
// clear the keyboard and mouse state.
TEST(PCSystemManagerOpenGL, PumpHandsInputToTheInputManager)
{
    REQUIRE_TEST_DISPLAY();
    Session system(false);
    ASSERT_TRUE(system.Ready());
    RecordingInput input;
    RecordingInput::Install(&input);

    std::vector<SDL_Event> events;
    auto add = [&](auto fill) {
        SDL_Event event{};
        fill(event);
        events.push_back(event);
    };
    add([](SDL_Event& e) {
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_A;
        e.key.keysym.sym = SDLK_a;
    });
    add([](SDL_Event& e) {
        e.type = SDL_KEYUP;
        e.key.keysym.scancode = SDL_SCANCODE_A;
        e.key.keysym.sym = SDLK_a;
    });
    add([](SDL_Event& e) {
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_RIGHT;
    });
    add([](SDL_Event& e) {
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_X1;
    });  // ignored
    add([](SDL_Event& e) {
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_MIDDLE;
    });
    add([](SDL_Event& e) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = 1234;
        e.motion.y = 567;
    });
    add([](SDL_Event& e) {
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = 0;
        e.wheel.y = -2;
    });
    add([](SDL_Event& e) {
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_LEAVE;
    });
    add([](SDL_Event& e) {
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_Z;
        e.key.keysym.sym = SDLK_z;
    });
    for (SDL_Event& event : events) SDL_PushEvent(&event);

    const std::string last = "key down " + std::to_string(SDL_SCANCODE_Z) + " " + std::to_string(SDLK_z);
    EXPECT_TRUE(system.PumpUntil([&] { return !input.log.empty() && input.log.back() == last; }));
    const std::vector<std::string> expected = {
        "key down 4 97", "key up 4 97", "button down 2", "button up 1", "move 1234 567", "wheel 0 -2", last};
    EXPECT_TRUE(InOrder(input.log, expected)) << ::testing::PrintToString(input.log);
    for (const std::string& entry : input.log) EXPECT_NE(entry, "button down 3");
    // The window's deactivation released the right button pressed before it.
    EXPECT_FALSE(input.GetStandardMouse()->IsPendingButtonDown(2));
    EXPECT_FALSE(input.GetStandardKeyboard()->IsPendingKeyDown('A'));
    RecordingInput::Install(nullptr);
}

// Raw input reaches the input manager only while the window is active; an
// SDL key event arrives as a raw keyboard record.
TEST(PCSystemManagerDirect3D, RawInputIsTakenOnlyWhileActive)
{
    REQUIRE_TEST_DISPLAY();
    Session system(true);
    ASSERT_TRUE(system.Ready());
    RecordingInput input;
    RecordingInput::Install(&input);
    const platform::WindowHandle window = system->GetWindow();

    // The window procedure alone, with the activation set directly (the X
    // server sends focus events of its own, so the pump is not used here).
    system->SetFocusState(false, false);
    TxWindowProc(window, platform::WM_INPUT, 0, 12345);
    EXPECT_TRUE(std::find(input.log.begin(), input.log.end(), "raw ?") == input.log.end());
    system->SetFocusState(true, false);
    TxWindowProc(window, platform::WM_INPUT, 0, 12345);
    EXPECT_EQ(input.log.back(), "raw ?");  // called; a stale handle reads nothing

    // Through the pump: an SDL key release becomes a raw record.
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.windowID = static_cast<uint32_t>(window);
    event.key.keysym.scancode = SDL_SCANCODE_B;
    SDL_PushEvent(&event);
    EXPECT_TRUE(system.PumpUntil([&] { return input.log.back().rfind("raw key", 0) == 0; }));
    EXPECT_EQ(input.log.back(), "raw key 66 up");
    RecordingInput::Install(nullptr);
}

// Without a window the program does not run: the start-up ends with a
// non-zero status on both back-ends, also when SDL could fall back to a
// driver that shows nothing.
TEST(PCSystemManagerStart, NoDisplayEndsWithStatusOne)
{
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    setenv("DISPLAY", ":32767", 1);
    InstallHooks();
    bool gameRan = false;
    GameMain() = [&] {
        gameRan = true;
        return 0;
    };
    for (const char* driver : {"x11", ""}) {
        if (driver[0] != '\0') setenv("SDL_VIDEODRIVER", driver, 1);
        else unsetenv("SDL_VIDEODRIVER");
        for (const char* commandLine : {"", "-gl"}) {
            SCOPED_TRACE(std::string("driver '") + driver + "', command line '" + commandLine + "'");
            TxSetUseDirect3D(1);
            EXPECT_EQ(TxWinMain(commandLine), 1);
            EXPECT_EQ(TxSystemManager::Instance(), nullptr);
        }
    }
    EXPECT_FALSE(gameRan);
    TxSetUseDirect3D(1);
    TxSetGameHooks(TxGameHooks());
    GameMain() = nullptr;
    unsetenv("SDL_VIDEODRIVER");
    if (saved.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace

/*
 * Runs the window layer from creation to destruction with a window procedure that logs what
 * reaches it. SetUp registers the class and opens a window for the test; messages then travel from
 * the queue through GetMessage and DispatchMessage to Recording, and the tests read g_log to see
 * what arrived and in which order. The log is a global because the procedure is a plain function
 * with no object to write to. It is emptied before the window is created, so that WM_CREATE is its
 * first entry.
 */
#include "TestDisplay.h"

#include "platform/window/CloseRequest.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

std::vector<std::string> g_log;

LRESULT Recording(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam)
{
    // Logged before the default processing runs, so messages sent from inside it come after the
    // one that caused them.
    g_log.push_back(std::to_string(message) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    return DefWindowProc(window, message, wParam, lParam);
}

std::string Entry(uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return std::to_string(message) + " " + std::to_string(wParam) + " " + std::to_string(lParam);
}

class WindowLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        ASSERT_TRUE(InitVideo());
        WindowClass windowClass;
        windowClass.name = "TestClass";
        windowClass.procedure = &Recording;
        ASSERT_TRUE(RegisterWindowClass(windowClass));
        g_log.clear();
        window_ = CreateWindowExW(0, "TestClass", u"test", WS_VISIBLE | WS_CAPTION, 10, 20, 320, 200);
        ASSERT_NE(window_, 0u);
    }

    void TearDown() override
    {
        // TearDown runs even when SetUp stopped early; without video there is no window or class
        // to undo.
        if (!IsVideoStarted()) return;
        DestroyWindow(window_);
        UnregisterWindowClass("TestClass");
        QuitVideo();
    }

    // Dispatches messages until one with the given number was dispatched.
    void DispatchUntil(uint32_t message)
    {
        WindowMessage next;
        // The bound ends the test when other messages keep coming but the wanted one does not. A
        // WM_QUIT ends it too, since GetMessage then returns 0.
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(GetMessage(next), 1);
            DispatchMessage(next);
            if (next.message == message) return;
        }
        FAIL() << "message " << message << " never came";
    }

    WindowHandle window_ = 0;
};

TEST_F(WindowLayer, PostedMessagesArriveInOrderWithTheirParameters)
{
    EXPECT_EQ(g_log, std::vector<std::string>{Entry(WM_CREATE)});
    WindowRect client;
    ASSERT_TRUE(GetClientRect(window_, client));
    // The size given at creation is that of the client area: WS_CAPTION takes nothing off the 200
    // rows.
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 200);

    g_log.clear();
    ASSERT_TRUE(PostWindowMessage(window_, 0x8001, 7, -3));
    ASSERT_TRUE(PostWindowMessage(window_, 0x8002, 0, 0));
    DispatchUntil(0x8002);
    // Other window messages may arrive in between, so only the two posted ones are kept: 0x8001 is
    // 32769 and 0x8002 is 32770. The space in the prefix stops a longer number from matching.
    std::vector<std::string> posted;
    for (const std::string& entry : g_log)
        if (entry.rfind("32769 ", 0) == 0 || entry.rfind("32770 ", 0) == 0) posted.push_back(entry);
    EXPECT_EQ(posted, (std::vector<std::string>{Entry(0x8001, 7, -3), Entry(0x8002)}));
}

// The close button runs SC_CLOSE -> WM_CLOSE -> WM_DESTROY through the default
// processing; afterwards the window takes no more messages.
TEST_F(WindowLayer, CloseButtonDestroysTheWindowThroughDefaultProcessing)
{
    EXPECT_FALSE(UnregisterWindowClass("TestClass")) << "a live window keeps its class";
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = static_cast<uint32_t>(window_);
    SDL_PushEvent(&close);
    DispatchUntil(WM_SYSCOMMAND);
    EXPECT_FALSE(IsWindow(window_));
    // Dispatching WM_SYSCOMMAND returns only after the close and the destruction nested in it, so
    // the three are already the newest entries.
    const std::vector<std::string> tail(g_log.end() - 3, g_log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{Entry(WM_SYSCOMMAND, SC_CLOSE), Entry(WM_CLOSE), Entry(WM_DESTROY)}));

    // A message to the destroyed window is dropped: the quit posted after it
    // is the next thing GetMessage returns.
    const size_t before = g_log.size();
    PostWindowMessage(window_, 0x8001, 0, 0);
    PostWindowMessage(0, WM_QUIT, 0, 0);
    WindowMessage next;
    EXPECT_EQ(GetMessage(next), 0);
    EXPECT_EQ(g_log.size(), before);
    EXPECT_FALSE(DestroyWindow(window_));
    EXPECT_NE(SdlWindowOf(window_), nullptr) << "kept for a device until the class goes";
    EXPECT_TRUE(UnregisterWindowClass("TestClass"));
    EXPECT_EQ(SdlWindowOf(window_), nullptr);
}

TEST_F(WindowLayer, CloseRequestIsTheCloseButtonOfTheFirstWindow)
{
    RequestWindowClose();
    WindowMessage next;
    ASSERT_EQ(GetMessage(next), 1);
    EXPECT_EQ(next.window, window_);
    EXPECT_EQ(next.message, WM_SYSCOMMAND);
    EXPECT_EQ(next.wParam, SC_CLOSE);
    EXPECT_FALSE(TakeWindowCloseRequest()) << "taken once";
}

}  // namespace

// The cursor held while the player aims: hidden and confined to the window
// it is held (the mouse's motion then is the device's), shown or let go it
// is free. The window thread sets the cursor as the window gains or loses
// the pointer and the game thread as the player starts or stops aiming, so
// both threads change it; the ThreadSanitizer build runs this program.
#include "TestDisplay.h"

#include "platform/window/Cursor.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace platform;

class CursorHold : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        ASSERT_TRUE(InitVideo());
        WindowClass windowClass;
        windowClass.name = "CursorClass";
        windowClass.procedure = &DefWindowProc;
        ASSERT_TRUE(RegisterWindowClass(windowClass));
        window_ = CreateWindowExW(0, "CursorClass", u"cursor", WS_VISIBLE | WS_CAPTION, 10, 20, 320, 200);
        ASSERT_NE(window_, 0u);
    }

    void TearDown() override
    {
        if (!IsVideoStarted()) return;
        ShowCursor(true);
        ClipCursor(window_, nullptr);
        DestroyWindow(window_);
        UnregisterWindowClass("CursorClass");
        QuitVideo();
    }

    void Hold(bool held)
    {
        WindowRect client;
        GetClientRect(window_, client);
        WindowPoint topLeft{client.left, client.top};
        WindowPoint bottomRight{client.right, client.bottom};
        ClientToScreen(window_, topLeft);
        ClientToScreen(window_, bottomRight);
        const WindowRect screen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        ClipCursor(window_, held ? &screen : nullptr);
        ShowCursor(!held);
    }

    WindowHandle window_ = 0;
};

TEST_F(CursorHold, HiddenAndConfinedIsHeldAndEitherLetsItGo)
{
    const struct {
        const char* name;
        bool shown;
        bool confined;
        bool held;
    } cases[] = {
        {"hidden and confined", false, true, true},
        {"hidden, free", false, false, false},
        {"shown, confined", true, true, false},
        {"shown and free", true, false, false},
    };
    WindowRect client;
    ASSERT_TRUE(GetClientRect(window_, client));
    WindowPoint topLeft{client.left, client.top};
    WindowPoint bottomRight{client.right, client.bottom};
    ClientToScreen(window_, topLeft);
    ClientToScreen(window_, bottomRight);
    const WindowRect screen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClipCursor(window_, c.confined ? &screen : nullptr);
        ShowCursor(c.shown);
        EXPECT_EQ(IsCursorHeld(), c.held);
        ShowCursor(true);
        ClipCursor(window_, nullptr);
        EXPECT_FALSE(IsCursorHeld());
    }
}

// Two threads hold and let go of the cursor at once, as the window thread
// and the game thread do; the state each call leaves is whole, and the last
// call decides whether the cursor is held.
TEST_F(CursorHold, TwoThreadsHoldingAndLettingGoLeaveTheLastCallsState)
{
    std::thread other([this] {
        for (int i = 0; i < 200; ++i) Hold(i % 2 == 0);
    });
    for (int i = 0; i < 200; ++i) Hold(i % 2 == 1);
    other.join();
    Hold(true);
    EXPECT_TRUE(IsCursorHeld());
    Hold(false);
    EXPECT_FALSE(IsCursorHeld());
}

}  // namespace

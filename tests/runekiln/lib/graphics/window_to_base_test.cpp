// A point of the window on the base screen, as the present fits the frame:
// in a window the frame fills it; fullscreen, the window covers the desktop
// whatever the mode's size, and the frame is shown whole at one scale and
// centred, so a pointer at a corner of the picture is at that corner of the
// frame.
#include <gtest/gtest.h>

#include "engine/graphics/TxDesktopRect.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/system/TxDisplayManager.h"
#include "engine/system/TxGameHooks.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace {

int32_t g_mode = 0;

class WindowToBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        keptDesktop_ = TxGetDesktopRect();
        ASSERT_TRUE(TxCreateDisplayManager());
    }
    void TearDown() override
    {
        gml::RunekilnGraphics::Destroy();
        context_.Release();
        TxDisplayManager::Destroy();
        TxSetGameHooks(TxGameHooks());
        TxSetDesktopSize(keptDesktop_.right, keptDesktop_.bottom);
    }

    // A graphics context in the mode, of the window's size, on the desktop,
    // and the frame at the base size.
    void Start(int32_t mode, int32_t width, int32_t height, int32_t desktopWidth, int32_t desktopHeight,
               uint32_t baseWidth, uint32_t baseHeight)
    {
        g_mode = mode;
        TxGameHooks hooks;
        hooks.configuredWindowMode = [] { return g_mode; };
        TxSetGameHooks(hooks);
        TxSetDesktopSize(desktopWidth, desktopHeight);
        auto* description = new TxDeviceDescription();
        description->kind = kTxDeviceOpenGL;
        context_ = TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
        context_->SetSize(width, height);
        ASSERT_TRUE(TxDisplayManager::Instance()->AddContext(context_));
        ASSERT_TRUE(gml::RunekilnGraphics::Create());
        gml::RunekilnGraphics::Instance()->SetBaseSize(baseWidth, baseHeight);
    }

    TxRect keptDesktop_;
    TxPointer<TxGraphicsContext> context_;
};

TEST_F(WindowToBase, APointerAtACornerOfThePictureIsAtThatCornerOfTheFrame)
{
    struct Point {
        float windowX, windowY, baseX, baseY;
    };
    struct Case {
        const char* name;
        int32_t mode, width, height, desktopWidth, desktopHeight;
        uint32_t baseWidth, baseHeight;
        Point points[3];
    };
    const Case cases[] = {
        {"a window of the frame's size",
         0,
         800,
         600,
         1280,
         720,
         800,
         600,
         {{0, 0, 0, 0}, {800, 600, 800, 600}, {400, 300, 400, 300}}},
        {"fullscreen at a mode of half the desktop",
         1,
         640,
         360,
         1280,
         720,
         640,
         360,
         {{0, 0, 0, 0}, {1280, 720, 640, 360}, {640, 360, 320, 180}}},
        // A frame narrower than the desktop: bars left and right.
        {"fullscreen, a narrower frame",
         1,
         640,
         480,
         1280,
         720,
         640,
         480,
         {{160, 0, 0, 0}, {1120, 720, 640, 480}, {0, 0, -160.0f / 1.5f, 0}}},
        {"borderless at the desktop's size",
         2,
         1280,
         720,
         1280,
         720,
         1280,
         720,
         {{0, 0, 0, 0}, {1280, 720, 1280, 720}, {100, 50, 100, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.mode, c.width, c.height, c.desktopWidth, c.desktopHeight, c.baseWidth, c.baseHeight);
        for (const Point& p : c.points) {
            float x = p.windowX;
            float y = p.windowY;
            gml::RunekilnGraphics::Instance()->WindowToBase(x, y);
            EXPECT_NEAR(x, p.baseX, 0.01f) << "window " << p.windowX << ", " << p.windowY;
            EXPECT_NEAR(y, p.baseY, 0.01f) << "window " << p.windowX << ", " << p.windowY;
        }
        TearDown();
        SetUp();
    }
}

}  // namespace

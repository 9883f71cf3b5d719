/*
 * Checks the Direct3D 9 factory and device against a real window, with OpenGL reading back what
 * was drawn. The factory test starts and stops video itself, while the fixture builds a window, a
 * factory and a device for the other tests and takes them down in reverse. A new device belongs to
 * no thread, so a test that clears or presents has to attach it first and detach it before another
 * thread can take it. The remaining tests cover depth surfaces and switching between windowed and
 * fullscreen.
 */
#include "platform/window/TestDisplay.h"

#include "platform/d3d9/Direct3D9.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace d3d9;

platform::LRESULT Default(platform::WindowHandle w, uint32_t m, platform::WPARAM p, platform::LPARAM l)
{
    return platform::DefWindowProc(w, m, p, l);
}

TEST(Direct3DFactory, NeedsTheVideoSystemAndTheRightVersion)
{
    // Starts as a non-null junk pointer, so the null check below proves that a failed create
    // overwrites the caller's pointer.
    IDirect3D9Ex* factory = reinterpret_cast<IDirect3D9Ex*>(1);
    EXPECT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &factory), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    REQUIRE_TEST_DISPLAY();
    ASSERT_TRUE(platform::InitVideo());
    EXPECT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION - 1, &factory), D3DERR_NOTAVAILABLE);
    ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &factory), D3D_OK);
    D3DCAPS9 caps;
    EXPECT_EQ(factory->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps), D3D_OK);
    EXPECT_NE(caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT, 0u);
    // The count doubles as the first index past the end: valid modes are 0 to modes - 1, so asking
    // for mode number modes must fail.
    const uint32_t modes = factory->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8);
    ASSERT_GE(modes, 1u);
    EXPECT_EQ(factory->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_D24S8), 0u);
    D3DDISPLAYMODE mode;
    EXPECT_EQ(factory->EnumAdapterModes(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8, 0, &mode), D3D_OK);
    EXPECT_GT(mode.Width, 0u);
    EXPECT_EQ(factory->EnumAdapterModes(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8, modes, &mode), D3DERR_INVALIDCALL);
    // Zero means no reference is left, which has to hold before video is shut down.
    EXPECT_EQ(factory->Release(), 0u);
    platform::QuitVideo();
}

class OpenGLBackedDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If set-up stops early, GoogleTest skips the test body but still runs TearDown, so the
        // members start null and are checked there.
        REQUIRE_TEST_DISPLAY();
        ASSERT_TRUE(platform::InitVideo());
        platform::WindowClass windowClass;
        windowClass.name = "DeviceTest";
        windowClass.procedure = &Default;
        platform::RegisterWindowClass(windowClass);
        window_ = platform::CreateWindowExW(0, "DeviceTest", u"device", platform::WS_VISIBLE | platform::WS_CAPTION, 0,
                                            0, 64, 48);
        ASSERT_NE(window_, 0u);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &factory_), D3D_OK);
        presentation_.BackBufferWidth = 64;
        presentation_.BackBufferHeight = 48;
        presentation_.Windowed = 1;
        presentation_.hDeviceWindow = window_;
        presentation_.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        ASSERT_EQ(factory_->CreateDeviceEx(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                           D3DCREATE_HARDWARE_VERTEXPROCESSING, &presentation_, nullptr, &device_),
                  D3D_OK);
    }

    void TearDown() override
    {
        // The device goes before the factory that made it, and both go before the window they draw
        // to.
        if (device_) device_->Release();
        if (factory_) factory_->Release();
        // Covers a set-up that ended before video started, when there is no window or class to
        // remove.
        if (!platform::IsVideoStarted()) return;
        platform::DestroyWindow(window_);
        platform::UnregisterWindowClass("DeviceTest");
        platform::QuitVideo();
    }

    platform::WindowHandle window_ = 0;
    IDirect3D9Ex* factory_ = nullptr;
    IDirect3DDevice9Ex* device_ = nullptr;
    D3DPRESENT_PARAMETERS presentation_;
};

// Clear and Present work on the thread that holds the device, and only there.
TEST_F(OpenGLBackedDevice, DrawsOnlyOnTheAttachedThread)
{
    EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000u, 1.0f, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->PresentEx(nullptr, nullptr, 0, nullptr, 0), D3DERR_INVALIDCALL);
    ASSERT_EQ(device_->AttachToThread(), D3D_OK);
    HRESULT elsewhere = D3D_OK;
    // The join makes the other thread's write to elsewhere visible before it is read. The attach
    // fails there because this thread still holds the device.
    std::thread([&] { elsewhere = device_->AttachToThread(); }).join();
    EXPECT_EQ(elsewhere, D3DERR_INVALIDCALL);

    // Depth can only be cleared with a depth-stencil surface bound.
    EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF20C040u, 1.0f, 0), D3DERR_INVALIDCALL);
    IDirect3DSurface9* depth = nullptr;
    ASSERT_EQ(device_->CreateDepthStencilSurface(64, 48, D3DFMT_D24S8, D3DMULTISAMPLE_NONE, 0, 1, &depth, nullptr),
              D3D_OK);
    ASSERT_EQ(device_->SetDepthStencilSurface(depth), D3D_OK);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF20C040u, 1.0f, 0), D3D_OK);
    // Releasing a bound surface unbinds it.
    depth->Release();
    EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3DERR_INVALIDCALL);
    unsigned char pixel[4] = {};
    // The clear colour is ARGB and OpenGL returns RGBA: 0xFF20C040 reads back as 0x20, 0xC0, 0x40.
    // The read comes before the present, while the cleared image is still in the back buffer.
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 0x20);
    EXPECT_EQ(pixel[1], 0xC0);
    EXPECT_EQ(pixel[2], 0x40);
    EXPECT_EQ(device_->Clear(0, nullptr, 0, 0, 1.0f, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->PresentEx(nullptr, nullptr, 0, nullptr, 0), D3D_OK);
    // Without this detach the attach on the second thread would be refused, as it was above.
    EXPECT_EQ(device_->DetachFromThread(), D3D_OK);

    std::thread([&] {
        elsewhere = device_->AttachToThread();
        // Only a thread that got the device may give it back. It does so before releasing its own
        // video state and ending.
        if (elsewhere == D3D_OK) device_->DetachFromThread();
        platform::ReleaseThreadVideoState();
    }).join();
    EXPECT_EQ(elsewhere, D3D_OK);
}

TEST_F(OpenGLBackedDevice, DepthStencilSurfaceRecordsItsSize)
{
    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(device_->CreateDepthStencilSurface(64, 48, D3DFMT_D24S8, D3DMULTISAMPLE_NONE, 0, 1, &surface, nullptr),
              D3D_OK);
    D3DSURFACE_DESC desc;
    ASSERT_EQ(surface->GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Width, 64u);
    EXPECT_EQ(desc.Height, 48u);
    EXPECT_EQ(desc.Format, D3DFMT_D24S8);
    EXPECT_EQ(surface->Release(), 0u);
    EXPECT_EQ(device_->CreateDepthStencilSurface(64, 48, D3DFMT_X8R8G8B8, D3DMULTISAMPLE_NONE, 0, 1, &surface, nullptr),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->CreateDepthStencilSurface(0, 48, D3DFMT_D24S8, D3DMULTISAMPLE_NONE, 0, 1, &surface, nullptr),
              D3DERR_INVALIDCALL);
}

TEST_F(OpenGLBackedDevice, ResetSwitchesBetweenFullscreenAndWindow)
{
    SDL_Window* sdl = platform::SdlWindowOf(window_);
    // Copies the windowed settings, so the device window and interval carry over and presentation_
    // stays unchanged for the way back.
    D3DPRESENT_PARAMETERS fullscreen = presentation_;
    fullscreen.Windowed = 0;
    fullscreen.BackBufferWidth = 1280;
    fullscreen.BackBufferHeight = 720;
    D3DDISPLAYMODEEX mode;
    mode.Size = 24;
    mode.Width = 1280;
    mode.Height = 720;
    mode.Format = D3DFMT_X8R8G8B8;
    ASSERT_EQ(device_->ResetEx(&fullscreen, &mode), D3D_OK);
    EXPECT_NE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN, 0u);
    D3DPRESENT_PARAMETERS kept;
    ASSERT_EQ(device_->GetPresentParameters(&kept), D3D_OK);
    EXPECT_EQ(kept.BackBufferWidth, 1280u);
    // The windowed reset passes no display mode, unlike the fullscreen one. The final call shows
    // that the presentation parameters themselves may not be null.
    ASSERT_EQ(device_->ResetEx(&presentation_, nullptr), D3D_OK);
    EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(device_->ResetEx(nullptr, nullptr), D3DERR_INVALIDCALL);
}

}  // namespace

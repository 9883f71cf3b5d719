// A window (64 x 64 unless told) with the Direct3D-shaped device on it,
// attached to the calling thread: the benchmarks that draw use its device, or the OpenGL
// context it made current. Needs a display (run under xvfb-run).
#pragma once

#include "platform/d3d9/Direct3D9.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

namespace benchsupport {

class DeviceWindow {
public:
    // False without a display or a device.
    bool Open(const char* className, uint32_t width = 64, uint32_t height = 64)
    {
        if (!platform::InitVideo()) return false;
        video_ = true;
        platform::WindowClass windowClass;
        windowClass.name = className;
        windowClass.procedure = &Default;
        platform::RegisterWindowClass(windowClass);
        window_ = platform::CreateWindowExW(0, className, u"bench", platform::WS_CAPTION, 0, 0,
                                            static_cast<int32_t>(width), static_cast<int32_t>(height));
        if (window_ == 0 || d3d9::Direct3DCreate9Ex(d3d9::D3D_SDK_VERSION, &factory_) != d3d9::D3D_OK) return false;
        d3d9::D3DPRESENT_PARAMETERS presentation;
        presentation.BackBufferWidth = width;
        presentation.BackBufferHeight = height;
        presentation.Windowed = 1;
        presentation.hDeviceWindow = window_;
        presentation.PresentationInterval = d3d9::D3DPRESENT_INTERVAL_IMMEDIATE;
        return factory_->CreateDeviceEx(d3d9::D3DADAPTER_DEFAULT, d3d9::D3DDEVTYPE_HAL, window_,
                                        d3d9::D3DCREATE_HARDWARE_VERTEXPROCESSING, &presentation, nullptr,
                                        &device_) == d3d9::D3D_OK &&
               device_->AttachToThread() == d3d9::D3D_OK;
    }

    ~DeviceWindow()
    {
        if (device_ != nullptr) {
            device_->DetachFromThread();
            device_->Release();
        }
        if (factory_ != nullptr) factory_->Release();
        if (window_ != 0) platform::DestroyWindow(window_);
        if (video_) platform::QuitVideo();
    }

    d3d9::IDirect3DDevice9Ex* Device() const { return device_; }

private:
    static platform::LRESULT Default(platform::WindowHandle w, uint32_t m, platform::WPARAM p, platform::LPARAM l)
    {
        return platform::DefWindowProc(w, m, p, l);
    }

    bool video_ = false;
    platform::WindowHandle window_ = 0;
    d3d9::IDirect3D9Ex* factory_ = nullptr;
    d3d9::IDirect3DDevice9Ex* device_ = nullptr;
};

}  // namespace benchsupport

// The device behind a graphics context: creates and resets the Direct3D
// 9Ex-style device (or does the few things the OpenGL context needs),
// enumerates display modes, sets the cursor mode, and hands the device to
// the render thread.
#pragma once

#include "engine/graphics/TxDeviceDescription.h"
#include "engine/graphics/TxDisplayMode.h"

#include <cstdint>
#include <vector>

class TxGraphicsDevice {
public:
    // Takes ownership of the description. On Direct3D makes the factory and
    // reads the capabilities of adapter 0.
    explicit TxGraphicsDevice(TxDeviceDescription* description);
    // Releases every object kept in the description, the device and the
    // factory, then deletes the description.
    virtual ~TxGraphicsDevice();

    TxGraphicsDevice(const TxGraphicsDevice&) = delete;
    TxGraphicsDevice& operator=(const TxGraphicsDevice&) = delete;

    // Direct3D: makes or resets the device for the settings (mode 1 is
    // fullscreen at the desktop size and alone honours vsync) and remakes
    // the depth-stencil surface when the size changed. False when the device
    // cannot be made or reset. OpenGL: true.
    virtual bool ResetPresentation(int32_t width, int32_t height, int32_t refreshRate, int32_t mode, int32_t vsync);
    // Merges the display modes of display 0 into modes.
    virtual void EnumerateDisplayModes(std::vector<TxDisplayMode>& modes);
    // Render thread: takes the device (the description's lock, and the
    // OpenGL context made current on this thread) and gives it back.
    virtual void Acquire();
    virtual void Release();
    // Main thread: cursor visibility and confinement to the client area.
    virtual void SetCursorMode(bool shown, bool confined);
    // The cursor at a point of the client area.
    virtual void PlaceCursor(int32_t x, int32_t y);

    TxDeviceDescription* GetDescription() const { return description_; }

private:
    bool ResetDirect3D(int32_t width, int32_t height, int32_t refreshRate, int32_t mode, int32_t vsync);
    void SetCursorModeDirect3D(bool shown, bool confined);

    TxDeviceDescription* description_;
};

// The window and device facade shared by the system manager, the display
// manager and the render pipeline: its size and viewport, window mode,
// vsync, cursor mode and display modes; the render thread takes the device
// through it, swaps buffers and asks for display-mode changes.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/graphics/TxDeviceDescription.h"
#include "engine/graphics/TxDisplayMode.h"

#include <cstdint>
#include <vector>

class TxGraphicsDevice;

struct TxViewport {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class TxGraphicsContext : public TxReferencedObject {
public:
    // Makes the device on the description (taking ownership of both); the
    // window mode is the configured one.
    explicit TxGraphicsContext(TxDeviceDescription* description);
    ~TxGraphicsContext() override;

    TxGraphicsContext(const TxGraphicsContext&) = delete;
    TxGraphicsContext& operator=(const TxGraphicsContext&) = delete;

    TxGraphicsDevice* GetDevice() const { return device_; }
    TxDeviceDescription* GetDeviceDescription() const;

    // Main thread: appends the device's display modes and sorts them by width.
    void RefreshDisplayModes();
    int32_t GetDisplayModeCount() const { return static_cast<int32_t>(displayModes_.size()); }
    // The mode at index; a zero mode outside the list.
    TxDisplayMode GetDisplayMode(int32_t index) const;

    // Main thread: a new back-buffer size. With keepAspect the height follows
    // the width; otherwise the aspect follows the size.
    void SetSize(int32_t width, int32_t height);
    // Main thread: activation; an inactive window gets a shown, free cursor.
    void SetActive(bool active);
    // Game thread: the cursor mode wanted while the window is active.
    void SetCursorMode(bool shown, bool confined);
    // Game thread: the cursor at a point of the window's client area. While
    // it is hidden and confined, this is the place it shows at when it is
    // let go; a move that is no motion of the mouse either way.
    void PlaceCursor(int32_t x, int32_t y);

    // Render thread: takes the device and becomes the current graphics
    // context; Release undoes both.
    void Acquire();
    void Release();
    // Makes the OpenGL context current (or attaches the Direct3D-style
    // device) on this thread without the lock.
    void MakeCurrent();
    // Shows the OpenGL back buffer; nothing on Direct3D.
    void SwapBuffers();

    // Render thread: store the values, then ask the system manager to apply
    // the context's display settings (blocking until they are applied).
    void RequestSize(int32_t width, int32_t height);
    void RequestWindowMode(int32_t mode);
    void RequestVsync(bool vsync);
    void RequestDisplayMode(int32_t width, int32_t height, int32_t mode, bool vsync);

    int32_t GetWidth() const;
    int32_t GetHeight() const;
    int32_t GetMode() const;
    int32_t GetVsync() const;
    float GetAspect() const { return aspect_; }
    bool IsActive() const;
    // Read from any thread: never mixes two sizes.
    TxViewport GetViewport() const;

    // The graphics context the render thread currently holds, or empty.
    static TxPointer<TxGraphicsContext> GetCurrent();

private:
    void ApplyRequestedSettings();

    TxGraphicsDevice* device_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // {x, y} and {width, height}, each pair one 64-bit word.
    uint64_t viewportOrigin_ = 0;
    uint64_t viewportSize_ = 0;
    int32_t mode_;
    float aspect_ = 0.0f;
    int32_t keepAspect_ = 0;
    int32_t vsync_ = 1;
    int32_t active_ = 0;
    int32_t cursorShown_ = 1;
    int32_t cursorConfined_ = 0;
    std::vector<TxDisplayMode> displayModes_;
};

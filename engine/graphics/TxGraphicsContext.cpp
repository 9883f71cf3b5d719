/*
 * Holds the display settings that several threads share and passes device work on to the context's
 * TxGraphicsDevice. Settings arrive two ways: the Request methods store wanted values and hand the
 * full set to the system manager, while SetSize records a size together with the viewport and
 * aspect that follow from it. Width, height, mode, vsync and the active flag are read and written
 * atomically, so their getters take no lock; the pointer to the current context has a lock of its
 * own.
 */
#include "engine/graphics/TxGraphicsContext.h"

#include "engine/graphics/TxGraphicsDevice.h"
#include "engine/system/TxGameHooks.h"
#include "engine/system/TxSystemManager.h"
#include "platform/Atomic.h"
#include "platform/Sync.h"
#include "platform/window/WindowGL.h"

#include <SDL2/SDL.h>

#include <atomic>

namespace {

// Guards CurrentContext; a function-local static, so it is constructed on first use whichever
// thread comes first.
platform::CriticalSection& GraphicsContextLock()
{
    static platform::CriticalSection lock;
    return lock;
}

// To be touched only with GraphicsContextLock held, as Acquire, Release and GetCurrent do.
TxPointer<TxGraphicsContext>& CurrentContext()
{
    static TxPointer<TxGraphicsContext> current;
    return current;
}

// The casts through uint32_t stop a negative low half from spreading its sign into the high half:
// Pack(-1, 2) gives 0x00000002FFFFFFFF.
uint64_t Pack(int32_t low, int32_t high)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(low)) |
           (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32);
}

void Store64(uint64_t& word, uint64_t value)
{
    std::atomic_ref<uint64_t>(word).store(value, std::memory_order_release);
}

uint64_t Load64(const uint64_t& word)
{
    // atomic_ref needs a non-const object, hence the cast; the word is only read. The acquire
    // pairs with the release in Store64.
    return std::atomic_ref<uint64_t>(const_cast<uint64_t&>(word)).load(std::memory_order_acquire);
}

}  // namespace

TxGraphicsContext::TxGraphicsContext(TxDeviceDescription* description)
    : device_(new TxGraphicsDevice(description)), mode_(TxConfiguredWindowMode())
{
}

TxGraphicsContext::~TxGraphicsContext() { delete device_; }

TxDeviceDescription* TxGraphicsContext::GetDeviceDescription() const { return device_->GetDescription(); }

void TxGraphicsContext::RefreshDisplayModes()
{
    // The list is not emptied first, so a repeated call merges into the entries already there.
    device_->EnumerateDisplayModes(displayModes_);
    TxSortDisplayModesByWidth(displayModes_);
}

TxDisplayMode TxGraphicsContext::GetDisplayMode(int32_t index) const
{
    if (index < 0 || index >= GetDisplayModeCount()) return TxDisplayMode{};
    return displayModes_[static_cast<size_t>(index)];
}

void TxGraphicsContext::SetSize(int32_t width, int32_t height)
{
    // The aspect is height over width: 1280 x 720 gives 0.5625, and with the aspect kept a width
    // of 1920 then gives a height of 1080. A width of 0 leaves the old aspect, which avoids a
    // division by zero.
    if (keepAspect_) height = static_cast<int32_t>(static_cast<float>(width) * aspect_);
    else if (width != 0) aspect_ = static_cast<float>(height) / static_cast<float>(width);
    Store64(viewportOrigin_, Pack(0, 0));
    // Width and height change in one store here, unlike width_ and height_ below; a reader that
    // needs a matching pair takes GetViewport.
    Store64(viewportSize_, Pack(width, height));
    platform::InterlockedStore(&width_, width);
    platform::InterlockedStore(&height_, height);
}

void TxGraphicsContext::SetActive(bool active)
{
    platform::InterlockedStore(&active_, active ? 1 : 0);
    // Deactivation leaves the wanted cursor mode stored, so activation can bring it back.
    if (active)
        device_->SetCursorMode(platform::InterlockedLoad(&cursorShown_) != 0,
                               platform::InterlockedLoad(&cursorConfined_) != 0);
    else device_->SetCursorMode(true, false);
}

void TxGraphicsContext::SetCursorMode(bool shown, bool confined)
{
    // Stored even while inactive, for SetActive to apply later.
    platform::InterlockedStore(&cursorShown_, shown ? 1 : 0);
    platform::InterlockedStore(&cursorConfined_, confined ? 1 : 0);
    if (IsActive()) device_->SetCursorMode(shown, confined);
    else device_->SetCursorMode(true, false);
}

void TxGraphicsContext::PlaceCursor(int32_t x, int32_t y) { device_->PlaceCursor(x, y); }

void TxGraphicsContext::Acquire()
{
    // May wait for another thread's hold on the device; the context becomes current only once the
    // device is held.
    device_->Acquire();
    platform::ScopedLock guard(GraphicsContextLock());
    CurrentContext() = TxPointer<TxGraphicsContext>(this);
}

void TxGraphicsContext::Release()
{
    {
        // Cleared while the device is still held. The other way round, a thread waiting in Acquire
        // could register the context and then have its entry wiped.
        platform::ScopedLock guard(GraphicsContextLock());
        CurrentContext().Release();
    }
    device_->Release();
}

void TxGraphicsContext::MakeCurrent()
{
    const TxDeviceDescription* d = GetDeviceDescription();
    if (d->kind == kTxDeviceOpenGL) platform::MakeGLCurrent(d->sdlWindow, static_cast<SDL_GLContext>(d->glContext));
    // The Direct3D-style device draws through an OpenGL context of its own,
    // which follows the thread that draws.
    else if (d->device != nullptr) d->device->AttachToThread();
}

void TxGraphicsContext::SwapBuffers()
{
    const TxDeviceDescription* d = GetDeviceDescription();
    if (d->kind == kTxDeviceOpenGL) platform::SwapGLWindow(d->sdlWindow);
}

void TxGraphicsContext::RequestSize(int32_t width, int32_t height)
{
    platform::InterlockedStore(&width_, width);
    platform::InterlockedStore(&height_, height);
    ApplyRequestedSettings();
}

void TxGraphicsContext::RequestWindowMode(int32_t mode)
{
    platform::InterlockedStore(&mode_, mode);
    ApplyRequestedSettings();
}

void TxGraphicsContext::RequestVsync(bool vsync)
{
    platform::InterlockedStore(&vsync_, vsync ? 1 : 0);
    ApplyRequestedSettings();
}

void TxGraphicsContext::RequestDisplayMode(int32_t width, int32_t height, int32_t mode, bool vsync)
{
    // All four values are stored before the one request, so a combined change is applied once.
    platform::InterlockedStore(&width_, width);
    platform::InterlockedStore(&height_, height);
    platform::InterlockedStore(&mode_, mode);
    platform::InterlockedStore(&vsync_, vsync ? 1 : 0);
    ApplyRequestedSettings();
}

void TxGraphicsContext::ApplyRequestedSettings()
{
    // Reads back all four settings, so a request for one sends the others as last stored. Without
    // a system manager the values stay stored and nothing is applied.
    if (TxSystemManager* system = TxSystemManager::Instance())
        system->SetDisplayMode(GetWidth(), GetHeight(), GetVsync(), GetMode());
}

int32_t TxGraphicsContext::GetWidth() const { return platform::InterlockedLoad(&width_); }

int32_t TxGraphicsContext::GetHeight() const { return platform::InterlockedLoad(&height_); }

int32_t TxGraphicsContext::GetMode() const { return platform::InterlockedLoad(&mode_); }

int32_t TxGraphicsContext::GetVsync() const { return platform::InterlockedLoad(&vsync_); }

bool TxGraphicsContext::IsActive() const { return platform::InterlockedLoad(&active_) != 0; }

TxViewport TxGraphicsContext::GetViewport() const
{
    const uint64_t origin = Load64(viewportOrigin_);
    const uint64_t size = Load64(viewportSize_);
    return TxViewport{static_cast<int32_t>(origin & 0xFFFFFFFFu), static_cast<int32_t>(origin >> 32),
                      static_cast<int32_t>(size & 0xFFFFFFFFu), static_cast<int32_t>(size >> 32)};
}

TxPointer<TxGraphicsContext> TxGraphicsContext::GetCurrent()
{
    // The returned pointer is made before the guard lets go.
    platform::ScopedLock guard(GraphicsContextLock());
    return CurrentContext();
}

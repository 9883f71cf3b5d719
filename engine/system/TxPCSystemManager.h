// The PC system manager: owns the main window (a Win32-style window for the
// Direct3D back-end, an SDL window with an OpenGL context for the OpenGL
// back-end), creates the graphics device, runs the game on a game thread and
// keeps the main thread in a blocking message pump until the game thread
// ends. Activation, closing, raw input and display-mode requests enter the
// engine here.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/system/TxSystemManager.h"
#include "platform/Sync.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>

struct SDL_Window;
union SDL_Event;

class TxPCSystemManager : public TxSystemManager {
public:
    // The user messages of the main window (and SDL user events on OpenGL).
    static constexpr uint32_t kMessageApplyDisplayMode = 0x8001;
    static constexpr uint32_t kMessageResumeRendering = 0x8002;
    static constexpr uint32_t kMessageWakePump = 0x8003;
    static constexpr uint32_t kMessageFollowPointer = 0x8004;
    static constexpr const char* kWindowClassName = "BrasswingClass";

    struct DisplaySettings {
        int32_t width = 0;
        int32_t height = 0;
        int32_t mode = 0;
        int32_t vsync = 0;
    };

    // All fields empty; the display-mode semaphore made.
    TxPCSystemManager();
    static TxPCSystemManager* Create();
    // Shuts Steam down when it was started.
    ~TxPCSystemManager() override;

    // Starts the video system, the display manager, the window and the
    // graphics device; false when any of them cannot be made.
    bool Init() override;
    // Tears down the graphics context, the display manager and the window.
    bool Shutdown() override;
    // Starts the game thread and pumps messages until it ended. The game's
    // main's result (0 when the game ran and ended normally); 1 when the game
    // thread could not be started or the display was lost under it.
    int Run() override;
    // Render thread: asks the main thread to apply the settings and waits
    // until it did (once the pump has stopped, it no longer waits).
    void SetDisplayMode(int32_t width, int32_t height, int32_t vsync, int32_t mode) override;

    bool CreateMainWindow();
    bool CreateGraphicsDevice();
    // Waits for one message or event and handles it.
    void PumpMessage();
    // Main thread: applies the requested display settings.
    void ApplyDisplayMode();

    void SetFocusState(bool active, bool iconic);
    void SetActive(bool active);
    void OnWindowClosed();
    // SDL offers no image clipboard; the request is dropped.
    void CopyScreenshotToClipboard(bool clientOnly);
    // The game thread's body ended: stop pumping and wake the pump.
    void OnGameThreadEnded();
    // Any thread: makes a waiting pump return without stopping it.
    void WakePump();
    // Any thread: the pump hands the input manager where the pointer rests
    // (TxPCInputManager::FollowWindowPointer).
    void FollowPointer();

    platform::WindowHandle GetWindow() const { return window_; }
    SDL_Window* GetSdlWindow() const { return sdlWindow_; }
    const TxPointer<TxGraphicsContext>& GetGraphicsContext() const { return graphicsContext_; }
    bool IsActive() const;
    DisplaySettings GetCurrentSettings();

private:
    // Reads the game's window settings (an unknown mode counts as windowed).
    static DisplaySettings ConfiguredSettings();

    bool StartVideo();
    bool CreateMainWindowDirect3D();
    bool CreateMainWindowOpenGL();
    void ApplyDirect3D(DisplaySettings& requested, const DisplaySettings& current, bool sizeChanged, bool changed);
    void ApplyOpenGL(const DisplaySettings& requested, const DisplaySettings& current, bool sizeChanged);
    void HandleSdlEvent(const SDL_Event& event);
    // Posts a user message to the main window (an SDL user event on OpenGL).
    void PostToWindow(uint32_t message);
    bool OnMainThread() const;
    // After the pump stopped, display-mode requests are no longer waited for.
    void AbandonModeRequests();

    int32_t iconic_ = 0;
    int32_t active_ = 0;
    platform::WindowHandle window_ = 0;
    SDL_Window* sdlWindow_ = nullptr;
    void* glContext_ = nullptr;  // SDL_GLContext
    TxPointer<TxGraphicsContext> graphicsContext_;

    // Requests wait on the semaphore; each request is released exactly once.
    platform::CriticalSection settingsLock_;
    platform::Semaphore modeApplied_{0, 0x7FFFFFFF};
    int32_t modeAbandoned_ = 0;
    int32_t pendingRequests_ = 0;
    int32_t pendingSwapInterval_ = -1;
    DisplaySettings current_;
    DisplaySettings requested_;

    uint64_t mainThread_ = 0;
    int32_t videoStarts_ = 0;
};

// The window procedure of the Direct3D back-end's main window.
platform::LRESULT TxWindowProc(platform::WindowHandle window, uint32_t message, platform::WPARAM wParam,
                               platform::LPARAM lParam);

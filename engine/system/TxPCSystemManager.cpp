/*
 * Starts video, window and graphics device on the main thread, then leaves that thread pumping
 * messages while a second thread runs the game. Init has to run on the thread that will later call
 * Run, since its id decides who applies display modes directly. Run loops until OnGameThreadEnded
 * clears the running flag and wakes the pump. Work meant for the main thread travels as messages
 * through PostToWindow, and the settings shared between threads are guarded by settingsLock_.
 * Focus changes and closing also steer the render context, which can hold up the game thread.
 */
#include "engine/system/TxPCSystemManager.h"

#include "engine/graphics/TxDesktopRect.h"
#include "engine/render/TxRenderContext.h"
#include "engine/input/TxPCInputManager.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxDisplayManager.h"
#include "engine/system/TxGameHooks.h"
#include "engine/system/TxGameThreadHost.h"
#include "engine/system/TxProgram.h"
#include "engine/system/TxSteamworks.h"
#include "engine/threads/TxThread.h"
#include "platform/Atomic.h"
#include "platform/ErrorReport.h"
#include "platform/Thread.h"
#include "platform/window/DisplayConnection.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

TxPCSystemManager* TxPCSystemManager::Create() { return new TxPCSystemManager(); }

TxPCSystemManager::TxPCSystemManager() = default;

TxPCSystemManager::~TxPCSystemManager()
{
    if (TxSteamworks::Instance() != nullptr) TxSteamworks::Destroy();
    graphicsContext_.Release();
    // Repays starts still outstanding, as when Init failed half way; after Shutdown the count is
    // already 0 and the loop does nothing.
    while (videoStarts_ > 0) {
        platform::QuitVideo();
        --videoStarts_;
    }
}

TxPCSystemManager::DisplaySettings TxPCSystemManager::ConfiguredSettings()
{
    DisplaySettings settings;
    settings.vsync = TxConfiguredWindowFlag() ? 1 : 0;
    settings.mode = TxConfiguredWindowMode();
    // The mode later selects styles and branches, so a configured 3 or -1 becomes 0 here.
    if (settings.mode < 0 || settings.mode > 2) settings.mode = 0;
    settings.width = TxConfiguredWindowWidth();
    settings.height = TxConfiguredWindowHeight();
    return settings;
}

bool TxPCSystemManager::StartVideo()
{
    if (!platform::InitVideo()) {
        platform::ReportError("cannot open the display %s: %s", platform::DisplayDescription().c_str(),
                              platform::VideoStartError().c_str());
        return false;
    }
    // Counted because the OpenGL path starts video twice, once in Init and again for its window; a
    // count of 2 then needs two QuitVideo calls.
    ++videoStarts_;
    int32_t width = 0;
    int32_t height = 0;
    // A failed size query does not fail the start; the desktop size is then simply not updated.
    if (platform::GetDesktopSize(width, height)) TxSetDesktopSize(width, height);
    return true;
}

bool TxPCSystemManager::Init()
{
    // SetDisplayMode compares the caller with this id. Without it the main thread would post a
    // request and wait for a pump that only it can run.
    mainThread_ = platform::CurrentThreadId();
    // The desktop size must be known before the window settings are read:
    // a missing settings file is written from it.
    if (!StartVideo()) return false;
    // Has to exist before CreateGraphicsDevice, which registers the new context with it.
    TxCreateDisplayManager();
    const DisplaySettings settings = ConfiguredSettings();
    {
        platform::ScopedLock guard(settingsLock_);
        current_ = settings;
        requested_ = settings;
    }
    if (!CreateMainWindow()) return false;
    if (!CreateGraphicsDevice()) return false;
    return TxSystemManager::Init();
}

bool TxPCSystemManager::Shutdown()
{
    if (TxDisplayManager* displays = TxDisplayManager::Instance()) {
        displays->RemoveContext(graphicsContext_);
        TxDisplayManager::Destroy();
    }
    // The context goes before the window, because its device was described with the window's
    // handles.
    graphicsContext_.Release();
    if (TxUseDirect3D()) {
        if (window_ != 0) platform::DestroyWindow(window_);
        platform::UnregisterWindowClass(kWindowClassName);
    } else if (!platform::IsDisplayLost()) {
        // Over a lost display the window and its context are left to the
        // process's end: destroying them waits for answers of the server.
        if (glContext_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
        if (sdlWindow_ != nullptr) SDL_DestroyWindow(sdlWindow_);
    }
    // Cleared on every path, also when a lost display left the objects themselves alive.
    glContext_ = nullptr;
    sdlWindow_ = nullptr;
    window_ = 0;
    while (videoStarts_ > 0) {
        platform::QuitVideo();
        --videoStarts_;
    }
    return TxSystemManager::Shutdown();
}

int TxPCSystemManager::Run()
{
    // The thread works on this local object, so Run must not return before a started thread was
    // joined.
    TxGameThreadHost host;
    TxPointer<TxThread> thread(new TxThread(&host, 0x100000, TxThread::kKeepPriority, TxString("TxThread")));
    if (!thread || !thread->WasStarted()) {
        AbandonModeRequests();
        return 1;
    }
    while (IsRunning()) PumpMessage();
    // Must precede Join: a game thread waiting in SetDisplayMode for the stopped pump would never
    // finish, and Join would wait forever.
    AbandonModeRequests();
    thread->Join();
    thread.Release();
    if (platform::IsDisplayLost()) return 1;
    return host.Result();
}

void TxPCSystemManager::OnGameThreadEnded()
{
    // The flag is cleared before the wake is posted. In the other order the pump could handle the
    // wake, still see itself running and block again.
    SetRunning(false);
    WakePump();
}

// On SDL the message matches no case in HandleSdlEvent; its arrival alone ends the wait, and Run
// then checks IsRunning again.
void TxPCSystemManager::WakePump() { PostToWindow(kMessageWakePump); }

void TxPCSystemManager::FollowPointer() { PostToWindow(kMessageFollowPointer); }

void TxPCSystemManager::PostToWindow(uint32_t message)
{
    if (TxUseDirect3D()) {
        platform::PostWindowMessage(window_, message, 0, 0);
        return;
    }
    if (!platform::IsVideoStarted()) return;
    SDL_Event event{};
    // The message constants lie just above SDL_USEREVENT (0x8000), so 0x8001 serves unchanged as
    // an SDL event type.
    event.type = message;
    SDL_PushEvent(&event);
}

bool TxPCSystemManager::OnMainThread() const { return platform::CurrentThreadId() == mainThread_; }

bool TxPCSystemManager::IsActive() const { return platform::InterlockedLoad(&active_) != 0; }

TxPCSystemManager::DisplaySettings TxPCSystemManager::GetCurrentSettings()
{
    // Copied under the lock so that the four fields belong to one and the same change.
    platform::ScopedLock guard(settingsLock_);
    return current_;
}

void TxPCSystemManager::SetFocusState(bool active, bool iconic)
{
    iconic_ = iconic ? 1 : 0;
    // A repeated state stops here, with just the iconic flag updated.
    if (active == IsActive()) return;
    TxPointer<TxRenderContext> renderContext;
    GetCurrentRenderContext(renderContext);
    if (renderContext) {
        // In mode 1 rendering stays suspended from losing focus until regaining it. In modes 0 and
        // 2 either change suspends it only until the pump reaches the resume message posted right
        // behind.
        const bool exclusive = graphicsContext_ && graphicsContext_->GetMode() == 1;
        if (exclusive) {
            if (active) PostToWindow(kMessageResumeRendering);
            else renderContext->Suspend();
        } else {
            renderContext->Suspend();
            PostToWindow(kMessageResumeRendering);
        }
    }
    // Stored before SetActive, so whoever is notified there already gets the new answer from
    // IsActive.
    platform::InterlockedStore(&active_, active ? 1 : 0);
    SetActive(active);
}

void TxPCSystemManager::SetActive(bool active)
{
    if (active) PostActivated();
    else PostDeactivated();
    if (graphicsContext_) graphicsContext_->SetActive(active);
    TxPCInputManager::WindowInput input;
    if (input) {
        // A key or button held while focus moves may be released over another window, and that
        // release might not arrive here.
        if (TxPointer<TxController> keyboard = input->GetKeyboard()) keyboard->ResetState();
        if (TxPointer<TxController> mouse = input->GetMouse()) mouse->ResetState();
    }
}

void TxPCSystemManager::OnWindowClosed()
{
    PostQuitRequest();
    // The quit flag is set before rendering resumes, so a game thread released below finds the
    // request already made.
    TxProgram::RequestQuitOfInstance();
    // A window sent to the background suspends rendering, and the game
    // thread then waits at its next frame until the window comes back. The
    // pump stops with the quit, so that would never happen: rendering is
    // allowed again, the frame goes on and the game sees the quit.
    TxPointer<TxRenderContext> renderContext;
    GetCurrentRenderContext(renderContext);
    if (renderContext) renderContext->Resume();
}

void TxPCSystemManager::CopyScreenshotToClipboard(bool clientOnly) {}

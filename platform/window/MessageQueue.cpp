/*
 * Turns SDL events into window messages and hands them out one at a time. GetMessage empties the
 * pending queue first, then looks for a close request, and only then waits for an SDL event, which
 * Translate turns into pending entries. Messages posted from other threads take the same road as
 * SDL user events, so the pending queue itself needs no lock. A raw-input record can be read from
 * the GetMessage call that delivered its WM_INPUT until the next GetMessage call.
 */
#include "platform/window/MessageQueue.h"

#include "platform/window/CloseRequest.h"
#include "platform/window/Cursor.h"
#include "platform/window/RawInput.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <deque>
#include <mutex>

namespace platform {

namespace {

// raw counts only while hasRaw is set. The record travels inside the entry, so several WM_INPUT
// messages can wait without overwriting each other.
struct Pending {
    WindowMessage message;
    RawInput raw;
    bool hasRaw = false;
};

// Main thread only: messages made from one SDL event wait here for the
// following GetMessage calls.
std::deque<Pending> g_pending;
// The raw-input record of the WM_INPUT being handled and its handle.
RawInput g_currentRaw;
// 0 means that no record is current. Handles count up from 1, so one kept from an earlier message
// no longer matches.
LPARAM g_currentRawHandle = 0;
LPARAM g_lastRawHandle = 0;

// Threads may race to post the first message; call_once makes them share one event type. SDL
// answers (uint32_t)-1 when no types are left, which PostWindowMessage checks for.
uint32_t PostedEventType()
{
    static std::once_flag once;
    static uint32_t type = 0;
    std::call_once(once, [] { type = SDL_RegisterEvents(1); });
    return type;
}

void Queue(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam)
{
    if (window == 0) return;
    g_pending.push_back(Pending{WindowMessage{window, message, wParam, lParam}, RawInput{}, false});
}

// lParam stays 0 here: GetMessage gives the handle on delivery, when the record becomes the
// current one.
void QueueRaw(WindowHandle window, const RawInput& raw)
{
    if (window == 0) return;
    g_pending.push_back(Pending{WindowMessage{window, WM_INPUT, 0, 0}, raw, true});
}

// The window an input event belongs to: its own, else the first window.
WindowHandle InputWindow(uint32_t sdlWindowId)
{
    WindowHandle window = WindowFromSdlId(sdlWindowId);
    return window != 0 ? window : FirstWindow();
}

// Packs x into the low 16 bits and y into the high ones. The masks keep a negative x out of y's
// half: (-1, 5) gives 0x0005FFFF.
LPARAM PackPoint(int32_t x, int32_t y)
{
    return static_cast<LPARAM>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

void TranslateWindowEvent(const SDL_WindowEvent& event)
{
    // No fallback to the first window here, unlike InputWindow: a focus or close event for an
    // unknown window is dropped by Queue.
    const WindowHandle window = WindowFromSdlId(event.windowID);
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Queue(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Queue(window, WM_ACTIVATE, WA_ACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Queue(window, WM_ACTIVATE, WA_INACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_ENTER:
        Queue(window, WM_SETCURSOR, window, 0);
        break;
    default:
        break;
    }
}

uint32_t ButtonDownMessage(uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return WM_LBUTTONDOWN;
    case SDL_BUTTON_RIGHT:
        return WM_RBUTTONDOWN;
    case SDL_BUTTON_MIDDLE:
        return WM_MBUTTONDOWN;
    default:
        return WM_XBUTTONDOWN;
    }
}

// Returns true when the event was WM_QUIT.
bool Translate(const SDL_Event& event, WindowMessage& quit)
{
    if (event.type == PostedEventType()) {
        const WindowMessage message{static_cast<WindowHandle>(event.user.windowID),
                                    static_cast<uint32_t>(event.user.code), reinterpret_cast<WPARAM>(event.user.data1),
                                    reinterpret_cast<LPARAM>(event.user.data2)};
        // WM_QUIT skips the queue and the window check, so it ends the loop even when no window is
        // left. It overtakes nothing, as GetMessage waits for events only once the pending queue
        // is empty.
        if (message.message == WM_QUIT) {
            quit = message;
            return true;
        }
        if (IsWindow(message.window)) Queue(message.window, message.message, message.wParam, message.lParam);
        return false;
    }
    RawInput raw;
    switch (event.type) {
    case SDL_QUIT:
        Queue(FirstWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (RawInputFromSdlEvent(event, raw)) QueueRaw(InputWindow(event.key.windowID), raw);
        break;
    case SDL_MOUSEMOTION:
        if (RawInputFromSdlEvent(event, raw, IsCursorHeld() ? MotionRecord::Relative : MotionRecord::Absolute))
            QueueRaw(InputWindow(event.motion.windowID), raw);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const WindowHandle window = InputWindow(event.button.windowID);
        // The raw record goes in ahead of the button message, so one press reaches the window as
        // WM_INPUT first.
        if (RawInputFromSdlEvent(event, raw)) QueueRaw(window, raw);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            Queue(window, ButtonDownMessage(event.button.button), 0, PackPoint(event.button.x, event.button.y));
        break;
    }
    case SDL_MOUSEWHEEL:
        if (RawInputFromSdlEvent(event, raw)) QueueRaw(InputWindow(event.wheel.windowID), raw);
        break;
    default:
        break;
    }
    return false;
}

}  // namespace

bool PostWindowMessage(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam)
{
    if (!IsVideoStarted()) return false;
    const uint32_t type = PostedEventType();
    if (type == static_cast<uint32_t>(-1)) return false;
    SDL_Event event{};
    event.type = type;
    event.user.windowID = static_cast<uint32_t>(window);
    event.user.code = static_cast<int32_t>(message);
    event.user.data1 = reinterpret_cast<void*>(wParam);
    event.user.data2 = reinterpret_cast<void*>(lParam);
    return SDL_PushEvent(&event) == 1;
}

int GetMessage(WindowMessage& out)
{
    // Ends the life of the previous record, whatever this call returns.
    g_currentRawHandle = 0;
    for (;;) {
        while (!g_pending.empty()) {
            Pending next = g_pending.front();
            g_pending.pop_front();
            // Checked again on delivery: handling an earlier message may have destroyed the window
            // since this one was queued.
            if (!IsWindow(next.message.window)) continue;
            out = next.message;
            if (next.hasRaw) {
                g_currentRaw = next.raw;
                g_currentRawHandle = ++g_lastRawHandle;
                out.lParam = g_currentRawHandle;
            }
            return 1;
        }
        if (TakeWindowCloseRequest()) {
            Queue(FirstWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
            continue;
        }
        SDL_Event event;
        // No event is not yet a failure: over a lost display WaitForEvent returns false after each
        // short poll, and the loop must go round again to pick up the close request. Only a
        // stopped video system ends it with -1.
        if (!WaitForEvent(event)) {
            if (!IsVideoStarted()) return -1;
            continue;
        }
        WindowMessage quit;
        if (Translate(event, quit)) {
            out = quit;
            return 0;
        }
    }
}

void TranslateMessage(const WindowMessage& message) {}

LRESULT DispatchMessage(const WindowMessage& message)
{
    return SendMessage(message.window, message.message, message.wParam, message.lParam);
}

bool GetRawInputData(LPARAM handle, RawInput& out)
{
    if (handle == 0 || handle != g_currentRawHandle) return false;
    out = g_currentRaw;
    return true;
}

}  // namespace platform

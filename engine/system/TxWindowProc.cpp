// The window procedure of the Direct3D back-end's main window.
#include "engine/render/TxRenderContext.h"
#include "engine/input/TxPCInputManager.h"
#include "engine/system/TxPCSystemManager.h"
#include "engine/system/TxSteamworks.h"
#include "platform/window/Cursor.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

// Null when no manager is published or when it is of another class.
TxPCSystemManager* System() { return dynamic_cast<TxPCSystemManager*>(TxSystemManager::Instance()); }

// The cursor lies in the client area (its edges included).
bool CursorInside(WindowHandle window)
{
    WindowPoint point;
    WindowRect client;
    // The point is converted in place to client coordinates; a failure of any of the three calls
    // counts as outside.
    if (!GetCursorPos(point) || !platform::ScreenToClient(window, point) || !GetClientRect(window, client))
        return false;
    // The client rectangle starts at 0,0, so with a width of 800 an x of 0 to 800 passes.
    return point.x >= 0 && point.x <= client.right && point.y >= 0 && point.y <= client.bottom;
}

uint32_t LowWord(WPARAM value) { return static_cast<uint32_t>(value & 0xFFFF); }

}  // namespace

LRESULT TxWindowProc(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam)
{
    // Create publishes the manager after Init and Destroy clears it before the delete, so messages
    // arriving around those moments can find null here.
    TxPCSystemManager* system = System();
    switch (message) {
    case WM_CREATE:
        // The Direct3D back-end starts Steam with its window.
        if (TxSteamworks::Instance() == nullptr) TxCreateSteamworks();
        break;
    case WM_DESTROY:
        if (system) system->OnWindowClosed();
        break;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
        if (system) {
            // An activating click on the frame or title bar leaves the focus state untouched;
            // WM_ACTIVATEAPP passes 0 or 1, so it doesn't match WA_CLICKACTIVE.
            if (LowWord(wParam) == WA_CLICKACTIVE && !CursorInside(window)) return MA_NOACTIVATEANDEAT;
            const bool iconic = IsIconic(window);
            system->SetFocusState(!iconic && LowWord(wParam) != 0, iconic);
        }
        break;
    case WM_SETCURSOR:
        if (system && system->GetGraphicsContext()) system->GetGraphicsContext()->SetActive(system->IsActive());
        // A nonzero result ends cursor handling, so DefWindowProc doesn't set its own cursor.
        return 1;
    case WM_MOUSEACTIVATE:
        if (CursorInside(window)) break;
        return MA_NOACTIVATE;
    case WM_INPUT:
        if (system && system->IsActive()) {
            TxPCInputManager::WindowInput input;
            if (input) input->OnRawInput(lParam);
        }
        return 0;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits internally: 0xF032, from a title bar double-click, must
        // still match SC_MAXIMIZE, 0xF030.
        switch (wParam & 0xFFF0) {
        case SC_KEYMENU:
        case SC_SIZE:
        case SC_MAXIMIZE:
            // Swallowed, so the Alt key opens no menu and the user can't resize or maximise the
            // window.
            return 0;
        case SC_SCREENSAVE:
        case SC_MONITORPOWER:
            // No screen saver and no monitor power-down in exclusive fullscreen.
            if (system && system->GetCurrentSettings().mode == 1) return 0;
            break;
        default:
            break;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        // Takes up the focus that an activation by a click outside the client area left unset.
        if (system && !system->IsActive() && CursorInside(window)) system->SetFocusState(true, false);
        break;
    // The window's own thread runs this, whichever thread sent the message.
    case TxPCSystemManager::kMessageApplyDisplayMode:
        if (system) system->ApplyDisplayMode();
        return 0;
    case TxPCSystemManager::kMessageFollowPointer: {
        TxPCInputManager::WindowInput input;
        if (input) input->FollowWindowPointer();
        return 0;
    }
    case TxPCSystemManager::kMessageResumeRendering:
        if (system) {
            TxPointer<TxRenderContext> renderContext;
            GetCurrentRenderContext(renderContext);
            if (renderContext) renderContext->Resume();
        }
        return 0;
    default:
        break;
    }
    // Cases that break, and unknown messages, still get the default handling.
    return DefWindowProc(window, message, wParam, lParam);
}

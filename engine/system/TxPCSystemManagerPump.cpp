// TxPCSystemManager: the main thread's message pump.
#include "engine/render/TxRenderContext.h"
#include "engine/input/TxPCInputManager.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxPCSystemManager.h"
#include "platform/window/CloseRequest.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Video.h"

#include <SDL2/SDL.h>

namespace {

// SDL mouse buttons 1, 2, 3 (left, middle, right) -> the input manager's
// 0, 1, 2; -1 for any other button.
int32_t InputButton(uint8_t button) { return button >= 1 && button <= 3 ? button - 1 : -1; }

}  // namespace

void TxPCSystemManager::PumpMessage()
{
    if (TxUseDirect3D()) {
        platform::WindowMessage message;
        if (platform::GetMessage(message) <= 0) return;
        platform::TranslateMessage(message);
        platform::DispatchMessage(message);
        return;
    }
    // A termination signal closes the window like its close button.
    if (platform::TakeWindowCloseRequest()) {
        OnWindowClosed();
        return;
    }
    SDL_Event event;
    if (!platform::WaitForEvent(event)) return;
    HandleSdlEvent(event);
}

void TxPCSystemManager::HandleSdlEvent(const SDL_Event& event)
{
    // Input is handed over under a hold on the input manager that lasts only
    // for the hand-over.
    using Input = TxPCInputManager::WindowInput;
    switch (event.type) {
    case SDL_KEYDOWN:
        if (Input input; input) input->OnSdlKeyDown(event.key.keysym.scancode, event.key.keysym.sym);
        break;
    case SDL_KEYUP:
        if (Input input; input) input->OnSdlKeyUp(event.key.keysym.scancode, event.key.keysym.sym);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_ENTER) SetActive(true);
        else if (event.window.event == SDL_WINDOWEVENT_LEAVE) SetActive(false);
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE) OnWindowClosed();
        break;
    case SDL_MOUSEMOTION:
        if (Input input; input)
            input->OnSdlMouseMotion(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                    static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel),
                                    SDL_GetRelativeMouseMode() == SDL_TRUE);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int32_t button = InputButton(event.button.button);
        Input input;
        if (!input || button < 0) break;
        if (event.type == SDL_MOUSEBUTTONDOWN) input->SetMouseButton(button);
        else input->ClearMouseButton(button);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (Input input; input)
            input->AddMouseWheel(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
        break;
    case SDL_QUIT:
        // SDL's quit (the last window closed, or the session ending) is a
        // close of the window.
        OnWindowClosed();
        break;
    case SDL_USEREVENT:
    case kMessageApplyDisplayMode:
        ApplyDisplayMode();
        break;
    case kMessageFollowPointer:
        if (Input input; input) input->FollowWindowPointer();
        break;
    case kMessageResumeRendering: {
        TxPointer<TxRenderContext> renderContext;
        GetCurrentRenderContext(renderContext);
        if (renderContext) renderContext->Resume();
        break;
    }
    default:
        break;
    }
}

// The PC input manager: the entries through which the main thread's message
// pump hands over keyboard and mouse input, raw input records on the
// Direct3D back-end and SDL events on the OpenGL back-end, and the keyboard
// and mouse controllers whose state the activation handling clears.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/input/TxController.h"
#include "engine/input/TxInputManager.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>

class TxPCInputManager : public TxInputManager {
public:
    ~TxPCInputManager() override = default;

    // The current input manager as the PC one, or null.
    static TxPCInputManager* Current() { return static_cast<TxPCInputManager*>(TxInputManager::Instance()); }

    // WM_INPUT: the message's lParam (platform::GetRawInputData reads it).
    virtual void OnRawInput(platform::LPARAM rawInput) {}
    // SDL key events: scan code and key code.
    virtual void OnSdlKeyDown(int32_t scancode, int32_t keycode) {}
    virtual void OnSdlKeyUp(int32_t scancode, int32_t keycode) {}
    // SDL mouse buttons 1, 2, 3 as 0 (left), 1 (middle), 2 (right).
    virtual void SetMouseButton(int32_t button) {}
    virtual void ClearMouseButton(int32_t button) {}
    virtual void SetMousePosition(float x, float y) {}
    virtual void AddMouseWheel(float x, float y) {}

    TxPointer<TxController> GetKeyboard() const { return keyboard_; }
    TxPointer<TxController> GetMouse() const { return mouse_; }

protected:
    TxPointer<TxController> keyboard_;
    TxPointer<TxController> mouse_;
};

// The PC input manager: one keyboard (id 1) and one mouse (id 0) beside the
// game controllers of TxSDLInputManager, fed from whichever window back-end
// runs: raw-input records (WM_INPUT) on the Direct3D back-end, SDL events on
// the OpenGL back-end. Both arrive on the window (main) thread and only touch
// the controllers' pending state; the game thread's Update makes it the
// frame's state. After each Update, left Alt with F4 held asks the program
// to quit; releasing Print Screen asks for a screenshot.
//
// The window thread reaches the manager only through a WindowInput, which
// keeps the manager from being destroyed (on the game thread, at service
// shutdown) while window input is being handed over.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/input/TxController.h"
#include "engine/input/TxSDLInputManager.h"
#include "engine/input/TxStandardKeyboardController.h"
#include "engine/input/TxStandardMouseController.h"
#include "platform/Sync.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>
#include <memory>

namespace platform {
struct RawInput;
}

class TxPCInputManager : public TxSDLInputManager {
public:
    // The window thread's hold on the manager that takes window input; null
    // when there is none. Hold it only briefly: the manager's destruction
    // waits for it.
    class WindowInput {
    public:
        WindowInput();
        ~WindowInput();
        WindowInput(const WindowInput&) = delete;
        WindowInput& operator=(const WindowInput&) = delete;

        TxPCInputManager* Get() const { return manager_; }
        TxPCInputManager* operator->() const { return manager_; }
        explicit operator bool() const { return manager_ != nullptr; }

    private:
        TxPCInputManager* manager_;
    };

    // Makes the mouse (id 0) and the keyboard (id 1), adds the keyboard and
    // then the mouse, and becomes the manager that takes window input (unless
    // another one already is); then asks the window thread for the place of
    // the pointer (FollowWindowPointer).
    TxPCInputManager();
    // Stops taking window input (waiting for a hand-over in progress), then
    // releases the pointer position, the mouse and the keyboard.
    ~TxPCInputManager() override;

    // The pads' Update and the base Update, then the Alt+F4 chord.
    void Update() override;

    TxPointer<TxController> GetKeyboard() const { return keyboard_; }
    TxPointer<TxController> GetMouse() const { return mouse_; }
    TxStandardKeyboardController* GetStandardKeyboard() const { return keyboard_.Get(); }
    TxStandardMouseController* GetStandardMouse() const { return mouse_.Get(); }

    // --- window thread ---------------------------------------------------------
    // WM_INPUT: the message's lParam (platform::GetRawInputData reads it).
    virtual void OnRawInput(platform::LPARAM rawInput);
    // The record itself.
    void OnRawInputRecord(const platform::RawInput& raw);
    // SDL key events: scan code and key code.
    virtual void OnSdlKeyDown(int32_t scancode, int32_t keycode);
    virtual void OnSdlKeyUp(int32_t scancode, int32_t keycode);
    // SDL mouse buttons 1, 2, 3 as 0 (left), 1 (middle), 2 (right).
    virtual void SetMouseButton(int32_t button);
    virtual void ClearMouseButton(int32_t button);
    // Window coordinates.
    virtual void SetMousePosition(float x, float y);
    // SDL motion: the place in the window, and the motion since the last
    // event. While the cursor is held (SDL's relative mode) the place stops
    // at the window's edge and the mouse goes on: the motion is added to the
    // pointer position, not clamped to the window; otherwise the place is
    // the position.
    void OnSdlMouseMotion(float x, float y, float dx, float dy, bool held);
    // The mouse at (x, y) of the window at once, and the window's cursor
    // moved there (through the graphics context).
    void PlacePointer(float x, float y) override;
    // Wheel notches.
    virtual void AddMouseWheel(float x, float y);
    // The mouse where the window system last saw the pointer in the window,
    // when the pointer is over it. The window opens under a pointer that may
    // rest there, and the motion that told where it came in went by before
    // this manager took window input: the mouse would start at the window's
    // corner until the pointer moved.
    void FollowWindowPointer();

protected:
    // Print Screen was released: a screenshot of the client area (left Alt
    // held) or of the desktop goes to the clipboard.
    virtual void CopyScreenshot(bool clientOnly);

private:
    struct PointerPosition {
        float x = 0.0f;
        float y = 0.0f;
    };

    void OnRawKeyboard(const platform::RawInput& raw);
    void OnRawMouse(const platform::RawInput& raw);

    // The pointer position and the mouse's pending one set together.
    void SetPointer(float x, float y);
    void MovePointer(float dx, float dy);

    // Where mouse motion has taken the pointer: the window thread moves it,
    // the game thread puts it somewhere (PlacePointer); under the lock.
    std::unique_ptr<PointerPosition> pointer_;
    platform::CriticalSection pointerLock_;
    TxPointer<TxStandardKeyboardController> keyboard_;
    TxPointer<TxStandardMouseController> mouse_;
};

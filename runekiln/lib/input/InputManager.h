// The runtime's input manager: turns the engine's device state into the
// scripting language's view of input once per step: per-key and per-button
// held, pressed and released states, the last key and the typed text, the
// mouse position in room coordinates, and the keyboard and mouse events of
// every instance. Objects with an input filter get events only for the keys
// and buttons "_input_mappings.bin" lists for them, decided by the filter
// instead of by the devices.
//
// Key codes: the engine's (0..255, the devices' codes) and the scripting
// language's (0..223, the runtime key table). Runtime mouse buttons are 0
// left, 1 right, 2 middle. Codes outside the tables read as not held.
//
// Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/input/InputFilter.h"

namespace gml {

class GMLInstanceCore;
class InstanceManager;

struct MousePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// One runtime key: its characters without and with Shift (0: none) and the
// engine key it is read from (0: none).
struct RuntimeKey {
    char lower;
    char upper;
    int32_t engineCode;
};

class InputManager : public TxSingleton<InputManager> {
public:
    static constexpr int32_t kKeyCount = 256;
    static constexpr int32_t kRuntimeKeyCount = 224;
    static constexpr int32_t kButtonCount = 3;
    static constexpr int32_t kPadCount = 4;
    static constexpr size_t kTextLimit = 1024;
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.04f;

    // The object's keys and buttons from the mapping file.
    struct ObjectMapping {
        std::vector<int32_t> keys;
        std::vector<int32_t> buttons;
    };

    // Derives the key tables; no mappings until they are read.
    InputManager();

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // --- the mapping file -------------------------------------------------------------
    // Reads the file (nothing when it cannot be had); answers the records
    // kept.
    int32_t ReadMappings(const TxString& path, int32_t objectCount);
    // Records of {object, key count, keys, button count, buttons}; a record
    // of an object outside 0..objectCount-1 is the index alone. Counts are
    // bounded by the bytes left: a record that runs past the end ends the
    // reading and is not kept.
    int32_t ReadMappings(platform::ByteReader& in, uint64_t size, int32_t objectCount);
    // Null when the object has no mapping.
    const ObjectMapping* Mapping(int32_t object) const;

    // --- the step ---------------------------------------------------------------------
    // While a key repeats, counts its timer down.
    void UpdateRepeatTimer(double dt);
    // A dialog that held the game thread (a file chooser, a message box)
    // has closed. A key or button that the next step finds down and that
    // was not held before the dialog is the press that closed it: it stays
    // the dialog's, and the game reads it as up, with no press, hold or
    // release, until it is let go.
    void LeaveDialogPresses() { dialogClosed_ = true; }
    // Keys, buttons, the instances' input events, the wheel events, the
    // mouse position; then the destroy queue is flushed.
    void UpdateEvents();
    void SendInstanceInputEvents();

    // --- queries ----------------------------------------------------------------------
    // keyboard_check: 16, 17 and 18 stand for both of their keys.
    int32_t KeyCheck(int32_t key) const;
    // keyboard_check_direct: the key's own engine key.
    int32_t KeyCheckDirect(int32_t key) const;
    // mouse_check_button.
    int32_t ButtonCheck(int32_t button) const;
    int32_t KeyPressed(int32_t engineKey) const;
    int32_t KeyReleased(int32_t engineKey) const;
    int32_t ButtonPressed(int32_t button) const;
    int32_t ButtonReleased(int32_t button) const;
    int32_t KeyHeld(int32_t key) const { return KeyCheck(key); }
    int32_t DeviceKeyState(int32_t key) const { return KeyCheckDirect(key); }
    int32_t MouseButtonState(int32_t button) const { return ButtonCheck(button); }

    // Window pixels, y measured upward.
    MousePoint MousePosition() const { return mousePos_; }
    MousePoint GetMousePosition() const { return mousePos_; }
    void SetMousePosition(float x, float y) { mousePos_ = MousePoint{x, y}; }
    // Puts the mouse where the pointer is (the window's pointer mapped onto
    // the base screen as the frame is fitted to the window), and mouse_x
    // and mouse_y on the room point under it. The position otherwise
    // follows the pointer's motion, so a position left elsewhere (by
    // window_mouse_set, a room's other view, a window of another size)
    // would stay off the pointer by as much: the rooms call it as each
    // starts, the window as it comes back into focus or changes size. While
    // the player aims the pointer is hidden and the mouse is where the
    // player put it: nothing changes.
    void FollowPointer();

    // --- aiming -----------------------------------------------------------------------
    // The player aims with the mouse in this frame (the aim cursor's update
    // asks for it each frame). From the next step, and for as long as each
    // frame asks, the pointer is hidden and confined to the window, and the
    // mouse moves by the device's motion times the sensitivity, kept on the
    // screen: motion past the screen's edge still moves it, so the aim
    // reaches every edge at every sensitivity. Otherwise the pointer is the
    // free, visible one and the mouse follows its motion one to one; when
    // the player stops aiming the pointer shows where the mouse was.
    void RequestAim() { aimRequested_ = true; }
    bool Aiming() const { return aiming_; }
    // Asks the window for the cursor of the mode: hidden and confined while
    // the player aims, shown and free otherwise.
    void ApplyCursorMode() const;
    // The same position on the screen as the game's code reads it: x from
    // the left, y from the top of the base screen. Unlike the room position
    // below, it does not change when the view moves under a still mouse.
    double ScreenMouseX() const { return mousePos_.x; }
    double ScreenMouseY() const;
    // The mouse_x and mouse_y globals: the room position of the mouse as
    // the last step left it.
    double MouseX() const { return mouseX_; }
    double MouseY() const { return mouseY_; }
    void SetMouseGlobals(double x, double y)
    {
        mouseX_ = x;
        mouseY_ = y;
    }
    // keyboard_lastkey and keyboard_string.
    double KeyboardLastKey() const { return lastKey_; }
    const std::string& KeyboardString() const { return text_; }
    void SetKeyboardString(std::string text) { text_ = std::move(text); }
    int32_t RepeatKey() const { return repeatKey_; }

    // 0 -> 0.25, 0.5 -> 1, 1 -> 5: the factor of the mouse's motion while
    // the player aims.
    void SetSensitivity(float s);
    float Sensitivity() const { return sensitivity_; }

    // The strength of the pad's rumble motor (nothing without that pad).
    void SetRumble(int32_t pad, float strength);
    // The strength the motor holds; 0 without the pad.
    float Rumble(int32_t pad) const;
    // Pad axes, y measured upward; 0 when the pad or the axis is missing.
    // The right stick always reads pad 0.
    float LeftStickX(int32_t pad) const;
    float LeftStickY(int32_t pad) const;
    float LeftTrigger(int32_t pad) const;
    float RightStickX(int32_t pad = 0) const;
    float RightStickY(int32_t pad = 0) const;
    float RightTrigger(int32_t pad) const;

    // Sets the per-step state of an engine key or a button directly (tests,
    // and code that fakes input).
    void SetKeyHeld(int32_t engineKey, int32_t state);
    void SetDeviceKeyState(int32_t engineKey, int32_t state) { SetKeyHeld(engineKey, state); }
    void SetMouseButtonState(int32_t button, int32_t state);

    // The key tables.
    static const RuntimeKey& RuntimeKeyAt(int32_t code);
    int32_t ToKeyCode(int32_t engineKey) const;
    int32_t ToEventCode(int32_t engineKey) const;
    // Edits keyboard_string as typing the runtime key does.
    void TypeCharacter(int32_t code, bool shift);

private:
    // One event the instances of an object without input filter get this
    // step: the handler (null when the object has none; keys only) and, for
    // keys, the any-key handler of the same kind, sent together; a mouse
    // event on the instance needs the mouse on the instance's shape.
    struct PlannedEvent {
        EventHandler own;
        EventHandler anyKey;
        bool onInstance;
    };

    // Works out what the instances of the object get this step.
    void PlanObject(int32_t object);
    // The instance's events of the pass; true when a room change ended it.
    bool SendPlanned(InstanceManager& instances, GMLInstanceCore* core);
    bool SendFiltered(InstanceManager& instances, GMLInstanceCore* core, InputFilter filter,
                      const ObjectMapping& mapping);
    bool SendEveryEvent(InstanceManager& instances, GMLInstanceCore* core);
    // `closed`: the first step after a dialog closed.
    void UpdateKeys(bool shift, bool closed);
    void UpdateButtons(bool closed);
    void SendWheelEvents();
    void UpdateMouse();
    // The engine's pointer on the base screen, y measured upward (the last
    // one seen without an engine).
    MousePoint PointerOnBase() const;
    // Clamps the position to the screen and works out mouse_x and mouse_y.
    void UpdateMouseGlobals();
    // The mode's change: the pointer held for the aim, or let go where the
    // mouse was at the last step the player aimed.
    void HoldPointer();
    void LetPointerGo();
    float PadAxis(int32_t pad, int32_t axis) const;

    int32_t keyHeld_[kKeyCount] = {};
    int32_t keyPressed_[kKeyCount] = {};
    int32_t keyReleased_[kKeyCount] = {};
    int32_t buttonHeld_[kButtonCount] = {};
    int32_t buttonPressed_[kButtonCount] = {};
    int32_t buttonReleased_[kButtonCount] = {};
    // Keys and buttons that closed a dialog and are not let go yet.
    bool keyOfDialog_[kKeyCount] = {};
    bool buttonOfDialog_[kButtonCount] = {};
    bool dialogClosed_ = false;
    int32_t repeatKey_ = -1;
    // The runtime key whose character repeats (its event code is repeatKey_).
    int32_t repeatTyped_ = -1;
    float repeatTimer_ = 0.0f;
    std::vector<ObjectMapping> mappings_;
    std::vector<uint8_t> mapped_;
    std::vector<int32_t> heldKeys_;
    std::vector<int32_t> pressedKeys_;
    std::vector<int32_t> releasedKeys_;
    std::vector<int32_t> heldButtons_;
    std::vector<int32_t> pressedButtons_;
    std::vector<int32_t> releasedButtons_;
    // The object the pass worked out last, and what its instances get.
    int32_t plannedObject_ = -1;
    InputFilter plannedFilter_ = nullptr;
    const ObjectMapping* plannedMapping_ = nullptr;
    std::vector<PlannedEvent> planned_;
    MousePoint mousePos_;
    MousePoint lastRaw_;
    // The mouse after the last step the player aimed in.
    MousePoint aimedAt_;
    bool aimRequested_ = false;
    bool aiming_ = false;
    float sensitivity_ = 1.0f;
    int32_t toKeyCode_[kKeyCount];
    int32_t toEventCode_[kKeyCount];
    double mouseX_ = 0.0;
    double mouseY_ = 0.0;
    double lastKey_ = 0.0;
    std::string text_;
};

}  // namespace gml

// The game's input action map. The game never reads keys or pad buttons
// directly: it reads 32 numbered actions. Each frame every action gets the
// clamped sum of what its bindings (keys, mouse buttons or mouse position,
// pad buttons or axis halves with dead zones) contribute, and keeps last
// frame's value beside it for press and release edges; an idle action may
// inherit the value of other actions (alias groups). The map also remembers
// which kind of device the player touched last, so prompts can follow it.
//
// Nine rebindable slots (the four movement directions and five gameplay
// controls) each remember one key, one mouse button and one pad control and
// drive their actions; the controls screen changes them and the controls
// file "config:controls.dat" keeps them.
//
// Game thread only, except GetSlotPad, which the text layout's picture
// lookup also calls from the graphics command thread: the slot pad controls
// are atomic words.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/input/TxController.h"

class TxDialog;
class TxInputManager;

class QWV2ActionMap {
public:
    static constexpr int32_t kActionCount = 32;
    static constexpr int32_t kDeviceKeyboard = 0;
    static constexpr int32_t kDeviceMouse = 1;
    static constexpr int32_t kDeviceGamepad = 2;
    static constexpr int32_t kSlotCount = 9;
    static constexpr int32_t kPadControlCount = 18;
    static constexpr int32_t kNoControlCode = 0xFF00;
    // Pad binding modes.
    static constexpr int32_t kPadButton = 0;
    static constexpr int32_t kPadAxis = 1;
    static constexpr int32_t kPadAxisPositive = 2;
    static constexpr int32_t kPadAxisNegative = 3;
    // Mouse binding sources; button b of a slot is source b + 2.
    static constexpr int32_t kMouseX = 0;
    static constexpr int32_t kMouseY = 1;
    static constexpr int32_t kMouseLeft = 2;
    static constexpr int32_t kMouseMiddle = 3;
    static constexpr int32_t kMouseRight = 4;

    struct ActionState {
        float current = 0.0f;
        float previous = 0.0f;
    };
    struct KeyBinding {
        int32_t action;
        float scale;
        int32_t key;
    };
    struct PadBinding {
        int32_t action;
        float scale;
        int32_t slot;
        int32_t code;
        int32_t mode;
        float deadZone;
    };
    struct MouseBinding {
        int32_t action;
        float scale;
        int32_t source;
    };
    struct AliasGroup {
        int32_t action;
        std::vector<int32_t> members;
    };

    static void Create();
    static void Destroy();
    static bool Exists();
    static QWV2ActionMap* Instance();

    // What unplugging the pad in use asks of the program: to pause the game.
    // The program sets it (null: nothing is asked); RequestPause calls it.
    static void SetPauseRequest(void (*request)());
    static void RequestPause();

    // 32 actions, the A button on action 9, and the controller listeners.
    QWV2ActionMap();
    ~QWV2ActionMap();
    QWV2ActionMap(const QWV2ActionMap&) = delete;
    QWV2ActionMap& operator=(const QWV2ActionMap&) = delete;

    // --- setting up ------------------------------------------------------------------
    // Resizes the action list and looks the pad control codes up in the
    // engine's button-name table (left as they were without an engine input
    // manager).
    void SetActionCount(int32_t count);
    // On a French keyboard layout A and Q, W and Z trade places.
    void BindKey(int32_t action, int32_t key);
    void BindPadButton(int32_t action, int32_t code);
    void BindPadAxis(int32_t action, int32_t code, int32_t mode, float deadZone);
    void BindMouse(int32_t action, int32_t source);
    void AddAlias(int32_t action, int32_t member);
    // Empties the key, pad and mouse bindings; the alias groups stay.
    void ClearBindings();
    void SetPadBindingsEnabled(int32_t enabled) { padBindingsEnabled_ = enabled; }
    // The player's gamepad option: also switches the pad bindings.
    void SetGamepadSetting(int32_t value);
    int32_t GetGamepadSetting() const { return gamepadSetting_; }

    // --- per frame ---------------------------------------------------------------------
    // The actions, then the last device, then the disconnect prompt is let
    // go once its dialog has finished.
    void Update();

    // --- queries (actions 0-31) ----------------------------------------------------------
    float GetValue(int32_t action) const { return actions_[static_cast<size_t>(action)].current; }
    bool IsHeld(int32_t action) const { return actions_[static_cast<size_t>(action)].current != 0.0f; }
    bool IsPressed(int32_t action) const
    {
        const ActionState& state = actions_[static_cast<size_t>(action)];
        return state.current != 0.0f && state.previous == 0.0f;
    }
    bool IsReleased(int32_t action) const
    {
        const ActionState& state = actions_[static_cast<size_t>(action)];
        return state.current == 0.0f && state.previous != 0.0f;
    }
    int32_t GetLastDevice() const { return lastDevice_; }
    int32_t GetLastKey() const { return lastKey_; }
    int32_t GetLastMouseButton() const { return lastMouseButton_; }
    int32_t GetLastPadControl() const { return lastPadControl_; }
    int32_t GetInputChanged() const { return inputChanged_; }
    // The pause logic of the application reads it; tests set it.
    void SetLastDevice(int32_t device) { lastDevice_ = device; }
    // The code of pad control 0-17; 0xFF00 for any other index.
    int32_t GetPadControlCode(int32_t index) const;
    // The binding mode a pad control gets when it is put in a slot.
    static int32_t PadControlMode(int32_t index);
    bool HasDisconnectPrompt() const { return static_cast<bool>(disconnectPrompt_); }

    const std::vector<KeyBinding>& KeyBindings() const { return keyBindings_; }
    const std::vector<PadBinding>& PadBindings() const { return padBindings_; }
    const std::vector<MouseBinding>& MouseBindings() const { return mouseBindings_; }
    const std::vector<AliasGroup>& AliasGroups() const { return aliasGroups_; }

    // --- controller listeners ----------------------------------------------------------
    void OnControllerAdded(TxPointer<TxController>* controller);
    // The pad in use went away: the controller-disconnected dialog and a
    // pause.
    void OnControllerRemoved(TxPointer<TxController>* controller);

    // --- rebindable slots ----------------------------------------------------------------
    // The factory bindings and the nine default slots.
    void ResetToDefaults();
    // A slot outside the table is ignored, and so is a value the slot
    // already holds. A key another slot holds is refused; a mouse button
    // or pad control another slot holds is traded with that slot. Binding
    // one device removes the slot's binding of the other device (key
    // against mouse button) and forgets it.
    // Keys outside -1-255 are ignored.
    void SetSlotKey(int32_t slot, int32_t key);
    void SetSlotMouse(int32_t slot, int32_t button);
    // Controls outside 0-17 are ignored.
    void SetSlotPad(int32_t slot, int32_t control);
    // -1 for a slot outside the table or an empty entry.
    int32_t GetSlotKey(int32_t slot) const;
    int32_t GetSlotMouse(int32_t slot) const;
    int32_t GetSlotPad(int32_t slot) const;
    const std::vector<int32_t>& GetSlotActions(int32_t slot) const;

    // Binding edits of the slot operations.
    void ReplaceKeyBinding(int32_t action, int32_t key);
    void ReplaceMouseBinding(int32_t action, int32_t source);
    void ReplacePadBinding(int32_t action, int32_t code, int32_t mode);
    void RemoveKeyBinding(int32_t action, int32_t key);
    void RemoveMouseBinding(int32_t action, int32_t source);
    // Removes every pad binding of the action to the code.
    void RemovePadBinding(int32_t action, int32_t code);

    // "config:controls.dat": read when it exists; written on request. A file
    // that is not a sound whole table (ApplyBindings) is damaged: standard
    // error and the window say what of it was kept, and the file is written
    // again from the slots it left.
    void LoadBindings();
    void SaveBindings() const;
    // How many slots took their key, mouse button and pad control from the
    // file (kSlotCount each for a whole sound table).
    struct BindingsKept {
        int32_t keys = 0;
        int32_t mouse = 0;
        int32_t pads = 0;
    };
    // The file's form: keys, mouse buttons and pad controls, each as a
    // count and that many little-endian int32 values, bounded by the bytes
    // there (a file cut short holds the lists before the cut whole, and the
    // first entries of the list it cuts). The entries read are taken as one
    // set, as the game wrote them (two keys swapped, three keys turned
    // round), never replayed slot by slot; an entry out of range, or one
    // given to two slots read, is not taken. A slot without an entry taken
    // keeps its own unless a slot read took it; it then gets the one that
    // slot had, as a trade. A slot given both a key and a mouse button
    // keeps the one the file gave (the button when both came from it). True
    // when the bytes were exactly a sound whole table; kept, when given,
    // counts what came from the file.
    bool ApplyBindings(const uint8_t* data, size_t size, BindingsKept* kept = nullptr);
    std::vector<uint8_t> BindingsBytes() const;

private:
    void ComputeActions();
    void DetectLastDevice();
    void LookUpControlCodes();
    void Subscribe(bool on);
    void InstallDefaultBindings();
    // Puts the slot entries in place, rebinding the actions of each entry
    // that changes.
    void RestoreSlots(const int32_t* keys, const int32_t* mouse, const int32_t* pads);

    std::vector<ActionState> actions_;
    std::vector<KeyBinding> keyBindings_;
    std::vector<PadBinding> padBindings_;
    std::vector<MouseBinding> mouseBindings_;
    std::vector<AliasGroup> aliasGroups_;
    int32_t padBindingsEnabled_ = 1;
    int32_t lastKey_ = -1;
    int32_t lastMouseButton_ = -1;
    int32_t lastPadControl_ = -1;
    int32_t lastDevice_ = kDeviceKeyboard;
    int32_t inputChanged_ = 0;

    // Slot tables; kSlotCount entries from ResetToDefaults on.
    std::atomic<int32_t> slotCount_{0};
    int32_t slotKeys_[kSlotCount] = {};
    int32_t slotMouse_[kSlotCount] = {};
    std::atomic<int32_t> slotPads_[kSlotCount] = {};
    std::vector<int32_t> slotActions_[kSlotCount];

    TxPointer<TxDialog> disconnectPrompt_;
    int32_t gamepadSetting_ = 1;

    int32_t controlCodes_[kPadControlCount];
    int32_t startCode_ = kNoControlCode;
    int32_t backCode_ = kNoControlCode;
    TxInputManager* listened_ = nullptr;
};

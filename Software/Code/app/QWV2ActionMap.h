// The game's input action map as the application uses it: made, reset to
// the default bindings and given the saved bindings at start-up, updated
// once per step, and asked which device was used last and whether an
// action is pressed, released or held. The mapping of devices to actions
// belongs to the input subsystem; until it is there no action is ever on
// and the last device is the keyboard (1).
#pragma once

#include <cstdint>

class QWV2ActionMap {
public:
    static constexpr int32_t kActionCount = 32;
    static constexpr int32_t kDeviceKeyboard = 1;
    static constexpr int32_t kDeviceGamepad = 2;

    static void Create();
    static void Destroy();
    static bool Exists();
    static QWV2ActionMap* Instance();

    void ResetToDefaults();
    // Reads "config:controls.dat" when it exists.
    void LoadBindings();
    void Update();
    int32_t GetLastDevice() const { return lastDevice_; }
    void SetLastDevice(int32_t device) { lastDevice_ = device; }

    bool IsPressed(int32_t action) const;
    bool IsReleased(int32_t action) const;
    bool IsHeld(int32_t action) const;

private:
    int32_t lastDevice_ = kDeviceKeyboard;
    float current_[kActionCount] = {};
    float previous_[kActionCount] = {};
};

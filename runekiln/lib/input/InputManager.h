// The runtime's input manager as the script built-ins see it: the per-step
// key and mouse-button states, the device key states and the mouse position.
// The input events feed it once per step; the built-ins only read it (and
// window_mouse_set moves the mouse).
//
// Key codes are the scripting language's virtual-key codes 0..255; buttons
// are 0 left, 1 right, 2 middle. Codes outside those ranges read as not held.
#pragma once

#include <cstdint>

#include "engine/system/TxSingleton.h"

namespace gml {

struct MousePoint {
    float x = 0.0f;
    float y = 0.0f;
};

class InputManager : public TxSingleton<InputManager> {
public:
    static constexpr int32_t kKeyCount = 256;
    static constexpr int32_t kButtonCount = 3;
    static constexpr int32_t kPadCount = 4;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // 1 when held. Keys 16, 17 and 18 (shift, control, alt) are held when
    // either their left or right key (160/161, 162/163, 164/165) is.
    int32_t KeyHeld(int32_t key) const;
    // The key's state as read from the device, without the merging.
    int32_t DeviceKeyState(int32_t key) const;
    int32_t MouseButtonState(int32_t button) const;
    MousePoint MousePosition() const { return mouse_; }
    void SetMousePosition(float x, float y) { mouse_ = MousePoint{x, y}; }

    // Rumble strength of a game pad (0 stops it); pads outside 0..3 are
    // ignored. The pads' motors are driven from it by the input events.
    void SetRumble(int32_t pad, float strength);
    float Rumble(int32_t pad) const;

    // Fed by the input events each step.
    void SetKeyHeld(int32_t key, int32_t state);
    void SetDeviceKeyState(int32_t key, int32_t state);
    void SetMouseButtonState(int32_t button, int32_t state);

private:
    int32_t keyHeld_[kKeyCount] = {};
    int32_t deviceKeys_[kKeyCount] = {};
    int32_t buttons_[kButtonCount] = {};
    MousePoint mouse_;
    float rumble_[kPadCount] = {};
};

}  // namespace gml

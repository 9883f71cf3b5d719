#include "runekiln/lib/input/InputManager.h"

namespace gml {

namespace {
bool key_in_range(int32_t key) { return key >= 0 && key < InputManager::kKeyCount; }
}  // namespace

int32_t InputManager::KeyHeld(int32_t key) const
{
    // Shift, control and alt stand for both of their keys.
    if (key >= 16 && key <= 18) {
        int32_t left = 160 + (key - 16) * 2;
        return (keyHeld_[left] == 1 || keyHeld_[left + 1] == 1) ? 1 : 0;
    }
    return key_in_range(key) ? keyHeld_[key] : 0;
}

int32_t InputManager::DeviceKeyState(int32_t key) const { return key_in_range(key) ? deviceKeys_[key] : 0; }

int32_t InputManager::MouseButtonState(int32_t button) const
{
    return (button >= 0 && button < kButtonCount) ? buttons_[button] : 0;
}

void InputManager::SetKeyHeld(int32_t key, int32_t state)
{
    if (key_in_range(key)) keyHeld_[key] = state;
}

void InputManager::SetDeviceKeyState(int32_t key, int32_t state)
{
    if (key_in_range(key)) deviceKeys_[key] = state;
}

void InputManager::SetMouseButtonState(int32_t button, int32_t state)
{
    if (button >= 0 && button < kButtonCount) buttons_[button] = state;
}

void InputManager::SetRumble(int32_t pad, float strength)
{
    if (pad >= 0 && pad < kPadCount) rumble_[pad] = strength;
}

float InputManager::Rumble(int32_t pad) const { return pad >= 0 && pad < kPadCount ? rumble_[pad] : 0.0f; }

}  // namespace gml

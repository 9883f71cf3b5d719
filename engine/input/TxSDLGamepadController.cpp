/*
 * Joins two sources of button state at each update: SDL's events supply presses, latched in
 * pendingButtons_, and the polled device supplies what is held now. Update merges the two, shapes
 * the sticks and then passes a changed rumble strength to the motor. The event watch holds a raw
 * pointer to the controller, so it is installed at the end of construction and removed first in
 * destruction, before the motor and the device go.
 */
#include "engine/input/TxSDLGamepadController.h"

#include "engine/input/TxInputManager.h"
#include "engine/input/TxPadType.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace {

// Engine button i reads SDL button kButtons[i].
constexpr SDL_GameControllerButton kButtons[TxSDLGamepadController::kButtonCount] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_GUIDE,
};

// Maps -32768 to -1 and 32767 to about 0.99997, just short of 1.
constexpr float kRawScale = 32768.0f;
// Stretches the range outside the dead zone to 0..1.
constexpr float kDeadZoneStretch = 1.3333334f;

float Axis(SDL_GameController* device, SDL_GameControllerAxis axis)
{
    return static_cast<float>(SDL_GameControllerGetAxis(device, axis)) / kRawScale;
}

bool IsXboxClass(SDL_GameControllerType type)
{
    return type == SDL_CONTROLLER_TYPE_XBOX360 || type == SDL_CONTROLLER_TYPE_XBOXONE;
}

}  // namespace

TxSDLGamepadController::TxSDLGamepadController(int32_t id, SDL_GameController* device,
                                               std::unique_ptr<TxPadRumble> rumble)
    : TxController(kTxControllerGamepad, id), device_(device), motor_(std::move(rumble))
{
    AddElement(&buttons_);
    for (TxAxisElement& axis : axes_) AddElement(&axis);
    AddElement(&rumble_);
    // Without a device the elements still exist, but instanceId_ stays -1 and no watch is
    // installed.
    if (device_ == nullptr) return;
    instanceId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device_));
    const std::string key = TxPadTypeKey(SDL_GameControllerGetVendor(device_), SDL_GameControllerGetProduct(device_),
                                         IsXboxClass(SDL_GameControllerGetType(device_)));
    SetPadType(TxPadTypeFromKey(key));
    // Needs instanceId_ set beforehand: an event may arrive at once, even on another thread, and
    // is matched against it.
    SDL_AddEventWatch(&TxSDLGamepadController::WatchEvent, this);
}

TxSDLGamepadController::~TxSDLGamepadController()
{
    if (device_ != nullptr) SDL_DelEventWatch(&TxSDLGamepadController::WatchEvent, this);
    motor_.reset();
    if (device_ != nullptr) SDL_GameControllerClose(device_);
}

void TxSDLGamepadController::ApplyStickDeadZone(float& x, float& y)
{
    const float magnitude = std::sqrt(x * x + y * y);
    // A centred stick has magnitude 0 and fails this test, which also keeps the divisions below
    // from dividing by zero.
    if (magnitude - kStickDeadZone > 0.0f) {
        // At (0.5, 0) the excess 0.25 becomes 0.333, the new x. At (0.9, 0.9) the scale comes to
        // about 1.36 and is capped at 1, giving about (0.71, 0.71).
        float scale = (magnitude - kStickDeadZone) * kDeadZoneStretch;
        if (scale > 1.0f) scale = 1.0f;
        x = x / magnitude * scale;
        y = y / magnitude * scale;
    } else {
        x = 0.0f;
        y = 0.0f;
    }
}

int TxSDLGamepadController::WatchEvent(void* self, SDL_Event* event)
{
    auto* pad = static_cast<TxSDLGamepadController*>(self);
    const bool down = event->type == SDL_CONTROLLERBUTTONDOWN;
    // A watch sees the events of all devices, so the instance id picks out this pad's.
    if ((down || event->type == SDL_CONTROLLERBUTTONUP) && event->cbutton.which == pad->instanceId_)
        pad->OnButtonEvent(event->cbutton.button, down);
    return 0;
}

void TxSDLGamepadController::OnButtonEvent(int32_t sdlButton, bool down)
{
    for (uint32_t i = 0; i < kButtonCount; ++i) {
        if (kButtons[i] != sdlButton) continue;
        // Only the press is latched: the device's state says whether the
        // button is still down (SDL may hold back a release event, as it
        // does the guide button's).
        if (down) {
            // Set marks the bit as down and as pressed; Clear takes back only the down part,
            // leaving the latch for CopyInto.
            pendingButtons_.Set(i);
            pendingButtons_.Clear(i);
        }
        return;
    }
}

void TxSDLGamepadController::Update()
{
    // The presses latched since the last update, with the device's state.
    pendingButtons_.CopyInto(buttons_, false, TxInputManager::IsRefreshing());
    // Bits are only added here, so a tap that ended before this poll stays down for the frame
    // through its latch.
    for (uint32_t i = 0; i < kButtonCount; ++i) {
        if (SDL_GameControllerGetButton(device_, kButtons[i]) != 0) buttons_.current.Set(i, true);
    }

    float leftX = Axis(device_, SDL_CONTROLLER_AXIS_LEFTX);
    float leftY = Axis(device_, SDL_CONTROLLER_AXIS_LEFTY);
    float rightX = Axis(device_, SDL_CONTROLLER_AXIS_RIGHTX);
    float rightY = Axis(device_, SDL_CONTROLLER_AXIS_RIGHTY);
    ApplyStickDeadZone(leftX, leftY);
    ApplyStickDeadZone(rightX, rightY);
    axes_[0].value = leftX;
    axes_[1].value = leftY;
    axes_[2].value = Axis(device_, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    axes_[3].value = rightX;
    axes_[4].value = rightY;
    axes_[5].value = Axis(device_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

    // An unchanged strength sends nothing: the motor keeps its strength until
    // the game changes it.
    if (!motor_) return;
    const float strength = rumble_.strength;
    if (strength == appliedStrength_) return;
    // Going from 0.5 to 0.8 sends Stop and then Play(0.8); going from 0.5 to 0 sends Stop alone.
    if (rumblePlaying_ == 1) motor_->Stop();
    if (strength > 0.0f) {
        motor_->Play(strength);
        rumblePlaying_ = 1;
    } else {
        rumblePlaying_ = 0;
    }
    appliedStrength_ = strength;
}

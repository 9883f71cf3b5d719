// A game controller seen through SDL's game-controller API, normalised into
// the engine's fixed layout: 15 buttons (d-pad up, down, left, right; A, B,
// X, Y; bumpers left, right; stick clicks left, right; start, back, guide),
// six axes (4, 5 left stick x, y; 6 left trigger; 7, 8 right stick x, y;
// 9 right trigger) and a rumble motor driven from the strength the game
// writes into it. The sticks get a radial dead zone; stick y is positive
// downwards, as SDL reports it.
//
// The controller holds one reference to the SDL device and closes it once,
// when it is destroyed. Its buttons' presses are also taken from SDL's
// controller button events as they arrive, so that a button pressed and
// released between two updates is down in the first and up in the next.
#pragma once

#include "engine/input/TxController.h"
#include "engine/input/TxPadRumble.h"
#include "engine/input/TxPendingBits.h"

#include <cstdint>
#include <memory>

struct _SDL_GameController;

class TxSDLGamepadController : public TxController {
public:
    static constexpr uint32_t kButtonCount = 15;
    static constexpr int32_t kAxisLeftX = 4;
    static constexpr int32_t kAxisLeftY = 5;
    static constexpr int32_t kAxisLeftTrigger = 6;
    static constexpr int32_t kAxisRightX = 7;
    static constexpr int32_t kAxisRightY = 8;
    static constexpr int32_t kAxisRightTrigger = 9;
    static constexpr float kStickDeadZone = 0.25f;

    // Takes over the caller's reference to the device; the rumble may be
    // null (the device cannot rumble). Classifies the pad family.
    TxSDLGamepadController(int32_t id, _SDL_GameController* device, std::unique_ptr<TxPadRumble> rumble);
    // Closes the rumble, then the device.
    ~TxSDLGamepadController() override;

    // Game thread: buttons, sticks and triggers from the device; sends the
    // rumble strength when the game changed it.
    void Update() override;

    // A button event of the device as SDL gives it (an SDL button): a press
    // is kept until the next update. Buttons outside the layout are ignored.
    void OnButtonEvent(int32_t sdlButton, bool down);

    _SDL_GameController* GetDevice() const { return device_; }
    // SDL's instance id of the device's joystick.
    int32_t GetInstanceId() const { return instanceId_; }
    TxRumbleElement& GetRumble() { return rumble_; }

    // The stick (x, y), each in -1..1, after the dead zone: nothing within a
    // radius of 0.25, the rest stretched to reach 1 at the rim, the
    // direction kept.
    static void ApplyStickDeadZone(float& x, float& y);

private:
    // SDL's event watch: the device's button events into OnButtonEvent.
    static int WatchEvent(void* self, union SDL_Event* event);

    TxButtonSetElement buttons_{kButtonCount};
    TxPendingBits<kButtonCount> pendingButtons_;
    TxAxisElement axes_[6] = {TxAxisElement(kAxisLeftX),  TxAxisElement(kAxisLeftY),  TxAxisElement(kAxisLeftTrigger),
                              TxAxisElement(kAxisRightX), TxAxisElement(kAxisRightY), TxAxisElement(kAxisRightTrigger)};
    TxRumbleElement rumble_;
    _SDL_GameController* device_;
    std::unique_ptr<TxPadRumble> motor_;
    int32_t rumblePlaying_ = 0;
    float appliedStrength_ = 0.0f;
    int32_t instanceId_ = -1;
};

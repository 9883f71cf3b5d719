// Game controllers for the tests: SDL virtual joysticks of the game
// controller type, which SDL maps like any pad, and a PC input manager whose
// pads rumble into a log.
#pragma once

#include "engine/input/TxPCInputManager.h"
#include "engine/input/TxSDLGamepadController.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace padtest {

// A virtual pad; detached (if still attached) when destroyed.
class VirtualPad {
public:
    VirtualPad(uint16_t vendor, uint16_t product, const char* name = "Virtual Pad")
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = vendor;
        desc.product_id = product;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return;
        instance_ = SDL_JoystickGetDeviceInstanceID(index);
        joystick_ = SDL_JoystickOpen(index);
    }
    ~VirtualPad()
    {
        Detach();
        if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Ok() const { return joystick_ != nullptr; }
    SDL_JoystickID Instance() const { return instance_; }

    void Detach()
    {
        const int index = Index();
        if (index >= 0) SDL_JoystickDetachVirtual(index);
    }
    void SetButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void SetAxis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    std::string Guid() const
    {
        char text[64] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(Index()), text, sizeof text);
        return text;
    }

private:
    int Index() const
    {
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == instance_) return index;
        return -1;
    }

    SDL_JoystickID instance_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// Plays and stops of every pad of a manager, in order.
using RumbleLog = std::vector<std::string>;

class RecordingRumble : public TxPadRumble {
public:
    explicit RecordingRumble(std::shared_ptr<RumbleLog> log) : log_(std::move(log)) {}
    void Play(float strength) override { log_->push_back("play " + std::to_string(strength)); }
    void Stop() override { log_->push_back("stop"); }

private:
    std::shared_ptr<RumbleLog> log_;
};

class PadInput : public TxPCInputManager {
public:
    std::shared_ptr<RumbleLog> rumbles = std::make_shared<RumbleLog>();

protected:
    std::unique_ptr<TxPadRumble> OpenRumble(_SDL_GameController* device) override
    {
        return std::make_unique<RecordingRumble>(rumbles);
    }
};

inline TxSDLGamepadController* AsPad(const TxPointer<TxController>& controller)
{
    return static_cast<TxSDLGamepadController*>(controller.Get());
}

}  // namespace padtest

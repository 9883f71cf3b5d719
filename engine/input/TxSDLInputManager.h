// The input manager's game controllers, through SDL2's game-controller and
// haptic facilities. Start brings up SDL's haptic and game-controller
// subsystems and loads the extra mapping database "content:gamecontrollerdb.txt".
// Each Update first scans SDL's joystick list: every attached game
// controller gets a TxSDLGamepadController (announced on the added channel),
// and controllers whose device was detached or left the list are removed
// (announced on the removed channel); then the base Update runs.
//
// Joysticks are updated only by this scan, on the game thread: SDL's own
// update from the event pump is switched off, so the list cannot change
// while it is being walked.
//
// Each controller holds exactly one SDL reference to its device, taken when
// the device is first seen and given back when the controller is destroyed.
#pragma once

#include "engine/input/TxInputManager.h"
#include "engine/input/TxPadRumble.h"

#include <map>
#include <memory>
#include <vector>

struct _SDL_GameController;

class TxSDLInputManager : public TxInputManager {
public:
    TxSDLInputManager();
    ~TxSDLInputManager() override;

    bool Init() override;
    void Update() override;

    // The controller of the device, or empty.
    TxPointer<TxController> FindPadByHandle(_SDL_GameController* device);

protected:
    // The rumble of a new pad: SDL haptic, or null when it cannot rumble.
    virtual std::unique_ptr<TxPadRumble> OpenRumble(_SDL_GameController* device);

private:
    void ScanControllers();
    // The open device whose joystick has the instance id, or null.
    _SDL_GameController* FindOpenDevice(int32_t instanceId);

    std::map<_SDL_GameController*, TxPointer<TxController>> openPads_;
    // Ids of the pads seen attached in this scan; kept to reuse its storage.
    std::vector<int32_t> seenIds_;
};

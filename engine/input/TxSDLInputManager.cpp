#include "engine/input/TxSDLInputManager.h"

#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/input/TxSDLGamepadController.h"
#include "engine/input/TxSDLHapticRumble.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace {

constexpr uint32_t kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

// Adds the mappings of the database file, when it can be read.
void LoadMappingDatabase()
{
    TxPointer<TxFile> file = TxFile::Open(TxString("content:gamecontrollerdb.txt"), kTxFileRead, true);
    if (!file || file->IsReady() == 0) return;
    TxMemoryStream memory;
    const uint64_t size = memory.ReadFrom(TxPointer<TxStream>(file));
    file->Close();
    if (size == 0 || size > 0x7FFFFFFF || memory.GetData() == nullptr) return;
    SDL_RWops* source = SDL_RWFromConstMem(memory.GetData(), static_cast<int>(size));
    if (source != nullptr) SDL_GameControllerAddMappingsFromRW(source, 1);
}

}  // namespace

TxSDLInputManager::TxSDLInputManager() = default;

TxSDLInputManager::~TxSDLInputManager() = default;

bool TxSDLInputManager::Init()
{
    if (SDL_WasInit(kSubsystems) == 0) {
        // Only the scan updates the joysticks (see the header).
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
        if (SDL_WasInit(0) != 0) SDL_InitSubSystem(kSubsystems);
        else SDL_Init(kSubsystems);
    }
    LoadMappingDatabase();
    return TxInputManager::Init();
}

void TxSDLInputManager::Update()
{
    ScanControllers();
    TxInputManager::Update();
}

TxPointer<TxController> TxSDLInputManager::FindPadByHandle(SDL_GameController* device)
{
    for (const auto& [handle, pad] : openPads_)
        if (pad && static_cast<TxSDLGamepadController*>(pad.Get())->GetDevice() == device) return pad;
    return TxPointer<TxController>();
}

std::unique_ptr<TxPadRumble> TxSDLInputManager::OpenRumble(SDL_GameController* device)
{
    return TxSDLHapticRumble::Open(SDL_GameControllerGetJoystick(device));
}

SDL_GameController* TxSDLInputManager::FindOpenDevice(int32_t instanceId)
{
    for (const auto& [handle, pad] : openPads_)
        if (pad && static_cast<TxSDLGamepadController*>(pad.Get())->GetInstanceId() == instanceId) return handle;
    return nullptr;
}

void TxSDLInputManager::ScanControllers()
{
    // Nothing to scan before Init brought the subsystem up.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameControllerUpdate();
    const int count = SDL_NumJoysticks();
    seenIds_.clear();
    for (int index = 0; index < count; ++index) {
        // A device that already has a controller is not opened again: every
        // open would take one more SDL reference.
        SDL_GameController* device = FindOpenDevice(SDL_JoystickGetDeviceInstanceID(index));
        bool opened = false;
        if (device == nullptr) {
            device = SDL_GameControllerOpen(index);
            if (device == nullptr) continue;  // not a game controller
            opened = true;
            if (openPads_.count(device) != 0) {
                SDL_GameControllerClose(device);
                opened = false;
            }
        }
        if (SDL_JoystickGetAttached(SDL_GameControllerGetJoystick(device))) {
            TxPointer<TxController> pad = FindPadByHandle(device);
            if (!pad) {
                // The controller owns the reference from here on.
                auto* made = new TxSDLGamepadController(AllocateControllerId(), device, OpenRumble(device));
                pad = TxPointer<TxController>(made);
                if (!pad) {
                    delete made;
                    continue;
                }
                openPads_[device] = pad;
                AddController(pad);
            }
            seenIds_.push_back(pad->GetId());
            continue;
        }
        // Detached: the controller closes its device when its last handle
        // goes; only a reference taken just now is given back here.
        if (TxPointer<TxController> pad = FindPadByHandle(device)) {
            RemoveController(pad);
            openPads_.erase(device);
        }
        if (opened) SDL_GameControllerClose(device);
    }

    // A device left the list: one vanished controller goes per frame.
    if (static_cast<size_t>(std::max(count, 0)) >= openPads_.size()) return;
    for (auto it = openPads_.begin(); it != openPads_.end(); ++it) {
        const int32_t id = it->second ? it->second->GetId() : -1;
        if (std::find(seenIds_.begin(), seenIds_.end(), id) != seenIds_.end()) continue;
        RemoveController(it->second);
        openPads_.erase(it);
        break;
    }
}

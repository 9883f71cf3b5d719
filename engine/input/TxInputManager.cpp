/*
 * Holds the controllers by id and turns them once per frame into cached handles and element
 * pointers that the state queries read. Registry calls change the maps under lock_ and post
 * events; Update then refreshes the controllers, rebuilds the shortcuts and delivers the events,
 * so a controller added or removed shows in the queries only after the next Update. The queries
 * take no lock, so they belong on the thread that runs Update, where RefreshShortcuts rewrites
 * what they read. Init hooks the system manager and fills the name table; StopListening undoes the
 * hooks on both Shutdown and destruction.
 */
#include "engine/input/TxInputManager.h"

#include "engine/services/TxPlayerManager.h"
#include "engine/system/TxSystemManager.h"

namespace {

// Gamepad control names. Several names share a code, so that the labels of
// different pad families name the same control. Button 14 (guide) has none.
struct ButtonName {
    const char* name;
    uint16_t code;
};

// The low byte tells buttons (1) from axes (2) and the high byte is the index, so 0x0401 is button
// 4 while 0x0402 is axis 4.
constexpr ButtonName kButtonNames[] = {
    {"DPad Up", 0x0001},
    {"DPad Down", 0x0101},
    {"DPad Left", 0x0201},
    {"DPad Right", 0x0301},
    {"A", 0x0401},
    {"Cross", 0x0401},
    {"B", 0x0501},
    {"Circle", 0x0501},
    {"X", 0x0601},
    {"Square", 0x0601},
    {"Y", 0x0701},
    {"Triangle", 0x0701},
    {"Bumper Left", 0x0801},
    {"Bumper Right", 0x0901},
    {"Stick Left", 0x0A01},
    {"Stick Right", 0x0B01},
    {"Start", 0x0C01},
    {"Menu", 0x0C01},
    {"Back", 0x0D01},
    {"View", 0x0D01},
    {"Select", 0x0D01},
    {"Stick Left Horizontal", 0x0402},
    {"Stick Left Vertical", 0x0502},
    {"Trigger Left", 0x0602},
    {"Stick Right Horizontal", 0x0702},
    {"Stick Right Vertical", 0x0802},
    {"Trigger Right", 0x0902},
};

// The kind byte is dropped: 0x0702 gives 7 and 0x0C01 gives 12, so the caller must already know
// whether it wants a button or an axis.
int32_t ControlIndex(int32_t code) { return (code >> 8) & 0xFF; }

// Here the low 16 bits are the bit number itself, not a packed control code: key 65 reads bit 1 of
// word 2. A missing device or a bit beyond the set reads as not down.
bool Down(const TxButtonSetElement* buttons, int32_t bit)
{
    return buttons != nullptr && buttons->current.Get(static_cast<uint32_t>(bit & 0xFFFF));
}

}  // namespace

TxInputManager::TxInputManager() = default;

TxInputManager::~TxInputManager() { StopListening(); }

bool TxInputManager::Init()
{
    // Guards against registering twice when Init runs again; if no system manager existed the
    // first time, a later Init can still hook up.
    if (systemListened_ == nullptr) {
        if (TxSystemManager* system = TxSystemManager::Instance()) {
            system->GetChannel(TxSystemManager::kChannelDeactivated).AddListener(this, &TxInputManager::OnSystemEvent2);
            system->GetChannel(TxSystemManager::kChannelResume).AddListener(this, &TxInputManager::OnSystemEvent3);
            systemListened_ = system;
        }
    }
    platform::ScopedLock hold(lock_);
    for (const ButtonName& entry : kButtonNames) buttonNames_[entry.name] = entry.code;
    return true;
}

bool TxInputManager::Shutdown()
{
    StopListening();
    return true;
}

void TxInputManager::StopListening()
{
    // A system manager that went first took its channels with it.
    TxSystemManager* system = systemListened_;
    // Cleared before the checks, so a second call, such as the destructor's after Shutdown, finds
    // null and returns.
    systemListened_ = nullptr;
    if (system == nullptr || system != TxSystemManager::Instance()) return;
    system->GetChannel(TxSystemManager::kChannelDeactivated).RemoveListener(this, &TxInputManager::OnSystemEvent2);
    system->GetChannel(TxSystemManager::kChannelResume).RemoveListener(this, &TxInputManager::OnSystemEvent3);
}

void TxInputManager::Update()
{
    // The handles are taken under the lock and the controllers updated
    // without it, so that an update may use the registry.
    {
        platform::ScopedLock hold(lock_);
        for (const auto& entry : controllers_) updating_.push_back(entry.second);
    }
    for (const TxPointer<TxController>& controller : updating_)
        if (controller) controller->Update();
    // Lets go of the extra handles but keeps the vector's capacity for the next frame.
    updating_.clear();
    RefreshShortcuts();
    DeliverControllerEvents();
}

// The shortcuts are found in one walk of the map; a shortcut that still names
// the same controller is left as it is.
void TxInputManager::RefreshShortcuts()
{
    TxPlayerManager* players = TxPlayerManager::Instance();
    bool changed = false;
    // Points a shortcut at the found controller, or empties it when found is null, and records in
    // changed that the cached element pointers must be looked up again.
    auto keep = [&changed](TxPointer<TxController>& shortcut, const TxPointer<TxController>* found) {
        if (shortcut.Get() == (found ? found->Get() : nullptr)) return;
        if (found) shortcut = *found;
        else shortcut.Release();
        changed = true;
    };
    {
        platform::ScopedLock hold(lock_);
        // These point at handles inside controllers_, so they hold good only while lock_ is held;
        // keep copies the handles before the scope ends.
        const TxPointer<TxController>* mouse = nullptr;
        const TxPointer<TxController>* keyboard = nullptr;
        const TxPointer<TxController>* pads[kPlayerSlotCount] = {};
        int32_t padCount = 0;
        for (const auto& [id, controller] : controllers_) {
            if (!controller) continue;
            switch (controller->GetKind()) {
            case kTxControllerMouse:
                if (mouse == nullptr) mouse = &controller;
                break;
            case kTxControllerKeyboard:
                if (keyboard == nullptr) keyboard = &controller;
                break;
            case kTxControllerGamepad:
                // Gamepads past the fourth are counted but not stored, which keeps the index
                // inside pads.
                if (padCount < kPlayerSlotCount) pads[padCount] = &controller;
                ++padCount;
                break;
            default:
                break;
            }
        }
        keep(firstMouse_, mouse);
        keep(firstKeyboard_, keyboard);
        keep(firstGamepad_, pads[0]);
        // Without a player manager slot n is the n-th gamepad.
        if (players == nullptr)
            for (int32_t slot = 0; slot < kPlayerSlotCount; ++slot) keep(slotControllers_[slot], pads[slot]);
    }
    // This pass runs after the lock scope above has closed because GetPlayerController takes lock_
    // itself and calls into the player manager.
    if (players != nullptr) {
        for (int32_t slot = 0; slot < kPlayerSlotCount; ++slot) {
            TxPointer<TxController> found = GetPlayerController(slot);
            keep(slotControllers_[slot], found ? &found : nullptr);
        }
    }
    // The element pointers belong to controllers the shortcuts still hold, so they stay usable
    // until some shortcut names another controller.
    if (!changed) return;

    for (int32_t slot = 0; slot < kPlayerSlotCount; ++slot)
        slotButtons_[slot] =
            slotControllers_[slot] ? slotControllers_[slot]->FindElement<TxButtonSetElement>() : nullptr;
    const TxController* mouse = firstMouse_.Get();
    mouseButtons_ = mouse ? mouse->FindElement<TxButtonSetElement>() : nullptr;
    mouseX_ = mouse ? mouse->FindElement<TxAxisElement>(kMouseAxisX) : nullptr;
    mouseY_ = mouse ? mouse->FindElement<TxAxisElement>(kMouseAxisY) : nullptr;
    mouseWheelY_ = mouse ? mouse->FindElement<TxAxisElement>(kMouseAxisWheelY) : nullptr;
    keyboardButtons_ = firstKeyboard_ ? firstKeyboard_.Get()->FindElement<TxButtonSetElement>() : nullptr;
}

void TxInputManager::DeliverControllerEvents()
{
    // Runs last in Update and without lock_, so listeners already see the refreshed shortcuts and
    // may call the registry. A controller that came and went within one frame is announced as
    // added first, then as removed.
    added_.Dispatch();
    removed_.Dispatch();
    pairing_.Dispatch();
}

// --- registry -----------------------------------------------------------------

void TxInputManager::AddController(const TxPointer<TxController>& controller)
{
    if (!controller) return;
    platform::ScopedLock hold(lock_);
    controllers_[controller->GetId()] = controller;
    added_.Post(controller);
}

void TxInputManager::RemoveController(const TxPointer<TxController>& controller)
{
    if (!controller) return;
    const int32_t id = controller->GetId();
    platform::ScopedLock hold(lock_);
    controllers_.erase(id);
    controllerUsers_.erase(id);
    // This map is keyed by user, so the controller's id has to be searched among the values; erase
    // returns the next iterator, which keeps the walk valid. The shortcuts still hold the
    // controller until the next Update.
    for (auto it = userControllers_.begin(); it != userControllers_.end();) {
        if (it->second == id) it = userControllers_.erase(it);
        else ++it;
    }
    removed_.Post(controller);
}

int32_t TxInputManager::AllocateControllerId()
{
    platform::ScopedLock hold(lock_);
    // With the counter at 0 and ids 0 and 1 live, this returns 2 and leaves the counter at 3. The
    // id is not stored in the map here, but the advanced counter keeps it from being handed out
    // again.
    int32_t id = nextControllerId_++;
    while (controllers_.count(id) != 0) id = nextControllerId_++;
    return id;
}

TxPointer<TxController> TxInputManager::GetControllerById(int32_t id)
{
    platform::ScopedLock hold(lock_);
    auto found = controllers_.find(id);
    return found != controllers_.end() ? found->second : TxPointer<TxController>();
}

TxPointer<TxController> TxInputManager::FindControllerLocked(int32_t kind)
{
    // The map is sorted by id, so the first match is the one with the lowest id.
    for (const auto& [id, controller] : controllers_)
        if (controller && (kind == kTxControllerAny || controller->GetKind() == kind)) return controller;
    return TxPointer<TxController>();
}

TxPointer<TxController> TxInputManager::FindController(int32_t kind)
{
    platform::ScopedLock hold(lock_);
    return FindControllerLocked(kind);
}

int32_t TxInputManager::ListControllers(std::vector<TxPointer<TxController>>& controllers)
{
    platform::ScopedLock hold(lock_);
    for (const auto& entry : controllers_) controllers.push_back(entry.second);
    return static_cast<int32_t>(controllers_.size());
}

int32_t TxInputManager::ListControllersOfKind(int32_t kind, std::vector<TxPointer<TxController>>& controllers)
{
    platform::ScopedLock hold(lock_);
    int32_t appended = 0;
    for (const auto& [id, controller] : controllers_) {
        // The kind must match exactly; the "any" kind that FindControllerLocked accepts is no
        // wildcard here.
        if (!controller || controller->GetKind() != kind) continue;
        controllers.push_back(controller);
        ++appended;
    }
    return appended;
}

TxPointer<TxController> TxInputManager::FindGamepadByPosition(int32_t slot)
{
    platform::ScopedLock hold(lock_);
    int32_t position = 0;
    for (const auto& [id, controller] : controllers_) {
        if (!controller || controller->GetKind() != kTxControllerGamepad) continue;
        // The position advances on gamepads alone: with gamepads at ids 3, 5 and 9, slot 1 yields
        // id 5. A negative slot matches nothing and ends in an empty handle.
        if (position++ == slot) return controller;
    }
    return TxPointer<TxController>();
}

TxPointer<TxController> TxInputManager::GetPlayerController(int32_t slot)
{
    if (slot < 0) return TxPointer<TxController>();
    if (TxPlayerManager* players = TxPlayerManager::Instance()) {
        int32_t player = slot;
        {
            // Slot 0 and the primary player trade places.
            platform::ScopedLock hold(lock_);
            // With primary player 2, slot 0 asks for player 2, slot 2 for player 0, and slot 1
            // stays player 1.
            const int32_t primary = players->GetPrimaryIndex();
            if (slot == 0) player = primary;
            else if (slot == primary) player = 0;
        }
        TxPointer<TxPlayerSlot> found = players->GetPlayer(player);
        // Lookups that find nothing answer the default slot (index -1).
        if (found && found->GetIndex() != -1 && found->GetControllerCount() > slot) {
            // The count and the list come from separate calls, so the size is checked again before
            // indexing; a list that is too short falls through to the gamepad order.
            std::vector<TxPointer<TxController>> list = found->GetControllers();
            if (static_cast<int32_t>(list.size()) > slot) return list[static_cast<size_t>(slot)];
        }
    }
    return FindGamepadByPosition(slot);
}

uint64_t TxInputManager::GetUserForController(int32_t id)
{
    platform::ScopedLock hold(lock_);
    auto found = controllerUsers_.find(id);
    return found != controllerUsers_.end() ? found->second : kNoUser;
}

uint16_t TxInputManager::LookupButtonName(const char* name)
{
    // The map lookup builds a std::string from name, which must not be done with a null pointer.
    if (name == nullptr) return kNoControl;
    platform::ScopedLock hold(lock_);
    auto found = buttonNames_.find(name);
    return found != buttonNames_.end() ? found->second : kNoControl;
}

void TxInputManager::LookupButtonName(const char* name, uint16_t* code)
{
    // An unknown or null name still writes kNoControl; only a null code pointer leaves the
    // caller's value untouched.
    if (code != nullptr) *code = LookupButtonName(name);
}

// --- state queries ---------------------------------------------------------------

int TxInputManager::IsKeyDown(int32_t code) const { return Down(keyboardButtons_, code) ? 1 : 0; }

int TxInputManager::IsMouseButtonDown(int32_t button) const { return Down(mouseButtons_, button) ? 1 : 0; }

void TxInputManager::GetMousePosition(float& x, float& y) const
{
    x = mouseX_ ? mouseX_->value : 0.0f;
    y = mouseY_ ? mouseY_->value : 0.0f;
}

// The comparison is strict, so a frame without wheel movement, value 0, is neither down nor up.
int TxInputManager::IsWheelDown() const { return mouseWheelY_ != nullptr && mouseWheelY_->value < 0.0f ? 1 : 0; }

int TxInputManager::IsWheelUp() const { return mouseWheelY_ != nullptr && mouseWheelY_->value > 0.0f ? 1 : 0; }

float TxInputManager::GetPadButton(int32_t slot, int32_t code) const
{
    if (slot < 0 || slot >= kPlayerSlotCount) return 0.0f;
    const TxButtonSetElement* buttons = slotButtons_[slot];
    // Code 0x0401 reads bit 4. The kind byte is not checked, so an axis code such as 0x0402 would
    // read that same button.
    return buttons != nullptr && buttons->current.Get(static_cast<uint32_t>(ControlIndex(code))) ? 1.0f : 0.0f;
}

float TxInputManager::GetPadAxis(int32_t slot, int32_t code) const
{
    if (slot < 0 || slot >= kPlayerSlotCount || !slotControllers_[slot]) return 0.0f;
    // Axes are looked up on each call, unlike the cached button sets: code 0x0702 finds the axis
    // element with index 7, and a pad without it reads 0.
    const TxAxisElement* axis = slotControllers_[slot].Get()->FindElement<TxAxisElement>(ControlIndex(code));
    return axis != nullptr ? axis->value : 0.0f;
}

TxPointer<TxController> TxInputManager::GetSlotController(int32_t slot) const
{
    if (slot < 0 || slot >= kPlayerSlotCount) return TxPointer<TxController>();
    return slotControllers_[slot];
}

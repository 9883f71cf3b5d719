/*
 * Turns keyboard, pad and mouse state into one number per action and keeps track of the device
 * used last. Bindings collect in one list per device, and each Update rebuilds the actions from
 * zero: keys, pad, mouse, then aliases. The last device also decides whether a lost controller
 * brings up a prompt and a pause request. One shared map lives behind an atomic pointer between
 * Create and Destroy. Pad bindings store control codes, so the codes must have been looked up
 * through SetActionCount before they are bound.
 */
#include "Software/Code/base/QWV2ActionMap.h"

#include <algorithm>

#include "engine/input/TxInputManager.h"
#include "engine/input/TxKeyboardLayout.h"
#include "engine/services/TxDialog.h"
#include "engine/services/TxDialogManager.h"
#include "engine/services/TxPlayerManager.h"

namespace {

std::atomic<QWV2ActionMap*> g_actionMap{nullptr};
// Set by the program; game thread only.
void (*g_pauseRequest)() = nullptr;

// The eighteen pad controls by name, with the mode a slot binds them in.
struct PadControl {
    const char* name;
    int32_t slotMode;
};
// The position in this table is the control's index everywhere: in controlCodes_, in
// PadControlMode and in the constructor, which asks for entry 7. Reordering the rows would change
// what existing indices mean.
constexpr PadControl kPadControls[QWV2ActionMap::kPadControlCount] = {
    {"Bumper Left", 0},
    {"Bumper Right", 0},
    {"DPad Up", 0},
    {"DPad Down", 0},
    {"DPad Left", 0},
    {"DPad Right", 0},
    {"Y", 0},
    {"A", 0},
    {"X", 0},
    {"B", 0},
    {"Stick Left", 0},
    {"Stick Right", 0},
    {"Trigger Left", 2},
    {"Trigger Right", 2},
    {"Stick Left Horizontal", 1},
    {"Stick Left Vertical", 1},
    {"Stick Right Horizontal", 1},
    {"Stick Right Vertical", 1},
};

// Compared with the low byte of a control code to tell whether to read it as a button or an axis.
constexpr int32_t kControlKindButton = 1;
constexpr int32_t kControlKindAxis = 2;
// An axis must pass this to count as use of the pad: 0.25 itself does not, 0.3 does. It keeps a
// slightly off-centre stick from taking over as the last device.
constexpr float kPadActivity = 0.25f;
constexpr int32_t kDisconnectDialogKind = 9;

float clamp_unit(float value) { return std::clamp(value, -1.0f, 1.0f); }

// The key an AZERTY keyboard has where a QWERTY one has this key.
int32_t layout_key(int32_t key)
{
    // On a French layout 65 and 81 trade places, as do 87 and 90. BindKey applies this when the
    // binding is made, so a later change of layout doesn't move keys already bound.
    if (TxKeyboardLayoutKind() != kTxKeyboardLayoutFrench) return key;
    switch (key) {
    case 65:
        return 81;
    case 81:
        return 65;
    case 87:
        return 90;
    case 90:
        return 87;
    default:
        return key;
    }
}

}  // namespace

void QWV2ActionMap::Create()
{
    // A second call keeps the existing map. The test and the store are separate steps, so calls to
    // Create must not overlap.
    if (g_actionMap.load()) return;
    g_actionMap.store(new QWV2ActionMap());
}

// The pointer is cleared before the destructor runs, so Instance already returns null during
// teardown. With no map this deletes null, which does nothing.
void QWV2ActionMap::Destroy() { delete g_actionMap.exchange(nullptr); }

bool QWV2ActionMap::Exists() { return g_actionMap.load() != nullptr; }

QWV2ActionMap* QWV2ActionMap::Instance() { return g_actionMap.load(); }

void QWV2ActionMap::SetPauseRequest(void (*request)()) { g_pauseRequest = request; }

void QWV2ActionMap::RequestPause()
{
    if (g_pauseRequest) g_pauseRequest();
}

QWV2ActionMap::QWV2ActionMap()
{
    // Filled before SetActionCount because the lookup returns early without an input manager, and
    // the codes must then read as absent.
    std::fill(std::begin(controlCodes_), std::end(controlCodes_), kNoControlCode);
    for (std::atomic<int32_t>& pad : slotPads_) pad.store(-1);
    SetActionCount(kActionCount);
    // Entry 7 is "A", whose code the SetActionCount call above has just looked up. If there was no
    // input manager, the code is kNoControlCode and ComputeActions skips this binding to action 9.
    const int32_t a = GetPadControlCode(7);
    padBindings_.push_back({9, 1.0f, 0, a, kPadButton, 0.0f});
    Subscribe(true);
}

QWV2ActionMap::~QWV2ActionMap()
{
    SetActionCount(0);
    // The input manager holds this object as a listener, so it has to be detached before the
    // memory goes.
    Subscribe(false);
    disconnectPrompt_.Release();
}

void QWV2ActionMap::Subscribe(bool on)
{
    if (on) {
        // The manager is remembered so that unsubscribing can check it is still the current one
        // before calling into it.
        listened_ = TxInputManager::Instance();
        if (!listened_) return;
        listened_->ControllerConnectedEvents().AddListener(this, &QWV2ActionMap::OnControllerAdded);
        listened_->ControllerDisconnectedEvents().AddListener(this, &QWV2ActionMap::OnControllerRemoved);
        return;
    }
    if (!listened_) return;
    // The manager may have gone first at shutdown.
    if (listened_ == TxInputManager::Instance()) {
        listened_->ControllerConnectedEvents().RemoveListener(this, &QWV2ActionMap::OnControllerAdded);
        listened_->ControllerDisconnectedEvents().RemoveListener(this, &QWV2ActionMap::OnControllerRemoved);
    }
    listened_ = nullptr;
}

// --- setting up ----------------------------------------------------------------------------

void QWV2ActionMap::SetActionCount(int32_t count)
{
    // Surviving actions keep their state, added ones start out zeroed, and a negative count is
    // treated as 0.
    actions_.resize(static_cast<size_t>(std::max(count, 0)));
    LookUpControlCodes();
}

void QWV2ActionMap::LookUpControlCodes()
{
    // Without a manager the codes found earlier stay as they are. Bindings hold copies of codes,
    // so a new lookup doesn't alter those already made.
    TxInputManager* input = TxInputManager::Instance();
    if (!input) return;
    for (int32_t i = 0; i < kPadControlCount; ++i) controlCodes_[i] = input->LookupButtonName(kPadControls[i].name);
    startCode_ = input->LookupButtonName("Start");
    backCode_ = input->LookupButtonName("Back");
}

int32_t QWV2ActionMap::GetPadControlCode(int32_t index) const
{
    return index >= 0 && index < kPadControlCount ? controlCodes_[index] : kNoControlCode;
}

int32_t QWV2ActionMap::PadControlMode(int32_t index)
{
    return index >= 0 && index < kPadControlCount ? kPadControls[index].slotMode : kPadButton;
}

void QWV2ActionMap::BindKey(int32_t action, int32_t key) { keyBindings_.push_back({action, 1.0f, layout_key(key)}); }

void QWV2ActionMap::BindPadButton(int32_t action, int32_t code)
{
    padBindings_.push_back({action, 1.0f, 0, code, kPadButton, 0.0f});
}

// Keep deadZone at 0 or above and below 1. ComputeActions divides by 1 - deadZone, and with a
// negative value an axis resting at 0 would already register.
void QWV2ActionMap::BindPadAxis(int32_t action, int32_t code, int32_t mode, float deadZone)
{
    padBindings_.push_back({action, 1.0f, 0, code, mode, deadZone});
}

void QWV2ActionMap::BindMouse(int32_t action, int32_t source) { mouseBindings_.push_back({action, 1.0f, source}); }

void QWV2ActionMap::AddAlias(int32_t action, int32_t member)
{
    // Each action has one group, whose members stay in the order added. That order matters, since
    // the last active member supplies the value.
    for (AliasGroup& group : aliasGroups_) {
        if (group.action != action) continue;
        group.members.push_back(member);
        return;
    }
    aliasGroups_.push_back({action, {member}});
}

void QWV2ActionMap::ClearBindings()
{
    // This also removes the action 9 binding made in the constructor. Alias groups are kept.
    keyBindings_.clear();
    padBindings_.clear();
    mouseBindings_.clear();
}

void QWV2ActionMap::SetGamepadSetting(int32_t value)
{
    // ComputeActions tests one copy and DetectLastDevice the other, both for exactly 1, so any
    // other value turns the pad off in both.
    gamepadSetting_ = value;
    padBindingsEnabled_ = value;
}

// --- per frame -----------------------------------------------------------------------------

void QWV2ActionMap::Update()
{
    // Call once per frame: a second call would copy current into previous, and a fresh press would
    // look like one already held.
    ComputeActions();
    DetectLastDevice();
    if (disconnectPrompt_ && disconnectPrompt_->GetState() == 1) disconnectPrompt_.Release();
}

void QWV2ActionMap::ComputeActions()
{
    for (ActionState& state : actions_) {
        // Done before the manager test, so without a manager held actions drop to 0 and read as
        // released.
        state.previous = state.current;
        state.current = 0.0f;
    }
    const TxInputManager* input = TxInputManager::Instance();
    if (!input) return;
    const size_t count = actions_.size();
    auto action_state = [&](int32_t action) -> ActionState* {
        // The cast turns a negative action into a huge number, so one comparison rejects both ends
        // of the range.
        return static_cast<size_t>(action) < count ? &actions_[static_cast<size_t>(action)] : nullptr;
    };

    for (const KeyBinding& binding : keyBindings_) {
        ActionState* state = action_state(binding.action);
        // Bindings to the same action add up within -1 to 1: two held keys of scale 1 give 1, not
        // 2.
        if (state && input->IsKeyDown(binding.key)) state->current = clamp_unit(state->current + binding.scale);
    }

    if (padBindingsEnabled_ == 1) {
        for (const PadBinding& binding : padBindings_) {
            ActionState* state = action_state(binding.action);
            if (!state || binding.code == kNoControlCode) continue;
            float v = 0.0f;
            if (binding.mode == kPadButton) v = input->GetPadButton(binding.slot, binding.code);
            else if (binding.mode >= kPadAxis && binding.mode <= kPadAxisNegative)
                v = input->GetPadAxis(binding.slot, binding.code);
            else continue;
            const float d = binding.deadZone;
            float g = 0.0f;
            // Rescales what lies beyond the dead zone so that the value starts from 0 at its edge.
            // With d = 0.2, an input of 0.6 gives 0.4 / 0.8 = 0.5, and -0.6 gives -0.5.
            if (v > d) g = (v - d) / (1.0f - d);
            else if (v < -d) g = (v + d) / (1.0f - d);
            float c = binding.scale * g;
            // The half-axis modes let one axis drive two actions, both with positive values: at
            // -0.5 the positive half gives 0 and the negative half 0.5.
            if (binding.mode == kPadAxisPositive) c = std::max(c, 0.0f);
            if (binding.mode == kPadAxisNegative) c = c < 0.0f ? -c : 0.0f;
            state->current = clamp_unit(state->current + c);
        }
    }

    for (const MouseBinding& binding : mouseBindings_) {
        ActionState* state = action_state(binding.action);
        if (!state) continue;
        if (binding.source == kMouseX || binding.source == kMouseY) {
            // Raw positions: assigned, neither summed nor clamped.
            float x = 0.0f;
            float y = 0.0f;
            input->GetMousePosition(x, y);
            state->current = binding.scale * (binding.source == kMouseX ? x : y);
        } else if (binding.source >= kMouseLeft && binding.source <= kMouseRight) {
            // Subtracting kMouseLeft makes a button index starting at 0, which relies on the mouse
            // button sources being consecutive.
            if (input->IsMouseButtonDown(binding.source - kMouseLeft))
                state->current = clamp_unit(state->current + binding.scale);
        }
    }

    for (const AliasGroup& group : aliasGroups_) {
        ActionState* state = action_state(group.action);
        // An alias only fills an action that has no input of its own. Groups run in the order
        // added, so a later group can pick up the result of an earlier one.
        if (!state || state->current != 0.0f) continue;
        float value = 0.0f;
        for (int32_t member : group.members) {
            const ActionState* other = action_state(member);
            if (other && other->current != 0.0f) value = other->current;
        }
        state->current = value;
    }
}

void QWV2ActionMap::DetectLastDevice()
{
    inputChanged_ = 0;
    const TxInputManager* input = TxInputManager::Instance();
    if (!input) return;
    int32_t key = -1;
    // The search stops at the lowest code held, so with 65 and 70 both down only 65 is noted.
    for (int32_t code = 0; code < 256 && key < 0; ++code)
        if (input->IsKeyDown(code)) key = code;
    int32_t button = -1;
    for (int32_t b = 0; b < 3 && button < 0; ++b)
        if (input->IsMouseButtonDown(b)) button = b;
    int32_t pad = -1;
    if (gamepadSetting_ == 1) {
        for (int32_t i = 0; i < kPadControlCount && pad < 0; ++i) {
            const int32_t code = controlCodes_[i];
            if (code == kNoControlCode) continue;
            const int32_t kind = code & 0xFF;
            // Only pad 0 is examined, and the first active control in table order is kept.
            if (kind == kControlKindButton && input->GetPadButton(0, code) > 0.0f) pad = i;
            if (kind == kControlKindAxis && std::abs(input->GetPadAxis(0, code)) > kPadActivity) pad = i;
        }
    }
    if (key != -1) {
        // A key counts as a change only when it differs from the last one noted, whereas a held
        // mouse button or pad control sets the flag on every update.
        if (key != lastKey_) inputChanged_ = 1;
        lastKey_ = key;
        lastDevice_ = kDeviceKeyboard;
    }
    if (button != -1) {
        lastMouseButton_ = button;
        lastDevice_ = kDeviceMouse;
        inputChanged_ = 1;
    }
    // The three blocks run in rising priority: with a key, a mouse button and the pad active
    // together, the pad ends up as the last device.
    if (pad != -1) {
        lastPadControl_ = pad;
        lastDevice_ = kDeviceGamepad;
        inputChanged_ = 1;
    }
}

// --- controller listeners ----------------------------------------------------------------------

void QWV2ActionMap::OnControllerAdded(TxPointer<TxController>*) {}

// Prompts and pauses only if the pad was the last device used and player 0 has no controller left.
// Every early return skips both the prompt and the pause.
void QWV2ActionMap::OnControllerRemoved(TxPointer<TxController>*)
{
    if (lastDevice_ != kDeviceGamepad) return;
    TxInputManager* input = TxInputManager::Instance();
    if (!input || input->GetPlayerController(0)) return;
    TxPlayerManager* players = TxPlayerManager::Instance();
    TxPointer<TxPlayerSlot> player = players ? players->GetPrimaryPlayer() : TxPointer<TxPlayerSlot>();
    if (!player) return;
    const std::vector<TxPointer<TxController>> controllers = player->GetControllers();
    // The prompt needs the id of the player's first controller, so an empty list or a null first
    // entry ends here.
    if (controllers.empty() || !controllers.front()) return;
    TxDialogManager* dialogs = TxDialogManager::Instance();
    // A dialog already showing is left in place, and no pause is requested either.
    if (!dialogs || dialogs->HasCurrentDialog()) return;
    disconnectPrompt_ =
        dialogs->ShowPromptDialog(player->GetUser(), kDisconnectDialogKind, controllers.front()->GetId(), 0, 0, 0);
    RequestPause();
}

/*
 * Turns window input into the pending state of one keyboard and one mouse. Raw records and SDL
 * events meet in the same few calls: keys and buttons are set as pending bits, and motion goes
 * through SetPointer or MovePointer. Absolute places overwrite the stored pointer position and
 * relative motion adds to it, so one kind can follow the other without a jump. Of the two locks,
 * the file-wide one guards which manager window input reaches, and pointerLock_ keeps the stored
 * position and the mouse's pending one in step.
 */
#include "engine/input/TxPCInputManager.h"

#include "engine/graphics/TxGraphicsContext.h"
#include "engine/input/TxKeyTranslation.h"
#include "engine/system/TxPCSystemManager.h"
#include "engine/system/TxProgram.h"
#include "platform/Sync.h"
#include "platform/window/Cursor.h"
#include "platform/window/RawInput.h"

#include <cmath>

namespace {

constexpr uint16_t kVirtualKeySnapshot = 0x2C;  // Print Screen
// One wheel notch is 120 units.
constexpr float kWheelNotch = 0.008333334f;

// The manager that takes window input, guarded by the lock; see WindowInput.
platform::CriticalSection& WindowInputLock()
{
    // Built on first use, so the lock is ready for whichever thread asks first.
    static platform::CriticalSection lock;
    return lock;
}

// Set by a manager that finds it null and cleared only by that same manager. A second one built
// meanwhile does not take over when the first goes.
TxPCInputManager* g_windowInput = nullptr;

// Raw mouse button flags: {press flag, release flag, button}; a press wins
// over the release of the same button in one record.
struct RawButton {
    uint16_t down;
    uint16_t up;
    int32_t button;
};

// Middle is 1 and right is 2, the numbering SetMouseButton uses too.
constexpr RawButton kRawButtons[] = {
    {platform::RI_MOUSE_LEFT_BUTTON_DOWN, platform::RI_MOUSE_LEFT_BUTTON_UP, 0},
    {platform::RI_MOUSE_RIGHT_BUTTON_DOWN, platform::RI_MOUSE_RIGHT_BUTTON_UP, 2},
    {platform::RI_MOUSE_MIDDLE_BUTTON_DOWN, platform::RI_MOUSE_MIDDLE_BUTTON_UP, 1},
    {platform::RI_MOUSE_BUTTON_4_DOWN, platform::RI_MOUSE_BUTTON_4_UP, 3},
    {platform::RI_MOUSE_BUTTON_5_DOWN, platform::RI_MOUSE_BUTTON_5_UP, 4},
};

// Null when the system manager is absent or of another kind, so each caller tests the result.
TxPCSystemManager* PCSystem() { return dynamic_cast<TxPCSystemManager*>(TxSystemManager::Instance()); }

}  // namespace

TxPCInputManager::WindowInput::WindowInput()
{
    // Entered before the read and left only in the destructor. The manager's destructor needs the
    // same lock to clear g_windowInput, so it cannot get past that step while this object lives.
    WindowInputLock().Enter();
    manager_ = g_windowInput;
}

TxPCInputManager::WindowInput::~WindowInput() { WindowInputLock().Leave(); }

TxPCInputManager::TxPCInputManager() : pointer_(new PointerPosition())
{
    // The order of these two allocations fixes the ids; swapping them would exchange mouse and
    // keyboard.
    mouse_ = TxPointer<TxStandardMouseController>(new TxStandardMouseController(AllocateControllerId()));
    keyboard_ = TxPointer<TxStandardKeyboardController>(new TxStandardKeyboardController(AllocateControllerId()));
    AddController(keyboard_);
    AddController(mouse_);
    {
        // Registered only once both controllers exist, as window input may come in as soon as the
        // lock is free.
        platform::ScopedLock hold(WindowInputLock());
        if (g_windowInput == nullptr) g_windowInput = this;
    }
    // Asked after registering, because the window thread finds the manager through g_windowInput.
    if (TxPCSystemManager* system = PCSystem()) system->FollowPointer();
}

TxPCInputManager::~TxPCInputManager()
{
    {
        // Must precede the releases below: after this block no WindowInput still holds this
        // manager and no later one can find it.
        platform::ScopedLock hold(WindowInputLock());
        if (g_windowInput == this) g_windowInput = nullptr;
    }
    {
        platform::ScopedLock hold(pointerLock_);
        pointer_.reset();
    }
    mouse_.Release();
    keyboard_.Release();
}

void TxPCInputManager::Update()
{
    // Runs first, so that the chord below reads the keys of this frame and not of the last.
    TxSDLInputManager::Update();
    // The right Alt key does not count.
    if (!keyboard_) return;
    // Tests held keys, not fresh presses, so the request repeats on each Update while both stay
    // down.
    const TxBitVector& keys = keyboard_->GetButtons().current;
    if (keys.Get(kTxKeyLeftAlt) && keys.Get(kTxKeyF4)) TxProgram::RequestQuitOfInstance();
}

// --- raw input -------------------------------------------------------------------

void TxPCInputManager::OnRawInput(platform::LPARAM rawInput)
{
    if (!pointer_) return;
    platform::RawInput raw;
    if (!platform::GetRawInputData(rawInput, raw)) return;
    OnRawInputRecord(raw);
}

void TxPCInputManager::OnRawInputRecord(const platform::RawInput& raw)
{
    if (!pointer_ || !keyboard_ || !mouse_) return;
    if (raw.type == platform::RIM_TYPEKEYBOARD) OnRawKeyboard(raw);
    else if (raw.type == platform::RIM_TYPEMOUSE) OnRawMouse(raw);
}

void TxPCInputManager::OnRawKeyboard(const platform::RawInput& raw)
{
    const platform::RawKeyboard& key = raw.keyboard;
    // The prefix flags go along because some keys share a virtual key: left and right Ctrl differ
    // only in E0.
    const int32_t code = MapVirtualKeyToEngine(key.vKey, key.makeCode, (key.flags & platform::RI_KEY_E0) != 0,
                                               (key.flags & platform::RI_KEY_E1) != 0);
    // Presses, auto-repeat included, return from this branch, so holding Print Screen down does
    // not take a screenshot per repeat.
    if ((key.flags & platform::RI_KEY_BREAK) == 0) {
        keyboard_->SetPendingKey(code, true);
        return;
    }
    keyboard_->SetPendingKey(code, false);
    // Left Alt as this thread last saw it (the frame's bits belong to the game
    // thread).
    if (key.vKey == kVirtualKeySnapshot) CopyScreenshot(keyboard_->IsPendingKeyDown(kTxKeyLeftAlt));
}

void TxPCInputManager::OnRawMouse(const platform::RawInput& raw)
{
    const platform::RawMouse& mouse = raw.mouse;
    if (mouse.lastX != 0 || mouse.lastY != 0) {
        if ((mouse.flags & platform::MOUSE_MOVE_ABSOLUTE) != 0) {
            platform::WindowPoint point{mouse.lastX, mouse.lastY};
            TxPCSystemManager* system = PCSystem();
            if (system != nullptr && platform::ScreenToClient(system->GetWindow(), point))
                SetPointer(static_cast<float>(point.x), static_cast<float>(point.y));
            else MovePointer(0.0f, 0.0f);  // the previous position, handed on again
        } else {
            // Relative motion accumulates device counts; nothing clamps them.
            MovePointer(static_cast<float>(mouse.lastX), static_cast<float>(mouse.lastY));
        }
    }
    // One record may change several buttons; a button with neither flag set keeps its state.
    for (const RawButton& button : kRawButtons) {
        if ((mouse.buttonFlags & button.down) != 0) mouse_->SetPendingButton(button.button, true);
        else if ((mouse.buttonFlags & button.up) != 0) mouse_->SetPendingButton(button.button, false);
    }
    // The wheel amount is signed: 0xFF88 reads as -120 and gives about -1 notch, where the
    // unsigned 65416 would give about 545.
    if ((mouse.buttonFlags & platform::RI_MOUSE_WHEEL) != 0)
        mouse_->AddPendingWheel(0.0f, static_cast<float>(static_cast<int16_t>(mouse.buttonData)) * kWheelNotch);
}

void TxPCInputManager::CopyScreenshot(bool clientOnly)
{
    if (TxPCSystemManager* system = PCSystem()) system->CopyScreenshotToClipboard(clientOnly);
}

// --- SDL events ------------------------------------------------------------------

void TxPCInputManager::OnSdlKeyDown(int32_t scancode, int32_t keycode)
{
    if (keyboard_) keyboard_->SetPendingKey(MapSdlScancodeToEngine(scancode, keycode), true);
}

void TxPCInputManager::OnSdlKeyUp(int32_t scancode, int32_t keycode)
{
    if (keyboard_) keyboard_->SetPendingKey(MapSdlScancodeToEngine(scancode, keycode), false);
}

// Numbers outside 0 to 2 are ignored, unlike on the raw path, which also sets 3 and 4.
void TxPCInputManager::SetMouseButton(int32_t button)
{
    if (mouse_ && button >= 0 && button <= 2) mouse_->SetPendingButton(button, true);
}

void TxPCInputManager::ClearMouseButton(int32_t button)
{
    if (mouse_ && button >= 0 && button <= 2) mouse_->SetPendingButton(button, false);
}

void TxPCInputManager::SetMousePosition(float x, float y)
{
    if (mouse_) SetPointer(x, y);
}

void TxPCInputManager::OnSdlMouseMotion(float x, float y, float dx, float dy, bool held)
{
    if (!mouse_) return;
    // With x stuck at 799 on the window's edge and dx 5 per event, the held position goes on to
    // 804 and 809.
    if (held) MovePointer(dx, dy);
    else SetMousePosition(x, y);
}

void TxPCInputManager::PlacePointer(float x, float y)
{
    if (!pointer_ || !mouse_) return;
    // Comes before the window is looked for, so the game's mouse moves even when there is no
    // graphics context.
    SetPointer(x, y);
    TxPCSystemManager* system = PCSystem();
    if (system == nullptr) return;
    // The cursor takes whole pixels while the stored position keeps its fraction: 10.6 is stored
    // as it is and shown at 11.
    if (TxPointer<TxGraphicsContext> context = system->GetGraphicsContext())
        context->PlaceCursor(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)));
}

// Callers check mouse_ beforehand; it is used here without a test.
void TxPCInputManager::SetPointer(float x, float y)
{
    // Covers both writes: a move on the other thread between them could leave the two positions
    // different.
    platform::ScopedLock hold(pointerLock_);
    if (pointer_) {
        pointer_->x = x;
        pointer_->y = y;
    }
    mouse_->SetPendingPosition(x, y);
}

void TxPCInputManager::MovePointer(float dx, float dy)
{
    platform::ScopedLock hold(pointerLock_);
    if (!pointer_) return;
    // Adding under the lock keeps a simultaneous PlacePointer from being overwritten by a sum
    // based on the older position.
    pointer_->x += dx;
    pointer_->y += dy;
    mouse_->SetPendingPosition(pointer_->x, pointer_->y);
}

void TxPCInputManager::AddMouseWheel(float x, float y)
{
    if (mouse_) mouse_->AddPendingWheel(x, y);
}

void TxPCInputManager::FollowWindowPointer()
{
    platform::WindowPoint point;
    if (!pointer_ || !mouse_ || !platform::GetCursorInWindow(point)) return;
    SetPointer(static_cast<float>(point.x), static_cast<float>(point.y));
}

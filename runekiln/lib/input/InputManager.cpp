/*
 * Once per step UpdateEvents samples the engine's keys and buttons, compares each with the held
 * state left by the step before, and turns the differences into press, hold and release lists for
 * the instance events. The wheel and the mouse position follow, so the order of calls inside that
 * method decides what event handlers see. The held arrays double as the memory for the next
 * comparison, while the pressed and released arrays last until the next step rewrites them. The
 * mouse is tracked by adding up pointer motion, which lets the same path serve both the free
 * pointer and the scaled, hidden one used for aiming. Mapping tables are loaded separately and
 * replaced as a whole by each read.
 */
#include "runekiln/lib/input/InputManager.h"

#include <algorithm>
#include <utility>

#include "engine/system/TxDisplayManager.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/input/TxController.h"
#include "engine/input/TxInputManager.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// Whether the key or button reads as down to the game: not while it is the
// press that closed a dialog.
int32_t down_for_game(bool down, bool held, bool closed, bool& ofDialog)
{
    // With `closed` set, a key that is down but was not held gets marked. Later steps have
    // `closed` false, yet the mark keeps the result 0 until the key is up. Because 0 is also what
    // the caller stores as held, letting go produces no release. A key held since before the
    // dialog has `held` true, is not marked, and simply goes on being held.
    if (down && closed && !held) ofDialog = true;
    if (ofDialog && !down) ofDialog = false;
    return down && !ofDialog ? 1 : 0;
}

bool engine_key_in_range(int32_t key) { return key >= 0 && key < InputManager::kKeyCount; }
bool button_in_range(int32_t button) { return button >= 0 && button < InputManager::kButtonCount; }

// Engine mouse buttons of the runtime buttons 0 left, 1 right, 2 middle.
constexpr int32_t kEngineButtonOf[InputManager::kButtonCount] = {0, 2, 1};

// Engine pad axes of the pad-axis family.
constexpr int32_t kLeftStickXAxis = 4;
constexpr int32_t kLeftStickYAxis = 5;
constexpr int32_t kLeftTriggerAxis = 6;
constexpr int32_t kRightStickXAxis = 7;
constexpr int32_t kRightStickYAxis = 8;
constexpr int32_t kRightTriggerAxis = 9;

// A mapping count that the bytes left can hold, or -1.
int64_t bounded_count(platform::ByteReader& in)
{
    // A negative count is taken as an empty list, and reading goes on after it. The size test
    // comes before any vector is resized, so a damaged count cannot ask for a huge allocation: a
    // count of 1000 with 40 bytes left needs 4000 and gives -1. The product is made in 64 bits and
    // cannot wrap.
    const int32_t count = in.ReadI32();
    if (in.Failed()) return -1;
    if (count <= 0) return 0;
    return in.Has(static_cast<uint64_t>(count) * 4) ? count : -1;
}

bool read_codes(platform::ByteReader& in, int64_t count, std::vector<int32_t>& codes)
{
    codes.resize(static_cast<size_t>(count));
    for (int32_t& code : codes) code = in.ReadI32();
    return !in.Failed();
}

}  // namespace

// --- the mapping file ----------------------------------------------------------------------

int32_t InputManager::ReadMappings(const TxString& path, int32_t objectCount)
{
    BinaryFileReader file;
    file.Open(path);
    const uint64_t size = file.GetSize();
    platform::ByteReader in(file);
    return ReadMappings(in, size, objectCount);
}

int32_t InputManager::ReadMappings(platform::ByteReader& in, uint64_t size, int32_t objectCount)
{
    // A negative object count becomes an empty table. Both tables are replaced here, so a pointer
    // got from Mapping before this call must not be used after it.
    const size_t objects = static_cast<size_t>(std::max(objectCount, 0));
    mappings_.assign(objects, {});
    mapped_.assign(objects, 0);
    int32_t kept = 0;
    while (in.Position() < size && in.Has(4)) {
        const int32_t object = in.ReadI32();
        if (object < 0 || object >= objectCount) continue;
        // The record is built aside and moved in only when both lists were read, so one that
        // breaks off leaves the object's entry untouched. If an object has two records the later
        // one wins, and both are counted in the result.
        ObjectMapping mapping;
        const int64_t keys = bounded_count(in);
        if (keys < 0 || !read_codes(in, keys, mapping.keys)) break;
        const int64_t buttons = bounded_count(in);
        if (buttons < 0 || !read_codes(in, buttons, mapping.buttons)) break;
        mappings_[static_cast<size_t>(object)] = std::move(mapping);
        mapped_[static_cast<size_t>(object)] = 1;
        ++kept;
    }
    return kept;
}

const InputManager::ObjectMapping* InputManager::Mapping(int32_t object) const
{
    // The separate flag tells an object whose record lists no keys or buttons (mapped, with empty
    // vectors) from one without a record (null).
    if (object < 0 || static_cast<size_t>(object) >= mappings_.size() || !mapped_[static_cast<size_t>(object)])
        return nullptr;
    return &mappings_[static_cast<size_t>(object)];
}

// --- the step ------------------------------------------------------------------------------

void InputManager::UpdateRepeatTimer(double dt)
{
    // This only counts down; UpdateKeys tests the timer and sets it again. A long step therefore
    // types one repeated character, not several, as the overshoot is dropped.
    if (repeatKey_ != -1) repeatTimer_ -= static_cast<float>(dt);
}

void InputManager::UpdateEvents()
{
    const TxInputManager* engine = TxInputManager::Instance();
    // Shift is asked of the engine directly, since keyHeld_ still holds the last step's state at
    // this point.
    const bool shift = engine && (engine->IsKeyDown(160) || engine->IsKeyDown(161));
    // The flag is taken and cleared at once, so it covers a single step, and keys and buttons both
    // get the same answer.
    const bool closed = std::exchange(dialogClosed_, false);
    UpdateKeys(shift, closed);
    UpdateButtons(closed);
    SendInstanceInputEvents();
    // The lists must be empty before the next step appends to them. The per-key and per-button
    // arrays are left alone, so queries such as KeyPressed still answer until the next step.
    heldKeys_.clear();
    pressedKeys_.clear();
    releasedKeys_.clear();
    heldButtons_.clear();
    pressedButtons_.clear();
    releasedButtons_.clear();
    SendWheelEvents();
    // The mouse moves after the events, so handlers run by this step read the position from before
    // this step's motion.
    UpdateMouse();
    // A headless runtime may run input without instances.
    if (InstanceManager* instances = InstanceManager::Instance()) instances->FlushDestroyQueue();
}

void InputManager::UpdateKeys(bool shift, bool closed)
{
    const TxInputManager* engine = TxInputManager::Instance();
    for (int32_t k = 0; k < kKeyCount; ++k) {
        const int32_t was = keyHeld_[k];
        // Without an engine every key reads as up, so keys that were held are released in that
        // step.
        const int32_t now = down_for_game(engine && engine->IsKeyDown(k), was != 0, closed, keyOfDialog_[k]);
        // The held state is stored before the event code is looked at, so a key without events
        // still keeps a correct held state.
        keyHeld_[k] = now;
        keyPressed_[k] = 0;
        keyReleased_[k] = 0;
        if (now == 0 && was == 0) continue;
        const int32_t key = toKeyCode_[k];
        const int32_t ev = toEventCode_[k];
        // A device key no runtime key reads has no events.
        if (ev < 0) continue;
        if (!now) {
            keyReleased_[k] = 1;
            if (repeatKey_ == ev) repeatKey_ = -1;
            releasedKeys_.push_back(ev);
            continue;
        }
        // The newest press takes over the repeat from any earlier key. It types once now, again
        // after 0.5 seconds, then at intervals of 0.04. The timer was just set to the delay, so
        // the test below cannot type it twice in the same step.
        if (!was) {
            lastKey_ = key;
            keyPressed_[k] = 1;
            TypeCharacter(key, shift);
            pressedKeys_.push_back(ev);
            repeatKey_ = ev;
            repeatTyped_ = key;
            repeatTimer_ = kRepeatDelay;
        }
        if (ev == repeatKey_ && repeatTimer_ <= 0.0f) {
            // The held key types its own character again; its event code may
            // stand for another key ("=" shares "+"'s, "." the keypad's).
            TypeCharacter(repeatTyped_, shift);
            repeatTimer_ = kRepeatInterval;
        }
        // A key pressed in this step is in the pressed list and in the held list as well.
        heldKeys_.push_back(ev);
    }
}

void InputManager::UpdateButtons(bool closed)
{
    const TxInputManager* engine = TxInputManager::Instance();
    for (int32_t b = 0; b < kButtonCount; ++b) {
        const int32_t was = buttonHeld_[b];
        const int32_t now = down_for_game(engine && engine->IsMouseButtonDown(kEngineButtonOf[b]), was != 0, closed,
                                          buttonOfDialog_[b]);
        buttonHeld_[b] = now;
        buttonPressed_[b] = 0;
        buttonReleased_[b] = 0;
        if (!now && was) {
            buttonReleased_[b] = 1;
            releasedButtons_.push_back(b);
        }
        if (now && !was) {
            buttonPressed_[b] = 1;
            pressedButtons_.push_back(b);
        }
        if (now) heldButtons_.push_back(b);
    }
}

void InputManager::SendWheelEvents()
{
    const TxInputManager* engine = TxInputManager::Instance();
    InstanceManager* instances = InstanceManager::Instance();
    if (!engine || !instances) return;
    // If the engine reports both directions, down wins and up is not sent.
    const bool down = engine->IsWheelDown() != 0;
    if (!down && !engine->IsWheelUp()) return;
    CoreWalk walk(instances->ByObject());
    while (GMLInstanceCore* core = walk.Next()) {
        if (!core->IsLive()) continue;
        if (down) core->SendMouseWheelDown();
        else core->SendMouseWheelUp();
        // A handler may have asked for another room; the remaining instances then get no wheel
        // event.
        if (instances->IsRoomChangePending()) {
            instances->FlushDestroyQueue();
            return;
        }
    }
}

MousePoint InputManager::PointerOnBase() const
{
    MousePoint raw = lastRaw_;
    const TxInputManager* engine = TxInputManager::Instance();
    // Returning the last position makes the motion worked out by UpdateMouse zero.
    if (!engine) return raw;
    engine->GetMousePosition(raw.x, raw.y);
    if (const RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->WindowToBase(raw.x, raw.y);
    // The y axis is flipped to run upward: on a base screen 720 high, a pointer 100 below the top
    // gives 620.
    raw.y = static_cast<float>(graphics_base_height()) - raw.y;
    return raw;
}

void InputManager::UpdateMouse()
{
    const bool aim = aimRequested_;
    // The request is used up by each step, so aiming ends as soon as one step passes without a new
    // one.
    aimRequested_ = false;
    if (aim && !aiming_) HoldPointer();
    if (!aim && aiming_) {
        LetPointerGo();
        UpdateMouseGlobals();
        // The pointer has just been placed by LetPointerGo, so reading it now could bring in a
        // stale position as false motion.
        return;
    }
    const MousePoint raw = PointerOnBase();
    const float factor = aiming_ ? sensitivity_ : 1.0f;
    // Only the difference is scaled: motion from 100 to 110 at a factor of 0.25 adds 2.5. lastRaw_
    // keeps the unclamped pointer while mousePos_ is clamped, so turning back at a screen edge
    // takes effect at once.
    mousePos_.x += (raw.x - lastRaw_.x) * factor;
    mousePos_.y += (raw.y - lastRaw_.y) * factor;
    lastRaw_ = raw;
    UpdateMouseGlobals();
    // Taken after the clamp in UpdateMouseGlobals, so the pointer is later put back at a point on
    // the screen.
    if (aiming_) aimedAt_ = mousePos_;
}

void InputManager::HoldPointer()
{
    // Set before ApplyCursorMode, which reads it to choose the mode.
    aiming_ = true;
    aimedAt_ = mousePos_;
    ApplyCursorMode();
}

void InputManager::LetPointerGo()
{
    aiming_ = false;
    // The pointer shows where the aim was, and the mouse is there with it
    // (whatever held it elsewhere in the last frame); the engine's mouse is
    // there from its next update, and its motion is taken from there.
    mousePos_ = aimedAt_;
    lastRaw_ = aimedAt_;
    TxInputManager* engine = TxInputManager::Instance();
    float x = aimedAt_.x;
    // Back to y measured from the top, undoing the flip of PointerOnBase before the mapping to the
    // window.
    float y = static_cast<float>(graphics_base_height()) - aimedAt_.y;
    if (const RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->BaseToWindow(x, y);
    // Put there while it is still held (no motion of the mouse, and where a
    // window system that brings a held cursor back shows it), and again once
    // it is free (where one that does not leaves it elsewhere).
    if (engine) engine->PlacePointer(x, y);
    ApplyCursorMode();
    if (engine) engine->PlacePointer(x, y);
}

void InputManager::ApplyCursorMode() const
{
    TxDisplayManager* displays = TxDisplayManager::Instance();
    TxPointer<TxGraphicsContext> context = displays ? displays->GetContext(0) : TxPointer<TxGraphicsContext>();
    if (context) context->SetCursorMode(!aiming_, aiming_);
}

void InputManager::FollowPointer()
{
    if (!TxInputManager::Instance() || aiming_) return;
    // Setting both positions to the same point removes any offset that had built up between mouse
    // and pointer.
    lastRaw_ = PointerOnBase();
    mousePos_ = lastRaw_;
    UpdateMouseGlobals();
}

void InputManager::UpdateMouseGlobals()
{
    const float width = static_cast<float>(graphics_base_width());
    const float height = static_cast<float>(graphics_base_height());
    mousePos_.x = std::clamp(mousePos_.x, 0.0f, width);
    mousePos_.y = std::clamp(mousePos_.y, 0.0f, height);
    // The room point view 0 draws under the pointer: through the port as it
    // is fitted to the screen and the view's angle, not only its rectangle.
    const ScreenPoint room = screen_to_room({mousePos_.x, height - mousePos_.y}, 0);
    // With a base size of zero the old room coordinate is kept.
    if (width > 0.0f) mouseX_ = truncate_to_int32(room.x);
    if (height > 0.0f) mouseY_ = truncate_to_int32(room.y);
}

// --- queries -------------------------------------------------------------------------------

double InputManager::ScreenMouseY() const { return static_cast<double>(graphics_base_height()) - mousePos_.y; }

int32_t InputManager::KeyCheck(int32_t key) const
{
    // Shift, Ctrl and Alt stand for both of their keys.
    if (key >= 16 && key <= 18) {
        // Key 17 gives 162 and 163, key 18 gives 164 and 165. Only a state of exactly 1 counts
        // here, whereas KeyCheckDirect returns whatever value is stored.
        const int32_t left = 160 + (key - 16) * 2;
        return (keyHeld_[left] == 1 || keyHeld_[left + 1] == 1) ? 1 : 0;
    }
    return KeyCheckDirect(key);
}

int32_t InputManager::KeyCheckDirect(int32_t key) const
{
    const int32_t engine = RuntimeKeyAt(key).engineCode;
    return engine > 0 && engine_key_in_range(engine) ? keyHeld_[engine] : 0;
}

int32_t InputManager::ButtonCheck(int32_t button) const { return button_in_range(button) ? buttonHeld_[button] : 0; }

int32_t InputManager::KeyPressed(int32_t engineKey) const
{
    // This takes an engine key code, unlike KeyCheck, which takes a runtime key.
    return engine_key_in_range(engineKey) ? keyPressed_[engineKey] : 0;
}

int32_t InputManager::KeyReleased(int32_t engineKey) const
{
    return engine_key_in_range(engineKey) ? keyReleased_[engineKey] : 0;
}

int32_t InputManager::ButtonPressed(int32_t button) const
{
    return button_in_range(button) ? buttonPressed_[button] : 0;
}

int32_t InputManager::ButtonReleased(int32_t button) const
{
    return button_in_range(button) ? buttonReleased_[button] : 0;
}

void InputManager::SetKeyHeld(int32_t engineKey, int32_t state)
{
    // The next UpdateKeys takes this value as the previous state: setting 1 on a key that is up on
    // the device yields a release then, and setting 0 on one that is down normally yields a new
    // press.
    if (engine_key_in_range(engineKey)) keyHeld_[engineKey] = state;
}

void InputManager::SetMouseButtonState(int32_t button, int32_t state)
{
    if (button_in_range(button)) buttonHeld_[button] = state;
}

void InputManager::SetSensitivity(float s)
{
    // Two straight lines that meet at 0.5 with the value 1: 0.25 gives 0.625 and 0.75 gives 3. The
    // input is not clamped, so values outside 0 to 1 run on along the same lines.
    sensitivity_ = s < 0.5f ? s * 2.0f * 0.75f + 0.25f : (s - 0.5f) * 2.0f * 4.0f + 1.0f;
}

// --- pads ----------------------------------------------------------------------------------

void InputManager::SetRumble(int32_t pad, float strength)
{
    TxInputManager* engine = TxInputManager::Instance();
    TxPointer<TxController> controller = engine ? engine->GetSlotController(pad) : TxPointer<TxController>();
    if (!controller) return;
    // The strength is kept in the controller's own element, where Rumble reads it back; no copy is
    // held here.
    if (TxRumbleElement* motor = controller->FindElement<TxRumbleElement>(0)) motor->strength = strength;
}

float InputManager::Rumble(int32_t pad) const
{
    const TxInputManager* engine = TxInputManager::Instance();
    TxPointer<TxController> controller = engine ? engine->GetSlotController(pad) : TxPointer<TxController>();
    const TxRumbleElement* motor = controller ? controller->FindElement<TxRumbleElement>(0) : nullptr;
    return motor ? motor->strength : 0.0f;
}

float InputManager::PadAxis(int32_t pad, int32_t axis) const
{
    const TxInputManager* engine = TxInputManager::Instance();
    TxPointer<TxController> controller = engine ? engine->GetSlotController(pad) : TxPointer<TxController>();
    const TxAxisElement* element = controller ? controller->FindElement<TxAxisElement>(axis) : nullptr;
    return element ? element->value : 0.0f;
}

float InputManager::LeftStickX(int32_t pad) const { return PadAxis(pad, kLeftStickXAxis); }
// The sign is turned so that up is positive, as for the mouse.
float InputManager::LeftStickY(int32_t pad) const { return -PadAxis(pad, kLeftStickYAxis); }
float InputManager::LeftTrigger(int32_t pad) const { return PadAxis(pad, kLeftTriggerAxis); }
float InputManager::RightStickX(int32_t) const { return PadAxis(0, kRightStickXAxis); }
float InputManager::RightStickY(int32_t) const { return -PadAxis(0, kRightStickYAxis); }
float InputManager::RightTrigger(int32_t pad) const { return PadAxis(pad, kRightTriggerAxis); }

}  // namespace gml

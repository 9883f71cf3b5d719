// The action map's factory bindings, its nine rebindable slots and the
// controls file that keeps them.
#include <algorithm>

#include "Software/Code/base/ControlsDamageText.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/base/SettingsNotice.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxKeptFile.h"
#include "engine/input/TxKeyTranslation.h"
#include "engine/input/TxKeyboardLayout.h"
#include "engine/input/TxStandardKeyboardController.h"
#include "platform/ByteCursor.h"
#include "platform/KeptFile.h"

namespace {

// Pad controls of the defaults: the control list's indexes, and the two
// controls only the defaults use.
namespace default_pads {
constexpr int32_t kNone = -1;
constexpr int32_t kStart = -2;
constexpr int32_t kBack = -3;
constexpr int32_t kBumperLeft = 0;
constexpr int32_t kBumperRight = 1;
constexpr int32_t kDPadUp = 2;
constexpr int32_t kDPadDown = 3;
constexpr int32_t kDPadLeft = 4;
constexpr int32_t kDPadRight = 5;
constexpr int32_t kY = 6;
constexpr int32_t kA = 7;
constexpr int32_t kX = 8;
constexpr int32_t kB = 9;
constexpr int32_t kStickRight = 11;
constexpr int32_t kTriggerLeft = 12;
constexpr int32_t kTriggerRight = 13;
constexpr int32_t kLeftHorizontal = 14;
constexpr int32_t kLeftVertical = 15;
constexpr int32_t kRightHorizontal = 16;
constexpr int32_t kRightVertical = 17;
}  // namespace default_pads

struct DefaultAxis {
    int32_t control = default_pads::kNone;
    int32_t mode = 0;
    float deadZone = 0.0f;
};

// One action's factory bindings, in the order they are installed.
struct DefaultAction {
    int32_t action;
    int32_t keys[2];
    int32_t mouseSource;
    int32_t padButton;
    DefaultAxis axis;
};

using ActionMapT = QWV2ActionMap;
constexpr int32_t kNoBinding = -1;

constexpr DefaultAction kDefaultActions[] = {
    {16,
     {kTxKeyUp, kTxKeyW},
     kNoBinding,
     default_pads::kDPadUp,
     {default_pads::kLeftVertical, ActionMapT::kPadAxisNegative, 0.3f}},
    {17,
     {kTxKeyDown, kTxKeyS},
     kNoBinding,
     default_pads::kDPadDown,
     {default_pads::kLeftVertical, ActionMapT::kPadAxisPositive, 0.3f}},
    {18,
     {kTxKeyLeft, kTxKeyA},
     kNoBinding,
     default_pads::kDPadLeft,
     {default_pads::kLeftHorizontal, ActionMapT::kPadAxisNegative, 0.3f}},
    {19,
     {kTxKeyRight, kTxKeyD},
     kNoBinding,
     default_pads::kDPadRight,
     {default_pads::kLeftHorizontal, ActionMapT::kPadAxisPositive, 0.3f}},
    {20, {kTxKeyEnter, kNoBinding}, ActionMapT::kMouseLeft, default_pads::kA, {}},
    {21, {kTxKeyEscape, kNoBinding}, kNoBinding, default_pads::kB, {}},
    {9, {kTxKeySpace, kNoBinding}, kNoBinding, default_pads::kA, {}},
    {6, {kNoBinding, kNoBinding}, ActionMapT::kMouseLeft, default_pads::kBumperRight, {}},
    {8, {kNoBinding, kNoBinding}, ActionMapT::kMouseRight, default_pads::kBumperLeft, {}},
    {5,
     {kNoBinding, kNoBinding},
     ActionMapT::kMouseMiddle,
     default_pads::kStickRight,
     {default_pads::kTriggerRight, ActionMapT::kPadAxis, 0.25f}},
    {0,
     {kTxKeyW, kTxKeyUp},
     kNoBinding,
     default_pads::kDPadUp,
     {default_pads::kLeftVertical, ActionMapT::kPadAxisNegative, 0.3f}},
    {2,
     {kTxKeyA, kTxKeyLeft},
     kNoBinding,
     default_pads::kDPadLeft,
     {default_pads::kLeftHorizontal, ActionMapT::kPadAxisNegative, 0.3f}},
    {3,
     {kTxKeyD, kTxKeyRight},
     kNoBinding,
     default_pads::kDPadRight,
     {default_pads::kLeftHorizontal, ActionMapT::kPadAxisPositive, 0.3f}},
    {1,
     {kTxKeyS, kTxKeyDown},
     kNoBinding,
     default_pads::kDPadDown,
     {default_pads::kLeftVertical, ActionMapT::kPadAxisPositive, 0.3f}},
    {14, {kTxKeyR, kNoBinding}, kNoBinding, default_pads::kA, {}},
    {15, {kTxKeyQ, kNoBinding}, kNoBinding, default_pads::kNone, {}},
    {13, {kTxKeyEscape, kNoBinding}, kNoBinding, default_pads::kStart, {}},
    {22, {kTxKeyT, kNoBinding}, kNoBinding, default_pads::kBack, {}},
    {23, {kTxKeyH, kNoBinding}, kNoBinding, default_pads::kNone, {}},
    {31, {kTxKeyU, kNoBinding}, kNoBinding, default_pads::kNone, {}},
    {10, {kNoBinding, kNoBinding}, kNoBinding, default_pads::kA, {}},
    {11, {kNoBinding, kNoBinding}, kNoBinding, default_pads::kB, {}},
    {12, {kNoBinding, kNoBinding}, kNoBinding, default_pads::kA, {}},
    {4,
     {kTxKeyLeftShift, kNoBinding},
     kNoBinding,
     default_pads::kNone,
     {default_pads::kTriggerLeft, ActionMapT::kPadAxis, 0.25f}},
    {24, {kNoBinding, kNoBinding}, ActionMapT::kMouseRight, default_pads::kB, {}},
    {25,
     {kNoBinding, kNoBinding},
     kNoBinding,
     default_pads::kNone,
     {default_pads::kRightHorizontal, ActionMapT::kPadAxis, 0.0f}},
    {26,
     {kNoBinding, kNoBinding},
     kNoBinding,
     default_pads::kNone,
     {default_pads::kRightVertical, ActionMapT::kPadAxis, 0.0f}},
    {27, {kTxKeySpace, kNoBinding}, kNoBinding, default_pads::kX, {}},
    {28, {kNoBinding, kNoBinding}, ActionMapT::kMouseRight, default_pads::kY, {}},
    {29, {kTxKeyLeftCtrl, kNoBinding}, kNoBinding, default_pads::kBumperLeft, {}},
    {30, {kTxKeyLeftAlt, kNoBinding}, kNoBinding, default_pads::kBumperRight, {}},
};

struct DefaultAlias {
    int32_t action;
    int32_t member;
};
constexpr DefaultAlias kDefaultAliases[] = {{10, 6}, {11, 8}, {12, 6}, {12, 8}};

struct DefaultSlot {
    int32_t key;
    int32_t frenchKey;
    int32_t mouse;
    int32_t pad;
    int32_t action;
};
constexpr DefaultSlot kDefaultSlots[QWV2ActionMap::kSlotCount] = {
    {kTxKeyW, kTxKeyZ, kNoBinding, kNoBinding, 0},
    {kTxKeyA, kTxKeyQ, kNoBinding, kNoBinding, 2},
    {kTxKeyS, kTxKeyS, kNoBinding, kNoBinding, 1},
    {kTxKeyD, kTxKeyD, kNoBinding, kNoBinding, 3},
    {kNoBinding, kNoBinding, 0, default_pads::kBumperRight, 6},
    {kNoBinding, kNoBinding, 2, default_pads::kBumperLeft, 8},
    {kTxKeySpace, kTxKeySpace, kNoBinding, default_pads::kA, 9},
    {kTxKeyLeftShift, kTxKeyLeftShift, kNoBinding, default_pads::kTriggerLeft, 4},
    {kNoBinding, kNoBinding, 1, default_pads::kTriggerRight, 5},
};

constexpr int32_t kSlotMouseButtons = 3;
// Bytes read from the controls file at most: far more than nine slots of
// three devices need; a longer file is damaged, and its tail cannot reach a
// slot anyway.
constexpr uint64_t kMaxControlsBytes = 4096;

TxString controls_path()
{
    TxString path("config:controls.dat");
    path.NormalizeSlashes();
    return path;
}

}  // namespace

void QWV2ActionMap::InstallDefaultBindings()
{
    for (const DefaultAction& entry : kDefaultActions) {
        for (int32_t key : entry.keys)
            if (key != kNoBinding) BindKey(entry.action, key);
        if (entry.mouseSource != kNoBinding) BindMouse(entry.action, entry.mouseSource);
        if (entry.padButton != default_pads::kNone) {
            int32_t code = GetPadControlCode(entry.padButton);
            if (entry.padButton == default_pads::kStart) code = startCode_;
            if (entry.padButton == default_pads::kBack) code = backCode_;
            BindPadButton(entry.action, code);
        }
        if (entry.axis.control != default_pads::kNone)
            BindPadAxis(entry.action, GetPadControlCode(entry.axis.control), entry.axis.mode, entry.axis.deadZone);
    }
    for (const DefaultAlias& alias : kDefaultAliases) {
        bool present = false;
        for (const AliasGroup& group : aliasGroups_)
            if (group.action == alias.action &&
                std::find(group.members.begin(), group.members.end(), alias.member) != group.members.end())
                present = true;
        // A second reset keeps the groups it made before.
        if (!present) AddAlias(alias.action, alias.member);
    }
}

void QWV2ActionMap::ResetToDefaults()
{
    slotCount_.store(0);
    ClearBindings();
    InstallDefaultBindings();
    const bool french = TxKeyboardLayoutKind() == kTxKeyboardLayoutFrench;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const DefaultSlot& slot = kDefaultSlots[i];
        slotKeys_[i] = french ? slot.frenchKey : slot.key;
        slotMouse_[i] = slot.mouse;
        slotPads_[i].store(slot.pad);
        slotActions_[i].assign(1, slot.action);
    }
    slotCount_.store(kSlotCount);
}

// --- binding edits -----------------------------------------------------------------------------

void QWV2ActionMap::ReplaceKeyBinding(int32_t action, int32_t key)
{
    bool found = false;
    for (KeyBinding& binding : keyBindings_) {
        if (binding.action != action) continue;
        binding.key = key;
        binding.scale = 1.0f;
        found = true;
    }
    if (!found) BindKey(action, key);
}

void QWV2ActionMap::ReplaceMouseBinding(int32_t action, int32_t source)
{
    bool found = false;
    for (MouseBinding& binding : mouseBindings_) {
        if (binding.action != action) continue;
        binding.source = source;
        binding.scale = 1.0f;
        found = true;
    }
    if (!found) BindMouse(action, source);
}

void QWV2ActionMap::ReplacePadBinding(int32_t action, int32_t code, int32_t mode)
{
    bool found = false;
    for (PadBinding& binding : padBindings_) {
        if (binding.action != action) continue;
        binding = {action, 1.0f, 0, code, mode, 0.0f};
        found = true;
    }
    if (!found) padBindings_.push_back({action, 1.0f, 0, code, mode, 0.0f});
}

void QWV2ActionMap::RemoveKeyBinding(int32_t action, int32_t key)
{
    auto it = std::find_if(keyBindings_.begin(), keyBindings_.end(),
                           [&](const KeyBinding& b) { return b.action == action && b.key == key; });
    if (it != keyBindings_.end()) keyBindings_.erase(it);
}

void QWV2ActionMap::RemoveMouseBinding(int32_t action, int32_t source)
{
    auto it = std::find_if(mouseBindings_.begin(), mouseBindings_.end(),
                           [&](const MouseBinding& b) { return b.action == action && b.source == source; });
    if (it != mouseBindings_.end()) mouseBindings_.erase(it);
}

void QWV2ActionMap::RemovePadBinding(int32_t action, int32_t code)
{
    std::erase_if(padBindings_, [&](const PadBinding& b) { return b.action == action && b.code == code; });
}

// --- slots -------------------------------------------------------------------------------------

int32_t QWV2ActionMap::GetSlotKey(int32_t slot) const
{
    return slot >= 0 && slot < slotCount_.load() ? slotKeys_[slot] : -1;
}

int32_t QWV2ActionMap::GetSlotMouse(int32_t slot) const
{
    return slot >= 0 && slot < slotCount_.load() ? slotMouse_[slot] : -1;
}

int32_t QWV2ActionMap::GetSlotPad(int32_t slot) const
{
    return slot >= 0 && slot < slotCount_.load(std::memory_order_acquire)
               ? slotPads_[slot].load(std::memory_order_relaxed)
               : -1;
}

const std::vector<int32_t>& QWV2ActionMap::GetSlotActions(int32_t slot) const
{
    static const std::vector<int32_t> kNone;
    return slot >= 0 && slot < slotCount_.load() ? slotActions_[slot] : kNone;
}

void QWV2ActionMap::SetSlotKey(int32_t slot, int32_t key)
{
    if (slot < 0 || slot >= slotCount_.load() || slotKeys_[slot] == key) return;
    // No key has a code outside the keyboard's; a saved one would make the
    // whole file unreadable.
    if (key < -1 || key >= static_cast<int32_t>(TxStandardKeyboardController::kKeyCount)) return;
    for (int32_t i = 0; i < slotCount_.load(); ++i)
        if (i != slot && slotKeys_[i] == key) return;
    slotKeys_[slot] = key;
    for (int32_t action : slotActions_[slot]) ReplaceKeyBinding(action, key);
    const int32_t mouse = slotMouse_[slot];
    if (mouse != -1) {
        for (int32_t action : slotActions_[slot]) RemoveMouseBinding(action, mouse + kMouseLeft);
        // The slot no longer answers to the button: the prompt must not name
        // it, and the saved file must not bring it back.
        slotMouse_[slot] = -1;
    }
}

void QWV2ActionMap::SetSlotMouse(int32_t slot, int32_t button)
{
    if (slot < 0 || slot >= slotCount_.load() || button < 0 || button >= kSlotMouseButtons) return;
    if (slotMouse_[slot] == button) return;
    const int32_t previous = slotMouse_[slot];
    for (int32_t i = 0; i < slotCount_.load(); ++i) {
        if (i == slot || slotMouse_[i] != button) continue;
        slotMouse_[i] = previous;
        for (int32_t action : slotActions_[i]) {
            if (previous != -1) ReplaceMouseBinding(action, previous + kMouseLeft);
            else RemoveMouseBinding(action, button + kMouseLeft);
        }
        break;
    }
    slotMouse_[slot] = button;
    for (int32_t action : slotActions_[slot]) ReplaceMouseBinding(action, button + kMouseLeft);
    const int32_t key = slotKeys_[slot];
    if (key != -1) {
        for (int32_t action : slotActions_[slot]) RemoveKeyBinding(action, key);
        slotKeys_[slot] = -1;
    }
}

void QWV2ActionMap::SetSlotPad(int32_t slot, int32_t control)
{
    if (slot < 0 || slot >= slotCount_.load() || control < 0 || control >= kPadControlCount) return;
    const int32_t previous = slotPads_[slot].load();
    if (previous == control) return;
    for (int32_t i = 0; i < slotCount_.load(); ++i) {
        if (i == slot || slotPads_[i].load() != control) continue;
        slotPads_[i].store(previous);
        for (int32_t action : slotActions_[i]) {
            if (previous != -1) ReplacePadBinding(action, GetPadControlCode(previous), PadControlMode(previous));
            else RemovePadBinding(action, GetPadControlCode(control));
        }
        break;
    }
    slotPads_[slot].store(control);
    for (int32_t action : slotActions_[slot])
        ReplacePadBinding(action, GetPadControlCode(control), PadControlMode(control));
}

// --- the controls file ---------------------------------------------------------------------------

namespace {

constexpr int32_t kFileSlots = QWV2ActionMap::kSlotCount;

// One list of the file as read: the entries there for the first `read`
// slots, and whether the list was whole (one entry per slot, all there).
struct ReadSlotList {
    int32_t values[kFileSlots] = {};
    int32_t read = 0;
    bool whole = false;
};

// Reads the keys, the mouse buttons and the pad controls, each up to the
// end of the bytes; answers whether the bytes were exactly the three whole
// lists SaveBindings writes.
bool read_slot_lists(const uint8_t* data, size_t size, ReadSlotList (&lists)[3])
{
    platform::ByteReader in(data, size);
    bool exact = true;
    for (ReadSlotList& list : lists) {
        if (!in.Has(4)) return false;
        const uint32_t count = in.ReadU32();
        const uint64_t present = in.Remaining() / 4;
        const uint64_t there = std::min<uint64_t>(count, present);
        list.read = static_cast<int32_t>(std::min<uint64_t>(there, kFileSlots));
        for (int32_t i = 0; i < list.read; ++i) list.values[i] = in.ReadI32();
        // Entries for slots the table does not have reach none.
        in.Skip(4 * (there - static_cast<uint64_t>(list.read)));
        list.whole = count == static_cast<uint32_t>(kFileSlots) && present >= count;
        exact = exact && list.whole;
        // A count running past the end: the file is cut short, nothing after
        // it was written.
        if (count > present) return false;
    }
    return exact && in.Remaining() == 0;
}

// One device's slots as the file leaves them, from the slots held now
// (`held`, no entry in two slots): a slot read whose entry is in range
// (-1 up to below `limit`) and given to no other slot read takes it; the
// others keep theirs, except one a slot read took, which goes on to the
// entry that slot had (and on, while a slot read took that one too).
// Answers how many entries read were not taken.
int32_t settle_slot_list(const ReadSlotList& list, int32_t limit, const int32_t* held, int32_t* out, bool* fromFile)
{
    int32_t refused = 0;
    for (int32_t i = 0; i < kFileSlots; ++i) {
        const int32_t value = list.values[i];
        bool taken = i < list.read && value >= -1 && value < limit;
        for (int32_t j = 0; taken && value != -1 && j < list.read; ++j)
            if (j != i && list.values[j] == value) taken = false;
        if (i < list.read && !taken) ++refused;
        fromFile[i] = taken;
        out[i] = taken ? value : held[i];
    }
    for (int32_t i = 0; i < kFileSlots; ++i) {
        if (fromFile[i]) continue;
        // Each step lands on the entry of another slot, all of them
        // different: the chain ends within the table.
        for (int32_t step = 0; step < kFileSlots && out[i] != -1; ++step) {
            int32_t taker = -1;
            for (int32_t j = 0; j < kFileSlots && taker < 0; ++j)
                if (fromFile[j] && out[j] == out[i]) taker = j;
            if (taker < 0) break;
            out[i] = held[taker];
        }
    }
    return refused;
}

int32_t count_from_file(const bool* fromFile)
{
    return static_cast<int32_t>(std::count(fromFile, fromFile + kFileSlots, true));
}

}  // namespace

bool QWV2ActionMap::ApplyBindings(const uint8_t* data, size_t size, BindingsKept* kept)
{
    // The lists read are restored as one set: replaying them slot by slot
    // would refuse a key still held by a slot not yet read (a swap comes back
    // as the factory keys) and skip the "none" entries (an emptied slot gets
    // its factory button back).
    ReadSlotList lists[3];
    const bool exact = read_slot_lists(data, size, lists);
    const int32_t count = slotCount_.load();
    if (count != kFileSlots) return false;
    int32_t heldPads[kFileSlots];
    for (int32_t i = 0; i < kFileSlots; ++i) heldPads[i] = slotPads_[i].load();

    int32_t keys[kFileSlots], mouse[kFileSlots], pads[kFileSlots];
    bool keyFromFile[kFileSlots], mouseFromFile[kFileSlots], padFromFile[kFileSlots];
    int32_t refused = settle_slot_list(lists[0], static_cast<int32_t>(TxStandardKeyboardController::kKeyCount),
                                       slotKeys_, keys, keyFromFile);
    refused += settle_slot_list(lists[1], kSlotMouseButtons, slotMouse_, mouse, mouseFromFile);
    refused += settle_slot_list(lists[2], kPadControlCount, heldPads, pads, padFromFile);
    // A slot answers to a key or a mouse button, never both: what the file
    // gave wins, and the button when it gave both (as binding the button
    // after the key does).
    for (int32_t i = 0; i < kFileSlots; ++i) {
        if (keys[i] == -1 || mouse[i] == -1) continue;
        if (mouseFromFile[i]) {
            if (keyFromFile[i]) ++refused;
            keys[i] = -1;
            keyFromFile[i] = false;
        } else {
            mouse[i] = -1;
        }
    }
    RestoreSlots(keys, mouse, pads);
    if (kept != nullptr)
        *kept = {count_from_file(keyFromFile), count_from_file(mouseFromFile), count_from_file(padFromFile)};
    return exact && refused == 0;
}

void QWV2ActionMap::RestoreSlots(const int32_t* keys, const int32_t* mouse, const int32_t* pads)
{
    const int32_t count = slotCount_.load();
    for (int32_t i = 0; i < count; ++i) {
        // Each entry that differs rebinds the slot's actions as the setter
        // that made it did; the others keep their bindings.
        const int32_t oldKey = slotKeys_[i];
        if (keys[i] != oldKey) {
            for (int32_t action : slotActions_[i]) {
                if (keys[i] != -1) ReplaceKeyBinding(action, keys[i]);
                else RemoveKeyBinding(action, oldKey);
            }
            slotKeys_[i] = keys[i];
        }
        const int32_t oldMouse = slotMouse_[i];
        if (mouse[i] != oldMouse) {
            for (int32_t action : slotActions_[i]) {
                if (mouse[i] != -1) ReplaceMouseBinding(action, mouse[i] + kMouseLeft);
                else RemoveMouseBinding(action, oldMouse + kMouseLeft);
            }
            slotMouse_[i] = mouse[i];
        }
        const int32_t oldPad = slotPads_[i].load();
        if (pads[i] != oldPad) {
            for (int32_t action : slotActions_[i]) {
                if (pads[i] != -1) ReplacePadBinding(action, GetPadControlCode(pads[i]), PadControlMode(pads[i]));
                else RemovePadBinding(action, GetPadControlCode(oldPad));
            }
            slotPads_[i].store(pads[i]);
        }
    }
}

std::vector<uint8_t> QWV2ActionMap::BindingsBytes() const
{
    std::vector<uint8_t> bytes;
    platform::ByteWriter out(bytes);
    const int32_t count = slotCount_.load();
    out.WriteU32(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) out.WriteI32(slotKeys_[i]);
    out.WriteU32(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) out.WriteI32(slotMouse_[i]);
    out.WriteU32(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) out.WriteI32(slotPads_[i].load());
    return bytes;
}

void QWV2ActionMap::LoadBindings()
{
    const TxString path = controls_path();
    std::vector<uint8_t> bytes;
    // One byte past the limit tells a longer file from one at the limit.
    const platform::KeptRead read = TxReadKeptFile(path, kMaxControlsBytes + 1, bytes);
    if (read == platform::KeptRead::kMissing) return;
    BindingsKept kept;
    if (read == platform::KeptRead::kRead) {
        const bool sound = ApplyBindings(bytes.data(), std::min<size_t>(bytes.size(), kMaxControlsBytes), &kept);
        if (sound && bytes.size() <= kMaxControlsBytes) {
            TxRemoveStaleTemporary(path);
            return;
        }
    }
    // Damaged: what it held in range is kept, the rest is the defaults; its
    // bytes are set aside and the file is written again in its own form. The
    // player, who would find keys changed without a word, is told which
    // lists were kept, on standard error and in the window.
    std::string keptAs;
    const std::string outcome = controls_damage_outcome(kept);
    if (settings_file_damaged("config:controls.dat", &keptAs, outcome.c_str())) SaveBindings();
    const bool partlyKept = kept.keys > 0 || kept.mouse > 0 || kept.pads > 0;
    platform::TellPlayerOfDamage({"controls.dat", keptAs, partlyKept, controls_damage_notice(kept)});
}

void QWV2ActionMap::SaveBindings() const
{
    const std::vector<uint8_t> bytes = BindingsBytes();
    TxReplaceKeptFile(controls_path(), bytes.data(), bytes.size());
}

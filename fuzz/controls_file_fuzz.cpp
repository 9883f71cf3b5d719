// The controls file ("config:controls.dat") applied over the factory
// bindings. Whatever its bytes, every rebindable slot ends with a key no
// other slot holds, a mouse button 0-2 no other slot holds or none, a pad
// control 0-17 no other slot holds or none, never both a key and a mouse
// button, and each of the slot's actions is bound to what the slot holds.
//
// The same bytes are also read as the player's edits from the factory
// slots, three bytes each (which setter, the slot 0-9, the value from -1
// up, keys up to 510), with the same checks after them. After either, the slots are saved
// and loaded as at the next start (the factory bindings, then the file):
// that gives back exactly the same slots.
#include "FuzzSupport.h"
#include "Software/Code/base/QWV2ActionMap.h"

#include <cstdint>
#include <vector>

namespace {

template <class Binding, class Match>
bool has_binding(const std::vector<Binding>& bindings, int32_t action, Match match)
{
    for (const Binding& binding : bindings)
        if (binding.action == action && match(binding)) return true;
    return false;
}

// The slot invariants above.
void check_slots(const QWV2ActionMap& map)
{
    constexpr int32_t kSlots = QWV2ActionMap::kSlotCount;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const int32_t key = map.GetSlotKey(slot);
        const int32_t mouse = map.GetSlotMouse(slot);
        const int32_t pad = map.GetSlotPad(slot);
        FUZZ_CHECK(key >= -1);
        FUZZ_CHECK(mouse >= -1 && mouse <= 2);
        FUZZ_CHECK(pad >= -1 && pad < QWV2ActionMap::kPadControlCount);
        FUZZ_CHECK(key == -1 || mouse == -1);
        for (int32_t other = slot + 1; other < kSlots; ++other) {
            if (key != -1) FUZZ_CHECK(map.GetSlotKey(other) != key);
            if (mouse != -1) FUZZ_CHECK(map.GetSlotMouse(other) != mouse);
            if (pad != -1) FUZZ_CHECK(map.GetSlotPad(other) != pad);
        }
        for (int32_t action : map.GetSlotActions(slot)) {
            if (key != -1)
                FUZZ_CHECK(has_binding(map.KeyBindings(), action, [&](const auto& b) { return b.key == key; }));
            if (mouse != -1)
                FUZZ_CHECK(has_binding(map.MouseBindings(), action,
                                       [&](const auto& b) { return b.source == mouse + QWV2ActionMap::kMouseLeft; }));
            if (pad != -1) {
                const int32_t code = map.GetPadControlCode(pad);
                FUZZ_CHECK(has_binding(map.PadBindings(), action, [&](const auto& b) { return b.code == code; }));
            }
        }
    }
}

std::vector<int32_t> slots_of(const QWV2ActionMap& map)
{
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < QWV2ActionMap::kSlotCount; ++slot)
        slots.insert(slots.end(), {map.GetSlotKey(slot), map.GetSlotMouse(slot), map.GetSlotPad(slot)});
    return slots;
}

// Saves the slots, then loads them as the next start does.
void check_reload(QWV2ActionMap& map)
{
    const std::vector<int32_t> before = slots_of(map);
    const std::vector<uint8_t> saved = map.BindingsBytes();
    map.ResetToDefaults();
    map.ApplyBindings(saved.data(), saved.size());
    FUZZ_CHECK(slots_of(map) == before);
    check_slots(map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!QWV2ActionMap::Instance()) QWV2ActionMap::Create();
    QWV2ActionMap& map = *QWV2ActionMap::Instance();
    map.ResetToDefaults();
    map.ApplyBindings(data, size);
    check_slots(map);
    check_reload(map);

    map.ResetToDefaults();
    for (size_t at = 0; at + 3 <= size; at += 3) {
        const int32_t slot = data[at + 1] % 10;
        const int32_t value = static_cast<int32_t>(data[at + 2]) - 1;
        switch (data[at] % 3) {
        case 0:
            map.SetSlotKey(slot, value + ((data[at] & 4) << 6));
            break;
        case 1:
            map.SetSlotMouse(slot, value % 5);
            break;
        default:
            map.SetSlotPad(slot, value % 20);
            break;
        }
    }
    check_slots(map);
    check_reload(map);
    return 0;
}

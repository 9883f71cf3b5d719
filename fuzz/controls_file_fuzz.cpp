// The controls file ("config:controls.dat") applied over the factory
// bindings. Whatever its bytes, every rebindable slot ends with a key no
// other slot holds, a mouse button 0-2 no other slot holds or none, a pad
// control 0-17 no other slot holds or none, never both a key and a mouse
// button, and each of the slot's actions is bound to what the slot holds.
#include "FuzzSupport.h"
#include "Software/Code/app/QWV2ActionMap.h"

#include <cstdint>

namespace {

template <class Binding, class Match>
bool has_binding(const std::vector<Binding>& bindings, int32_t action, Match match)
{
    for (const Binding& binding : bindings)
        if (binding.action == action && match(binding)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!QWV2ActionMap::Instance()) QWV2ActionMap::Create();
    QWV2ActionMap& map = *QWV2ActionMap::Instance();
    map.ResetToDefaults();
    map.ApplyBindings(data, size);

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
                FUZZ_CHECK(has_binding(map.MouseBindings(), action, [&](const auto& b) {
                    return b.source == mouse + QWV2ActionMap::kMouseLeft;
                }));
            if (pad != -1) {
                const int32_t code = map.GetPadControlCode(pad);
                FUZZ_CHECK(has_binding(map.PadBindings(), action, [&](const auto& b) { return b.code == code; }));
            }
        }
    }
    return 0;
}

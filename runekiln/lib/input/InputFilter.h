// An object's input filter: answers, for one kind of key or mouse question
// and one key code or button, whether that event fires now. Kinds: 0 key
// pressed, 1 key released, 2 key held, 3 button pressed, 4 button released,
// 5 button held.
#pragma once

#include <cstdint>

namespace gml {

class GMLInstance;

using InputFilter = bool (*)(int32_t kind, int32_t code);

constexpr int32_t kInputKeyHeld = 2;
constexpr int32_t kInputButtonHeld = 5;

// The input filter of the instance's object, or null (no instance, no
// object, or an object without a filter). The instance records install the
// lookup; until then every instance answers from the input manager.
InputFilter instance_input_filter(const GMLInstance* self);
using InstanceInputFilterLookup = InputFilter (*)(const GMLInstance* self);
void set_instance_input_filter_lookup(InstanceInputFilterLookup lookup);

}  // namespace gml

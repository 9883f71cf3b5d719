/*
 * Answers scripts' questions about held keys and buttons, and moves the mouse. The three checks
 * share query, differing in the kind they pass to a filter and in the InputManager method used
 * when there is none. window_mouse_set consults no filter.
 */
#include "runekiln/lib/builtins/InputBuiltins.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputFilter.h"
#include "runekiln/lib/input/InputManager.h"

namespace gml {

namespace {

using StateQuery = int32_t (InputManager::*)(int32_t) const;

// A filter has the last word: when one exists, state is never called.
GMLValue* query(GMLValue* result, const GMLInstance* self, int32_t kind, int32_t code, StateQuery state)
{
    if (InputFilter filter = instance_input_filter(self)) {
        // The low byte of the filter's answer.
        return value_init_real(result, static_cast<double>(static_cast<uint8_t>(filter(kind, code))));
    }
    InputManager* input = InputManager::Instance();
    // Only a state of exactly 1 counts as held; other nonzero states answer 0.
    bool held = input && (input->*state)(code) == 1;
    return value_init_real(result, held ? 1.0 : 0.0);
}

}  // namespace

GMLValue* keyboard_check(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* key)
{
    return query(result, self, kInputKeyHeld, arg_int(key), &InputManager::KeyHeld);
}

// Passes the filter the same kind as keyboard_check, so the two differ only for instances without
// a filter.
GMLValue* keyboard_check_direct(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* key)
{
    return query(result, self, kInputKeyHeld, arg_int(key), &InputManager::DeviceKeyState);
}

GMLValue* mouse_check_button(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* button)
{
    return query(result, self, kInputButtonHeld, arg_int(button), &InputManager::MouseButtonState);
}

GMLValue* window_mouse_set(GMLValue* result, const GMLValue* x, const GMLValue* y)
{
    InputManager& input = InputManager::Get();
    double base = static_cast<double>(graphics_base_height());
    // Flips y: with a base height of 768, y 100 becomes 668.
    input.SetMousePosition(static_cast<float>(arg_real(x)), static_cast<float>(base - arg_real(y)));
    return value_init_real(result, 0.0);
}

}  // namespace gml

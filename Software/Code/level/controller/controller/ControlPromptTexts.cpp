/*
 * Rebuilds the control prompts in the calling instance's variables in three passes: load the
 * localized texts, ask for the names of the current bindings, then put those names in place of the
 * key tokens. The tables above the function drive each pass, and the action number links the
 * bindings to the replacements.
 */
#include "Software/Code/level/controller/controller/ControlPromptTexts.h"

#include <cstdint>

#include "Software/Code/base/ControlPrompts.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "engine/input/TxController.h"
#include "engine/input/TxInputManager.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr int32_t kGamepad = 2;

// Equal ids mean that the prompt has a single text for every pad, and the pad type is then not
// asked for.
struct PromptText {
    VariableId variable;
    int32_t text;
    int32_t xinputText;  // the text for an XInput-class pad
};

// In the order they are loaded.
constexpr PromptText kTexts[] = {
    {VariableId::prompt_move, 0, 0},       {VariableId::prompt_look, 3, 10},  {VariableId::prompt_pickup, 4, 4},
    {VariableId::prompt_throw, 6, 6},      {VariableId::prompt_finish, 2, 2}, {VariableId::prompt_attack, 5, 5},
    {VariableId::prompt_lock, 17, 11},     {VariableId::prompt_fire, 18, 18}, {VariableId::prompt_clear, 8, 8},
    {VariableId::prompt_lock_alt, 16, 12},
};

// The hint actions: 0 move, 1 attack, 2 pickup, 3 finish, 4 look, 5 lock on;
// their bindings are named in this order.
constexpr int32_t kHintActionCount = 6;
// Each action from 0 to 5 must appear exactly once. Results are stored by action number, not by
// position here, so kReplacements can index them directly.
constexpr int32_t kHintOrder[] = {0, 3, 4, 2, 1, 5};

struct Replacement {
    VariableId variable;
    const char* token;
    int32_t action;
};

// In order; the last row works on what the row before it left.
constexpr Replacement kReplacements[] = {
    {VariableId::prompt_move, "[WASD]", 0},    {VariableId::prompt_look, "[SHIFT]", 4},
    {VariableId::prompt_pickup, "[RMB]", 2},   {VariableId::prompt_throw, "[RMB]", 2},
    {VariableId::prompt_finish, "[SPACE]", 3}, {VariableId::prompt_attack, "[LMB]", 1},
    {VariableId::prompt_fire, "[LMB]", 1},     {VariableId::prompt_lock, "[SCROLL WHEEL]", 5},
    {VariableId::prompt_clear, "[LMB]", 1},    {VariableId::prompt_clear, "[RMB]", 2},
};

}  // namespace

gml::GMLValue* control_prompts(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // The texts must be loaded afresh on every call: the replacements below use up the tokens, so
    // an already finished prompt would have nothing left to replace when the device changes.
    for (const PromptText& entry : kTexts) {
        const bool twoVersions = entry.text != entry.xinputText;
        const int32_t text = twoVersions && pad_is_xinput() ? entry.xinputText : entry.text;
        Value id(text), loaded;
        gml::get_localized_string(loaded.out(), id.get());
        gml::value_set(slot(self, entry.variable), loaded.get());
    }

    Value device;
    input_last_device(device.out());
    const bool gamepad = device.Number() == kGamepad;
    // For a binding named E, the token [RMB] becomes [E] with brackets and plain E on a gamepad.
    const TxString open(gamepad ? "" : "["), close(gamepad ? "" : "]");

    Value bindings[kHintActionCount];
    for (int32_t action : kHintOrder) {
        Value n(action), names;
        control_hint_text(names.out(), n.get(), device.get(), bindings[action].get());
    }

    for (const Replacement& row : kReplacements) {
        // Only the first element of the binding's names goes into the prompt.
        const gml::GMLValue* binding = gml::value_element_get(bindings[row.action].get(), 0);
        Value opened, replacement, token, replaced;
        gml::value_init_string(opened.get(), gml::value_string_concat(open, binding));
        gml::value_concat_string(replacement.out(), opened.get(), close);
        gml::value_init_string(token.get(), TxString(row.token));
        gml::GMLValue* text = slot(self, row.variable);
        gml::string_replace_all(replaced.out(), text, token.get(), replacement.get());
        gml::value_set(text, replaced.get());
    }
    return gml::value_init_real(result, 0.0);
}

/*
 * Runs a binding capture one step at a time, with its progress held in the screen's own variables.
 * While capture_armed is 0 it waits for Enter to be up; while it is 1 it polls for a fresh input,
 * turns the selected row into a slot and hands the code to the setter for that kind of input. With
 * other values the step does nothing.
 */
#include "Software/Code/kit/controls/ControlsRebindCapture.h"

#include <cstdint>

#include "Software/Code/base/ControlNatives.h"
#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr int32_t kCaptureKey = 0;
constexpr int32_t kCaptureMouse = 1;
constexpr int32_t kCapturePad = 2;

// A negative index reads element 0 and a fraction is dropped, so 2.7 reads element 2.
double capture_element(GMLInstance* self, VariableId array, double index)
{
    const uint32_t at = index > 0 ? static_cast<uint32_t>(index) : 0;
    return gml::value_number(gml::value_element_get(slot(self, array), at));
}

double capture_entry(GMLInstance* self)
{
    return capture_element(self, VariableId::row_entry, get(self, VariableId::selected));
}

double capture_count(GMLInstance* self)
{
    return capture_element(self, VariableId::entry_part_count, capture_entry(self));
}

// The count is read through the selected row; a four-input entry ends with part 3, not the 4 it
// had just been advanced to.
void capture_finish(GMLInstance* self)
{
    set(self, VariableId::menu_state, 1);
    set(self, VariableId::editing, 0);
    set(self, VariableId::capture_armed, 0);
    set(self, VariableId::capture_part, capture_count(self) - 1);
}

// Letters, digits and the four arrow keys: the movement row takes no other
// key.
bool capture_movement_key(int32_t code)
{
    return (code >= 65 && code <= 90) || (code >= 48 && code <= 57) || (code >= 36 && code <= 39);
}

bool capture_accept_held(GMLInstance* self, GMLInstance* other)
{
    Value held;
    gml::keyboard_check(held.out(), self, other, Value(kVkEnter));
    return held.Number() > 0;
}

}  // namespace

gml::GMLValue* controls_rebind_capture(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::value_clear(result);
    if (get(self, VariableId::capture_armed) == 0) {
        // Arming uses up the step, so an input is polled on the next one at the earliest, after
        // Enter has been seen up.
        if (!capture_accept_held(self, other)) set(self, VariableId::capture_armed, 1);
        return result;
    }
    if (get(self, VariableId::capture_armed) != 1) return result;
    const double device = get(self, VariableId::last_device);
    if (device == kCapturePad && !pad_present()) {
        capture_finish(self);
        return result;
    }
    Value kind, code, fresh;
    input_last_binding(fresh.out(), kind.get(), code.get());
    if (fresh.Number() == 0) return result;
    const double entry = capture_entry(self);
    const int32_t input = gml::value_to_int(code.get());
    // The movement parts take slots 0 to 3, so entry 1 lands on slot 4 and entry 5 on slot 8.
    double slot = entry + 3;
    Value ignored;
    if ((device == 0 || device == 1) && (kind.Number() == kCaptureKey || kind.Number() == kCaptureMouse)) {
        const bool movement = entry == 0;
        if (movement) slot = get(self, VariableId::capture_part);
        if (kind.Number() == kCaptureKey) {
            // Returning before capture_part moves on leaves the same direction being asked.
            if (movement && !capture_movement_key(input)) return result;
            slot_key_set(ignored.out(), Value(slot), Value(input));
        } else {
            slot_mouse_set(ignored.out(), Value(slot), Value(input));
        }
        const double part = get(self, VariableId::capture_part) + 1;
        set(self, VariableId::capture_part, part);
        // With four parts, the binding at part 3 makes the count 4 and finishes.
        if (part >= capture_count(self)) capture_finish(self);
        return result;
    }
    // An input whose kind does not suit the device binds nothing and leaves the capture open.
    if (device == kCapturePad && kind.Number() == kCapturePad) {
        slot_pad_set(ignored.out(), Value(slot), Value(input));
        capture_finish(self);
    }
    return result;
}

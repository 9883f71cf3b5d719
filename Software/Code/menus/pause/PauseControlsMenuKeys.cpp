// The pause menu's controls screen: its step and key handlers.
#include <cstdint>
#include <string>

#include "Software/Code/base/ControlNatives.h"
#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/kit/controls/ControlTables.h"
#include "Software/Code/menus/pause/PauseControlsMenu.h"
#include "Software/Code/kit/controls/ControlsRebindCapture.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kKeysPadDevice = 2;
// Set when a capture starts, while the Enter that started it is still down; Step clears it on
// release.
constexpr double kKeysCaptureDelay = 10;

double keys_element(GMLInstance* self, VariableId array, double index)
{
    // An index of zero or below reads element 0, so the cast never sees a negative number.
    return gml::value_number(gml::value_element_get(slot(self, array), index > 0 ? static_cast<uint32_t>(index) : 0));
}

// Whether the character lacks the entry of the row.
bool keys_row_missing(GMLInstance* self, double row)
{
    const double entry = keys_element(self, VariableId::row_entry, row);
    const double character = get(self, VariableId::character_choice);
    const uint32_t c = character > 0 ? static_cast<uint32_t>(character) : 0;
    const uint32_t e = entry > 0 ? static_cast<uint32_t>(entry) : 0;
    const TxString* label = gml::value_text(gml::value_element_2d(slot(self, VariableId::action_label), c, e));
    return label != nullptr && *label == qwv2::controls::kNoEntryLabel;
}

}  // namespace

// The release check runs in both modes. After it, the screen either follows the last used device
// or runs the capture, so last_device is not refreshed here while a binding is being captured.
void objPauseControlsMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value accept, button;
    gml::keyboard_check(accept.out(), self, other, Value(kVkEnter));
    gml::mouse_check_button(button.out(), self, other, Value(0));
    // Both Enter and the mouse button must be up; letting go of one while the other is held keeps
    // the delay.
    if (!(accept.Number() > 0) && !(button.Number() > 0)) set(self, VariableId::leave_delay, 0);
    Value ignored;
    if (get(self, VariableId::editing) != 1) {
        Value device;
        input_last_device(device.out());
        set(self, VariableId::last_device, device.Number());
    } else {
        controls_rebind_capture(ignored.out(), self, other);
    }
}

void objPauseControlsMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::leave_delay) > 0 || get(self, VariableId::editing) != 0) return;
    // On a pad, entry 0 is not open to rebinding, so Enter does nothing on its row.
    if (get(self, VariableId::last_device) == kKeysPadDevice &&
        keys_element(self, VariableId::row_entry, get(self, VariableId::selected)) == 0)
        return;
    // Empties the typed text so the capture starts without earlier keys. Without an input manager
    // this step is skipped and the capture still begins.
    if (gml::InputManager* input = gml::InputManager::Instance()) input->SetKeyboardString(std::string());
    set(self, VariableId::editing, 1);
    set(self, VariableId::leave_delay, kKeysCaptureDelay);
    set(self, VariableId::capture_part, 0);
}

// Does nothing during a capture. Otherwise the new pause menu is created at this instance's
// position before the instance is destroyed, and the bindings are saved last.
void objPauseControlsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::editing) != 0) return;
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPauseMenu);
    gml::instance_destroy(self);
    Value ignored;
    controls_save(ignored.out());
}

// Wraps from row 0 to the last row. A row the character lacks is stepped over once, not searched
// past: with row 3 lacking, Up from 4 gives 2. The row beyond a lacking one must therefore exist
// and be present.
void objPauseControlsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::editing) == 1) return;
    const double row = get(self, VariableId::selected);
    const double up = row > 0 ? row - 1 : get(self, VariableId::row_count) - 1;
    set(self, VariableId::selected, keys_row_missing(self, up) ? up - 1 : up);
}

// The mirror of KeyUp: with five rows, Down from 4 gives 0, and with row 3 lacking, Down from 2
// gives 4.
void objPauseControlsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::editing) == 1) return;
    const double row = get(self, VariableId::selected);
    const double down = row < get(self, VariableId::row_count) - 1 ? row + 1 : 0;
    set(self, VariableId::selected, keys_row_missing(self, down) ? down + 1 : down);
}

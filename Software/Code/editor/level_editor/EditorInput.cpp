/*
 * Turns engine built-ins, which write their answers into a value slot, into plain booleans and
 * numbers for the editor's handlers. It also holds the small grid, layer and array helpers that
 * those handlers share.
 */
#include "Software/Code/editor/level_editor/EditorInput.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::editor {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

bool editor_key_held(GMLInstance* self, int32_t key)
{
    Value held;
    gml::keyboard_check(held.out(), self, nullptr, Value(key));
    return held.Number() != 0;
}

bool editor_button_held(GMLInstance* self, int32_t button)
{
    Value held;
    gml::mouse_check_button(held.out(), self, nullptr, Value(button));
    return held.Number() != 0;
}

bool editor_free()
{
    if (exists(ObjectId::objEditorBlocker)) return false;
    GMLInstance* bar = first_instance(ObjectId::objEditorMenuBar);
    // A missing menu bar counts as free; only a bar with its hover flag set blocks the editor.
    return bar == nullptr || get(bar, VariableId::menuHover) == 0;
}

double editor_panel_left() { return gml::value_number(&gml::room_width_global()) * 0.75; }

bool editor_under_pointer(GMLInstance* instance)
{
    // An instance already queued for destruction still exists for a while, so it is ruled out
    // before the mask test.
    if (instance == nullptr || instance->queuedForDestroy) return false;
    Value found;
    gml::position_meeting(found.out(), Value(editor_mouse_x()), Value(editor_mouse_y()), Value(instance->id));
    return found.Number() != 0;
}

// Floor rounds towards minus infinity: with size 16, 37 gives 32 and -5 gives -16. The size must
// not be zero.
double editor_cell(double value, double size) { return std::floor(value / size) * size; }

// Categories 0 to 7 get depth 1001, which is drawn before 1000 and so lies beneath it.
double editor_tile_layer(double category) { return category < 8 ? 1001 : 1000; }

void editor_set_element(GMLInstance* self, VariableId table, double index, double value)
{
    gml::value_set_real(gml::value_element(slot(self, table), static_cast<uint32_t>(index)), value);
}

double editor_element(GMLInstance* self, VariableId table, double index)
{
    return gml::value_number(gml::value_element_get(slot(self, table), static_cast<uint32_t>(index)));
}

}  // namespace qwv2::editor

/*
 * Handles the level editor's per-step upkeep and its keyboard and wheel input, with all state kept
 * on the editor instance and the held marker's id in a global. The step normalises the rotation,
 * refreshes the input lock, moves the editor to the pointer and then drags the held marker along,
 * in that order, since enemies follow the position just set. Key handlers other than Escape act
 * only with Ctrl down and either flip a flag or pass the work to shared editor commands. The wheel
 * handlers share one routine that picks a tile for the current category.
 */
#include "Software/Code/editor/level_editor/LevelEditorStep.h"

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/level_editor/EditorTables.h"
#include "Software/Code/editor/tools/RoomCapture.h"
#include "Software/Code/editor/tools/EditorCommands.h"
#include "Software/Code/editor/tools/EditorModes.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/BackgroundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::editor::editor_key_held;

constexpr double kWheelStep = 16;
constexpr double kInputLock = 10;
constexpr double kItemsMode = 1;
constexpr double kEnemyMode = 2;

bool ctrl(GMLInstance* self) { return editor_key_held(self, kVkControl); }

// Either button counts, so the input lock stays up until both are released.
bool button_down(GMLInstance* self)
{
    return qwv2::editor::editor_button_held(self, qwv2::editor::kLeftButton) ||
           qwv2::editor::editor_button_held(self, qwv2::editor::kRightButton);
}

// Any value above zero counts as on, so the flag always ends up as exactly 0 or 1.
void toggle(GMLInstance* self, VariableId flag) { set(self, flag, get(self, flag) > 0 ? 0 : 1); }

// Every tab's key shows the tab's own widgets, as a click on the tab does:
// the widgets of the tab left behind go with it.
void choose_mode(GMLInstance* self, double mode)
{
    if (!ctrl(self)) return;
    set(self, VariableId::mode, mode);
    // Takes no mode argument, so the new mode has to be stored before this call.
    editor_select_mode(self);
}

void wheel(GMLInstance* self, bool down)
{
    // The wheel picks tiles only in mode 0, with no wall tool active and the input lock run out.
    if (get(self, VariableId::inputCooldown) > 0 || get(self, VariableId::mode) != 0 ||
        get(self, VariableId::wallTool) != 0)
        return;
    const double category = get(self, VariableId::tileCategory);
    Value sheet(qwv2::editor::editor_element(self, VariableId::tile_background, category)), width, height;
    // Each category can have its own sheet, so the wrap limits are read afresh at every wheel
    // notch.
    gml::background_get_width(width.out(), sheet);
    gml::background_get_height(height.out(), sheet);
    const qwv2::editor::TileChoice next =
        qwv2::editor::wheel_tile({qwv2::editor::editor_element(self, VariableId::tile_left, category),
                                  qwv2::editor::editor_element(self, VariableId::tile_top, category)},
                                 width.Number(), height.Number(), down);
    // The category must not be negative, as it becomes an unsigned index. Both coordinates go back
    // under the same index they were read from.
    const auto index = static_cast<uint32_t>(category);
    gml::value_set_real(gml::value_element(slot(self, VariableId::tile_left), index), next.x);
    gml::value_set_real(gml::value_element(slot(self, VariableId::tile_top), index), next.y);
}

void move_held(double x, double y, double angle)
{
    GMLInstance* held = instance_of(global_number(GlobalSlot::gEditorHeldInstance));
    // The global can still hold the id of a marker that is gone or about to go, so both cases are
    // skipped.
    if (held == nullptr || held->queuedForDestroy) return;
    set(held, Builtin::x, x);
    set(held, Builtin::y, y);
    set(held, Builtin::image_angle, angle);
}

}  // namespace

namespace qwv2::editor {

// On a 64 by 32 sheet, down from (48, 0) starts the next row at (0, 16), and down from (48, 16)
// returns to (0, 0). Up runs the same path in reverse, so (0, 0) leads to (48, 16).
TileChoice wheel_tile(TileChoice at, double width, double height, bool down)
{
    if (down) {
        if (at.x < width - kWheelStep) return {at.x + kWheelStep, at.y};
        return {0, at.y < height - kWheelStep ? at.y + kWheelStep : 0};
    }
    if (at.x > 0) return {at.x - kWheelStep, at.y};
    return {width - kWheelStep, at.y > 0 ? at.y - kWheelStep : height - kWheelStep};
}

double wrap_place_angle(double angle)
{
    // Both tests run in turn: 360 becomes 0, while 300 drops to -60 and is brought back to 300 by
    // the second. Quarter turns therefore stay among 0, 90, 180 and 270 as long as the angle is
    // wrapped after each turn.
    if (angle > 270) angle -= 360;
    if (angle < 0) angle += 360;
    return angle;
}

}  // namespace qwv2::editor

void objLevelEditor_Step(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::place_angle, qwv2::editor::wrap_place_angle(get(self, VariableId::place_angle)));
    // From the litter category on, both tools are forced off every step, so switching one on there
    // with its key does not last.
    if (get(self, VariableId::tileCategory) > qwv2::editor::kLitterCategory - 1) {
        set(self, VariableId::fill_tool, 0);
        set(self, VariableId::pick_tool, 0);
    }
    // The lock counts down only once the mouse buttons are up: a press
    // made while a window or the menu had the pointer stays theirs however
    // long it is held.
    if (!qwv2::editor::editor_free()) set(self, VariableId::inputCooldown, kInputLock);
    else if (get(self, VariableId::inputCooldown) > 0 && !button_down(self))
        set(self, VariableId::inputCooldown, get(self, VariableId::inputCooldown) - 1);
    set(self, Builtin::x, qwv2::editor::editor_mouse_x());
    set(self, Builtin::y, qwv2::editor::editor_mouse_y());
    // Without Ctrl the marker stays put but is still held; the left-button release is what lets it
    // go.
    if (global_number(GlobalSlot::gEditorHeldInstance) <= -1 || !ctrl(self)) return;
    const double mode = get(self, VariableId::mode);
    // Items go to place_x and place_y, whereas enemies follow the raw pointer. In other modes a
    // held marker does not move.
    if (mode == kItemsMode)
        move_held(get(self, VariableId::place_x), get(self, VariableId::place_y), get(self, VariableId::place_angle));
    if (mode == kEnemyMode) move_held(get(self, Builtin::x), get(self, Builtin::y), get(self, VariableId::place_angle));
}

void objLevelEditor_KeyEscape(GMLInstance* self, GMLInstance*)
{
    // A repeated Escape must not stack a second quit dialog on the first.
    if (exists(ObjectId::objEditorQuitDialog)) return;
    qwv2::editor::editor_open_dialog(self, 0, 4, "UNSAVED CHANGES WILL BE LOST!#ARE YOU SURE YOU WANT TO QUIT?");
}

// Mode numbers start at 0, so each key is one higher than the mode it selects.
void objLevelEditor_Key1(GMLInstance* self, GMLInstance*) { choose_mode(self, 0); }
void objLevelEditor_Key2(GMLInstance* self, GMLInstance*) { choose_mode(self, 1); }
void objLevelEditor_Key3(GMLInstance* self, GMLInstance*) { choose_mode(self, 2); }
void objLevelEditor_Key4(GMLInstance* self, GMLInstance*) { choose_mode(self, 3); }
void objLevelEditor_Key5(GMLInstance* self, GMLInstance*) { choose_mode(self, 4); }

void objLevelEditor_KeyC(GMLInstance* self, GMLInstance*)
{
    if (ctrl(self)) toggle(self, VariableId::room_tool);
}
void objLevelEditor_KeyF(GMLInstance* self, GMLInstance*)
{
    if (ctrl(self)) toggle(self, VariableId::fill_tool);
}
void objLevelEditor_KeyG(GMLInstance* self, GMLInstance*)
{
    if (ctrl(self)) toggle(self, VariableId::show_grid);
}

// Save, load and run go through the menu's commands, so the keys and the
// menu set level_path alike.
void objLevelEditor_KeyL(GMLInstance* self, GMLInstance*)
{
    // The load, run and save keys differ only in the second number: 2 here, 3 for P and 1 for S.
    if (ctrl(self)) editor_command(self, 0, 2, 0);
}
void objLevelEditor_KeyP(GMLInstance* self, GMLInstance*)
{
    if (ctrl(self)) editor_command(self, 0, 3, 0);
}
void objLevelEditor_KeyU(GMLInstance* self, GMLInstance*)
{
    if (ctrl(self)) editor_capture_room_sprite(self);
}
void objLevelEditor_ReleaseU(GMLInstance* self, GMLInstance*)
{
    // Ctrl is asked for again on release, so the drop runs only if it is still down when U comes
    // up.
    if (ctrl(self)) editor_drop_room_sprite(self);
}
void objLevelEditor_KeyS(GMLInstance* self, GMLInstance*)
{
    if (ctrl(self)) editor_command(self, 0, 1, 0);
}

void objLevelEditor_WheelUp(GMLInstance* self, GMLInstance*) { wheel(self, false); }
void objLevelEditor_WheelDown(GMLInstance* self, GMLInstance*) { wheel(self, true); }

#include "Software/Code/editor/tools/EditorConfirmations.h"

#include "Software/Code/editor/tools/EditorCommands.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelModel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::editor::editor_text;

constexpr double kYes = 0;
constexpr double kFloorTabGroup = 10;

std::string level_name(GMLInstance* editor)
{
    return qwv2::editor::level_name_of_path(editor_text(slot(editor, VariableId::level_path)));
}

// The level needs a file before a floor is saved or another floor loaded:
// a level never saved asks for one (false when the user cancels).
bool ensure_level_path(GMLInstance* editor)
{
    if (!editor_text(slot(editor, VariableId::level_path)).empty()) return true;
    return qwv2::editor::editor_save_as(editor);
}

// Saves the floor the editor shows; false when a name was asked and refused.
bool save_current_floor(GMLInstance* editor)
{
    if (editor_text(slot(editor, VariableId::level_path)).empty()) return qwv2::editor::editor_save_as(editor);
    level_save(editor, level_name(editor));
    return true;
}

// Runs step on every editor until one answers false; false then.
template <class Step>
bool every_editor(Step step)
{
    bool going = true;
    with_object(ObjectId::objLevelEditor, [&](GMLInstance* editor) {
        if (going) going = step(editor);
    });
    return going;
}

bool load_floor(GMLInstance* editor, double floor)
{
    if (!ensure_level_path(editor)) return false;
    const double shown = get(editor, VariableId::current_floor);
    set(editor, VariableId::current_floor, floor);
    // A refused floor leaves the editor on the floor it shows, so that a
    // later save does not write that floor over the refused one's files.
    if (!level_load(editor, level_name(editor))) set(editor, VariableId::current_floor, shown);
    return true;
}

void start_new_level()
{
    every_editor([](GMLInstance* editor) {
        level_reset(editor);
        return true;
    });
    if (GMLInstance* editor = first_instance(ObjectId::objLevelEditor)) {
        set(editor, VariableId::current_floor, 0);
        set(editor, VariableId::top_floor, 0);
        gml::value_set_string(slot(editor, VariableId::level_path), TxString(""));
    }
    create(0, 0, ObjectId::objEditorLevelSettings);
}

// A new, empty floor above the top one, shown at once: adding it never
// takes the number (and the files) of a floor that exists.
void add_floor()
{
    every_editor([](GMLInstance* editor) {
        level_clear_floor(editor);
        const double top = get(editor, VariableId::top_floor) + 1;
        set(editor, VariableId::top_floor, top);
        set(editor, VariableId::current_floor, top);
        return true;
    });
}

bool below_floor_bound(GMLInstance* editor) { return get(editor, VariableId::top_floor) < qwv2::editor::kTopFloorMost; }

// Carries the answer out; false when it stopped and the dialog stays.
bool carry_out(GMLInstance* self, double group, double entry, double answer, double value)
{
    const bool yes = answer == kYes;
    if (group == 0 && entry == 0) {
        if (yes && !every_editor(save_current_floor)) return false;
        start_new_level();
    } else if (group == 0 && entry == 4) {
        if (yes) {
            Value done;
            gml::game_restart(done.out());
        }
    } else if (group == 1 && yes) {
        every_editor([entry](GMLInstance* editor) {
            if (entry == 0) editor_clear_tile_layers(editor);
            if (entry == 1) editor_clear_walls(editor);
            if (entry == 2) editor_clear_object_markers(editor);
            if (entry == 3) editor_clear_enemy_markers(editor);
            return true;
        });
    } else if (group == 2 && entry == 0) {
        // Both answers keep to the floor bound.
        return every_editor([yes](GMLInstance* editor) {
            if (!below_floor_bound(editor)) return true;
            if (yes && !save_current_floor(editor)) return false;
            editor_command(editor, kFloorTabGroup, 1, 0);
            return true;
        });
    } else if (group == 2 && (entry == 1 || entry == 2)) {
        const double step = entry == 1 ? 1 : -1;
        return every_editor([yes, step](GMLInstance* editor) {
            const double floor = get(editor, VariableId::current_floor);
            const double next = floor + step;
            const bool inside = next >= 0 && next <= get(editor, VariableId::top_floor);
            if (yes && (!inside || !save_current_floor(editor))) return false;
            return !inside || load_floor(editor, next);
        });
    } else if (group == 3 && entry == 0) {
        if (yes) create(0, 0, ObjectId::objEditorLevelSettings);
    } else if (group == kFloorTabGroup && entry == 0) {
        return every_editor([yes, value](GMLInstance* editor) {
            if (yes && !save_current_floor(editor)) return false;
            return load_floor(editor, value);
        });
    } else if (group == kFloorTabGroup && entry == 1) {
        add_floor();
        if (yes)
            create(gml::value_number(&gml::room_width_global()) / 2, gml::value_number(&gml::room_height_global()) / 2,
                   ObjectId::objEditorPanel);
    }
    (void)self;
    return true;
}

}  // namespace

void editor_confirm_command(GMLInstance* self, double group, double entry, double answer, double value)
{
    if (!carry_out(self, group, entry, answer, value)) return;
    gml::instance_destroy(self);
}

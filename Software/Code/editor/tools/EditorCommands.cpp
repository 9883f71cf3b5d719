/*
 * Turns a group and entry pair into an action. editor_command looks first in the table of
 * questions, then in the table of notices, and only then tries the commands that run at once. A
 * question merely opens a dialog holding the pair, and the work is done when that dialog is
 * answered. Save and open keep the editor's chosen_file and level_path in step with the file
 * dialogs.
 */
#include "Software/Code/editor/tools/EditorCommands.h"

#include <string_view>

#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/TestPlayExport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kFloorTabs = 10;

// A command that asks before it runs: its group, entry and question.
struct Question {
    double group, entry;
    const char* message;
};

constexpr char kSaveFloor[] = "SAVE CHANGES TO CURRENT FLOOR?";

// A pair listed here always asks first, as this table is searched before anything runs. In the
// texts # starts a new line, so ## leaves an empty one.
constexpr Question kQuestions[] = {
    {0, 0, "UNSAVED CHANGES WILL BE LOST!#DO YOU WANT TO SAVE NOW?"},
    {0, 4, "UNSAVED CHANGES WILL BE LOST!#ARE YOU SURE YOU WANT TO QUIT?"},
    {1, 0, "ARE YOU SURE YOU WANT TO#CLEAR ALL TILES?"},
    {1, 1, "ARE YOU SURE YOU WANT TO#CLEAR ALL WALLS?"},
    {1, 2, "ARE YOU SURE YOU WANT TO#CLEAR ALL OBJECTS?"},
    {1, 3, "ARE YOU SURE YOU WANT TO#CLEAR ALL ENEMIES?"},
    {2, 0, kSaveFloor},
    {2, 1, kSaveFloor},
    {2, 2, kSaveFloor},
    {3, 0, "WARNING!##SWITCHING PLAYER CHARACTER WILL#ERASE ALL EXISTING ENEMIES#FROM LEVEL!##PROCEED ANYWAY?"},
    {kFloorTabs, 0, kSaveFloor},
    {kFloorTabs, 1, "DO YOU WANT TO COPY A PART OF#THE CURRENT FLOOR?#(GOOD FOR STAIRS ETC.)"},
};

// A command answered by a message with one OKAY button.
struct Notice {
    double group, entry;
    const char* message;
};

constexpr Notice kNotices[] = {
    {2, 3, "Start floor has been set!"},
    {4, 0,
     "QUILLWAVE EDITOR##QUILLWAVE EDITOR allows you to easily create new content#for the game Quillwave 2.##"
     "Please consult the manual if you need help#getting started with QUILLWAVE EDITOR.##"
     "Made by the Quillwave team."},
};

template <class Visit>
void with_every_editor(Visit visit)
{
    with_object(ObjectId::objLevelEditor, visit);
}

double table_entry(GMLInstance* editor, VariableId table, double index)
{
    return gml::value_number(gml::value_element_get(slot(editor, table), static_cast<uint32_t>(index)));
}

// Exports the level for test play if the markers its character needs are placed; otherwise opens a
// dialog that names each missing one.
void run_level_check(GMLInstance* self)
{
    GMLInstance* editor = first_instance(ObjectId::objLevelEditor);
    if (editor == nullptr) return;
    double character = global_number(GlobalSlot::level_character);
    // The value becomes a table index, so negatives turn into 0 and fractions are cut: -1 gives 0
    // and 2.7 gives 2.
    character = character < 0 ? 0 : static_cast<double>(static_cast<int>(character));
    // A marker is demanded only if the character's table entry is above 0, so a character without
    // a player object is not held up here.
    const bool no_player =
        !exists(ObjectId::objEditorPlayerMarker) && table_entry(editor, VariableId::player, character) > 0;
    const bool no_start =
        !exists(ObjectId::objEditorStartMarker) && table_entry(editor, VariableId::vehicle, character) > 0;
    if (!no_player && !no_start) {
        with_every_editor([](GMLInstance* e) { testplay_export(e); });
        return;
    }
    // Both lines can be added, so one dialog reports both missing markers.
    std::string message = "CAN'T RUN LEVEL!";
    if (no_player) message += "#-No player object detected!";
    if (no_start) message += "#-No player vehicle detected!";
    qwv2::editor::editor_open_dialog(self, 0, 3, message);
}

}  // namespace

namespace qwv2::editor {

std::string editor_text(const GMLValue* value)
{
    const TxString* text = gml::value_text(value);
    return text == nullptr ? std::string() : std::string(text->Data(), static_cast<size_t>(text->Length()));
}

// Searching resumes where the last match was cut, so "a.qwv.qwv" becomes "a". The match is
// case-sensitive: "a.QWV" is left as it is.
std::string level_name_of_path(const std::string& path)
{
    constexpr std::string_view kExtension = ".qwv";
    std::string name = path;
    for (size_t at = name.find(kExtension); at != std::string::npos; at = name.find(kExtension, at))
        name.erase(at, kExtension.size());
    return name;
}

bool editor_save_as(GMLInstance* editor)
{
    const std::string proposed = editor_text(global(GlobalSlot::level_name)) + ".qwv";
    Value chosen;
    gml::get_save_filename(chosen.out(), Value(kLevelFilter), Value(proposed));
    // chosen_file is stored before the cancel test, so cancelling changes it, while level_path
    // changes only after the save call.
    gml::value_set(slot(editor, VariableId::chosen_file), chosen.get());
    const std::string path = editor_text(chosen.get());
    if (path.empty()) return false;
    level_save(editor, level_name_of_path(path));
    gml::value_set(slot(editor, VariableId::level_path), chosen.get());
    return true;
}

bool editor_open(GMLInstance* editor)
{
    Value chosen;
    gml::get_open_filename(chosen.out(), Value(kLevelFilter), Value(""));
    gml::value_set(slot(editor, VariableId::chosen_file), chosen.get());
    const std::string path = editor_text(chosen.get());
    if (path.empty()) return false;
    // level_load is given no floor number, so current_floor must be 0 before the call. The old
    // floor is kept to put back if the load is refused.
    const double floor = get(editor, VariableId::current_floor);
    set(editor, VariableId::current_floor, 0);
    if (!level_load(editor, level_name_of_path(path))) {
        // A refused level leaves the editor on the level and floor it showed.
        set(editor, VariableId::current_floor, floor);
        return false;
    }
    gml::value_set(slot(editor, VariableId::level_path), chosen.get());
    return true;
}

// Returns null if the new instance can't be found, though self's new_id is already set by then.
// Callers must test the result before writing to the dialog.
GMLInstance* editor_open_dialog(GMLInstance* self, double group, double entry, const std::string& message)
{
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEditorQuitDialog);
    set(self, VariableId::new_id, made);
    GMLInstance* dialog = instance_of(made);
    if (dialog == nullptr) return nullptr;
    set(dialog, VariableId::confirm_group, group);
    set(dialog, VariableId::confirm_entry, entry);
    gml::value_set_string(slot(dialog, VariableId::message), TxString(message));
    return dialog;
}

GMLInstance* editor_open_message(GMLInstance* self, const std::string& message)
{
    GMLInstance* dialog = editor_open_dialog(self, -1, -1, message);
    if (dialog == nullptr) return nullptr;
    // Relabels the first item and cuts the count to 1, leaving OKAY as the only choice.
    gml::value_set_string(gml::value_element(slot(dialog, VariableId::item_label), 0), TxString("OKAY"));
    set(dialog, VariableId::item_count, 1);
    return dialog;
}

}  // namespace qwv2::editor

// At most one action runs per call, and a pair that matches nothing, such as group 3 entry 1, does
// nothing.
void editor_command(GMLInstance* self, double group, double entry, double value)
{
    for (const Question& q : kQuestions) {
        if (q.group != group || q.entry != entry) continue;
        GMLInstance* dialog = qwv2::editor::editor_open_dialog(self, group, entry, q.message);
        // Only the floor tab question needs a value: the floor to load, kept in the dialog until
        // the answer comes.
        if (dialog != nullptr && group == kFloorTabs && entry == 0) set(dialog, VariableId::confirm_value, value);
        return;
    }
    for (const Notice& n : kNotices) {
        if (n.group != group || n.entry != entry) continue;
        qwv2::editor::editor_open_message(self, n.message);
        return;
    }
    if (group == 0 && entry == 1) with_every_editor([](GMLInstance* editor) { qwv2::editor::editor_save_as(editor); });
    if (group == 0 && entry == 2) with_every_editor([](GMLInstance* editor) { qwv2::editor::editor_open(editor); });
    if (group == 0 && entry == 3) run_level_check(self);
    if (group == 3 && entry == 2)
        with_every_editor([](GMLInstance* editor) {
            set(editor, VariableId::show_grid, get(editor, VariableId::show_grid) > 0 ? 0 : 1);
        });
}

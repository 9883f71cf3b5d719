// The editor's commands, named by a group (0 FILE, 1 EDIT, 2 LEVEL,
// 3 OPTIONS, 4 HELP, 10 the floor tabs), an entry and a value. The menu
// bar, the floor tabs and the editor's own keys (Ctrl+S, Ctrl+L) all come
// here, so one set of commands saves and loads and sets level_path.
// A command runs at once (save, load, the run-level check, the grid) or
// opens a confirmation dialog that records it.
#pragma once

#include <string>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self is the instance issuing the command (a dialog opens at its place).
void editor_command(gml::GMLInstance* self, double group, double entry, double value);

namespace qwv2::editor {

inline constexpr char kLevelFilter[] = "QUILLWAVE FILES|*.qwv";

// The level name a chosen path stands for: every ".qwv" removed.
std::string level_name_of_path(const std::string& path);

// Asks for a file to save the editor's level to and saves it there,
// setting chosen_file and level_path; false when the dialog was cancelled.
bool editor_save_as(gml::GMLInstance* editor);
// Asks for a level and loads its floor 0; false when cancelled or refused.
bool editor_open(gml::GMLInstance* editor);

// Opens the confirmation dialog of a command at self's place; its id goes
// to self's new_id. A message-only dialog (one OKAY button) records -1, -1.
gml::GMLInstance* editor_open_dialog(gml::GMLInstance* self, double group, double entry, const std::string& message);
gml::GMLInstance* editor_open_message(gml::GMLInstance* self, const std::string& message);

// The text of a string variable, empty for any other value.
std::string editor_text(const gml::GMLValue* value);

}  // namespace qwv2::editor

// The file chooser and the message box, drawn in the game's own window. The
// game thread waits in them as it would in a system dialog, but keeps
// presenting frames and reading the keys, and gives up at once when the
// window is asked to close.
//
// The chooser lists the level folder's ".qwv" files (the folder of the
// "system:" mount, the working directory) and a name line: typing (letters,
// digits, space, "-" and "_") edits the name, Up and Down pick a listed
// file, Enter chooses (a save adds ".qwv" to a bare name), Esc cancels. The
// answer is a name inside the level folder.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs/FileDialog.h"

class InWindowFileDialog : public platform::FileDialogProvider {
public:
    bool Show(const platform::FileDialogRequest& request, platform::WString& chosen) override;
};

// Shows the text ("#" starts a new line) until Enter, Esc or a click.
void show_in_window_message(const std::string& text);

// The level files a chooser offers from a folder's names: the ".qwv" ones,
// sorted.
std::vector<std::string> level_files_in(const std::vector<std::string>& names);
// The name a typed line chooses: ".qwv" added to a save's bare name; empty
// for an empty line.
std::string chosen_level_file(const std::string& typed, bool save);

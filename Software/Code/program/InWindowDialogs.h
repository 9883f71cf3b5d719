// The file chooser and the message box, drawn in the game's own window. The
// game thread waits in them as it would in a system dialog, but keeps
// presenting frames and reading the keys, and gives up at once when the
// window is asked to close.
//
// The chooser (FileChooser) lists the level folder's ".qwv" files (the
// folder of the "system:" mount, the working directory) and a name line:
// typing (letters, digits, space, "-", "_" and ".") edits the name, Up,
// Down and a click on a row pick a listed file, the wheel scrolls the list,
// Enter or OK chooses (a save adds ".qwv" to a bare name), Esc or CANCEL
// cancels. The answer is a name inside the level folder. The runtime's
// dialog built-ins keep the key or click that closed it from the game.
#pragma once

#include <string>

#include "platform/dialogs/FileDialog.h"

class InWindowFileDialog : public platform::FileDialogProvider {
public:
    bool Show(const platform::FileDialogRequest& request, platform::WString& chosen) override;
};

// Shows the text ("#" starts a new line) until Enter, Esc or a click.
void show_in_window_message(const std::string& text);

// What the in-window file chooser holds and how it answers the keys, the
// wheel and the mouse; the loop that draws it and reads the input is
// InWindowFileDialog.
//
// It lists the level files and keeps a name line. Typing edits the name
// (letters as capitals, digits, space, "-", "_" and "."), Backspace takes a
// character off. Up and Down move the pick through the list, and the name
// takes the picked file; the list shows 14 rows and scrolls so that the
// pick is always among them. The wheel scrolls the list without moving the
// pick. A click on a row picks its file; a click on OK chooses the name, as
// Enter does, and a click on CANCEL cancels, as Esc does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runekiln/lib/input/InputManager.h"

// A rectangle of the chooser's window; a point on its edge is outside.
struct ChooserBox {
    double left, top, right, bottom;
    bool Holds(double x, double y) const { return left < x && x < right && top < y && y < bottom; }
};

class FileChooser {
public:
    static constexpr int32_t kRowsShown = 14;
    static constexpr size_t kNameLimit = 64;
    // The window, the list's first row and the two buttons, in room
    // coordinates of a 1280 x 720 room.
    static constexpr ChooserBox kWindow{320, 160, 960, 560};
    static constexpr double kListLeft = 340, kListRight = 930, kFirstRowTop = 242, kRowHeight = 20;
    static constexpr ChooserBox kOkButton{700, 526, 804, 550};
    static constexpr ChooserBox kCancelButton{816, 526, 944, 550};

    enum class Click { Nothing, Choose, Cancel };

    FileChooser(std::vector<std::string> files, std::string name, bool save);

    // A typed character (0: none) is added while the name has room.
    void Type(char c);
    void Erase();
    // Up (-1) and Down (+1): the pick moves within the list, from no pick
    // to the first file, and the name takes the picked file.
    void Move(int32_t rows);
    // The wheel: the list's first shown row moves, within the list.
    void Scroll(int32_t rows);
    // A click at the point: a row picks its file, OK chooses, CANCEL
    // cancels.
    Click ClickAt(double x, double y);

    // The file of the row shown at the point, -1 for none.
    int32_t RowAt(double x, double y) const;
    // The top of the shown row of a file.
    static double RowTop(int32_t shownRow) { return kFirstRowTop + kRowHeight * shownRow; }

    const std::vector<std::string>& Files() const { return files_; }
    const std::string& Name() const { return name_; }
    // The picked file, -1 for none; the first file shown.
    int32_t Pick() const { return pick_; }
    int32_t First() const { return first_; }
    // How many files the list shows.
    int32_t Shown() const;
    // The name chosen by Enter or OK ("" while the name is empty).
    std::string Answer() const;

private:
    void Show(int32_t file);
    int32_t LastFirst() const;

    std::vector<std::string> files_;
    std::string name_;
    bool save_;
    int32_t pick_ = -1;
    int32_t first_ = 0;
};

// What a key types into the name, from its characters without and with
// Shift (the runtime's key table): a letter as a capital, a digit, space,
// "-", "_" (Shift and minus) and "."; 0 for every other key and character.
char chooser_character(const gml::RuntimeKey& key, bool shift);

// The level files a chooser offers from a folder's names: the ".qwv" ones,
// sorted.
std::vector<std::string> level_files_in(const std::vector<std::string>& names);
// The name a typed line chooses: its extension in any case as ".qwv",
// ".qwv" added to a save's bare name; empty for an empty line.
std::string chosen_level_file(const std::string& typed, bool save);

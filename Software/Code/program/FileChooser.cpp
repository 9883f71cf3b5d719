/*
 * Keeps the chooser's list, pick, scroll position and name line consistent as input arrives, and
 * turns the typed name into a file name. Keys and clicks both write the picked file into the name,
 * and the answer is made from the name alone, so the pick itself is never consulted for it.
 */
#include "Software/Code/program/FileChooser.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kLevelExtension = ".qwv";

bool name_character(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == ' ' ||
           c == '-' || c == '_' || c == '.';
}

}  // namespace

FileChooser::FileChooser(std::vector<std::string> files, std::string name, bool save)
    : files_(std::move(files)), name_(std::move(name)), save_(save)
{
}

void FileChooser::Type(char c)
{
    // Characters past the limit of 64 are dropped silently.
    if (c != 0 && name_.size() < kNameLimit) name_ += c;
}

void FileChooser::Erase()
{
    if (!name_.empty()) name_.pop_back();
}

void FileChooser::Move(int32_t rows)
{
    if (files_.empty()) return;
    const int32_t last = static_cast<int32_t>(files_.size()) - 1;
    // With no pick, either direction lands on the first file; otherwise the ends hold the pick, so
    // Down on the last file returns early and leaves an edited name alone.
    const int32_t next = pick_ < 0 ? 0 : std::clamp(pick_ + rows, 0, last);
    if (next == pick_) return;
    pick_ = next;
    name_ = files_[static_cast<size_t>(pick_)];
    Show(pick_);
}

void FileChooser::Scroll(int32_t rows) { first_ = std::clamp(first_ + rows, 0, LastFirst()); }

FileChooser::Click FileChooser::ClickAt(double x, double y)
{
    if (kOkButton.Holds(x, y)) return Click::Choose;
    if (kCancelButton.Holds(x, y)) return Click::Cancel;
    const int32_t file = RowAt(x, y);
    if (file >= 0) {
        // The row was visible to be clicked, so no scrolling is needed here.
        pick_ = file;
        name_ = files_[static_cast<size_t>(file)];
    }
    return Click::Nothing;
}

int32_t FileChooser::RowAt(double x, double y) const
{
    for (int32_t row = 0; row < Shown(); ++row) {
        const ChooserBox box{kListLeft, RowTop(row), kListRight, RowTop(row) + kRowHeight};
        if (box.Holds(x, y)) return first_ + row;
    }
    return -1;
}

// A short list shows fewer rows: 5 files give 5, and an empty list gives 0.
int32_t FileChooser::Shown() const { return std::min(kRowsShown, static_cast<int32_t>(files_.size()) - first_); }

std::string FileChooser::Answer() const { return chosen_level_file(name_, save_); }

// Scrolls just far enough to show the file: from first row 0, file 14 moves the list to 14 - 14 +
// 1 = 1.
void FileChooser::Show(int32_t file)
{
    if (file < first_) first_ = file;
    if (file >= first_ + kRowsShown) first_ = file - kRowsShown + 1;
}

// 20 files and 14 rows give 6; a list that fits gives 0, which pins the scroll.
int32_t FileChooser::LastFirst() const { return std::max(0, static_cast<int32_t>(files_.size()) - kRowsShown); }

char chooser_character(const gml::RuntimeKey& key, bool shift)
{
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(shift ? key.upper : key.lower)));
    return name_character(c) ? c : 0;
}

// The strict size test leaves out a file named only ".qwv".
std::vector<std::string> level_files_in(const std::vector<std::string>& names)
{
    std::vector<std::string> levels;
    for (const std::string& name : names)
        if (name.size() > kLevelExtension.size() && name.ends_with(kLevelExtension)) levels.push_back(name);
    std::sort(levels.begin(), levels.end());
    return levels;
}

// "CAVE.QWV" becomes "CAVE.qwv" for both uses, while "CAVE" becomes "CAVE.qwv" for a save and
// stays "CAVE" for a load.
std::string chosen_level_file(const std::string& typed, bool save)
{
    if (typed.empty()) return typed;
    // Letters are typed as capitals: a typed ".QWV" is the extension.
    std::string ending = typed.substr(typed.size() - std::min(typed.size(), kLevelExtension.size()));
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == kLevelExtension) return typed.substr(0, typed.size() - ending.size()) + std::string(kLevelExtension);
    return save ? typed + std::string(kLevelExtension) : typed;
}

// The level files under the "system:" mount: a header for the whole level
// (N + ".qwv") and three files for each floor F, named from N + "_" + F
// (markers ".obj", tiles ".tls", walls ".wll"). The "_" keeps the floor
// number apart from a name that ends in digits: "A1" floor 0 and "A"
// floor 10 are different files.
//
// Saving writes the header and the current floor as one unit: a stop
// anywhere leaves the level as it was or as saved, whole (LevelSaveUnit.h);
// loading first finishes what a stopped save left, then reads and checks
// all four files and changes the level only when every one is sound and
// the floor fits in the instances the editor can hold.
// A file that is missing reads as empty (a missing header leaves a new
// level's settings). A refused file leaves the level as it was and says so
// in a message naming the file and its line; one that is there but cannot
// be read whole (a folder in its place) is refused too, and named in one
// line on standard error.
#pragma once

#include <cstddef>
#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

// Writes the header and the current floor's three files as one unit; self
// is the editor. A save that cannot be written leaves the files as they
// were and says so in one line on standard error.
void level_save(gml::GMLInstance* self, const std::string& name);
// Replaces the level with the current floor of the files and their header,
// then sets the factions the character allows; false (nothing changed, a
// message shown) when a file is refused.
bool level_load(gml::GMLInstance* self, const std::string& name);
// Deletes every file of the editor's scratch folder, "EditorData" in the
// working directory, and nothing outside it.
void editor_purge_data_folder();

namespace qwv2::editor {

// The names the files of level N and floor F have.
std::string level_header_file(const std::string& name);
std::string level_floor_base(const std::string& name, double floor);

// level_load without its message: the message that refuses the files, or
// the empty string when the level was loaded. A floor with more instances
// than the editor can hold beside its own is refused too, naming the file
// and both counts; the floor shown gives its room back to the one loaded.
std::string level_load_checked(gml::GMLInstance* self, const std::string& name);

// The texts of a level's four files (header, tiles, markers, walls) with the
// names they go by in messages.
struct LevelTexts {
    std::string header_file, floor_base;
    bool have_header = false;  // a header that opened and holds something
    std::string header, tiles, markers, walls;
};
// The floor the editor shows and the level's settings, as the files would
// hold them.
LevelTexts level_copy_shown(gml::GMLInstance* self);
// Loads such a copy as level_load_checked loads the files.
std::string level_load_copy(gml::GMLInstance* self, const LevelTexts& copy);

// The tile records of every listed tile that exists, each tile once: six
// lines each (background, left, top, x, y, depth). Self is the editor.
std::string level_tiles_text(gml::GMLInstance* self);
// Replaces a file's whole content; a file that does not open is skipped.
// On a disk folder the file is replaced durably (a temporary, synced, then
// renamed over it), so a stop leaves the old file or the new one.
void level_write_file(const std::string& file, const std::string& text);
// A number as one line of the files ("%g" and a line feed).
std::string level_number_line(double number);

// The bytes of a file named as the text-file built-ins name it; false when
// it does not open.
bool level_file_text(const std::string& file, std::string& text);

// How a level file read: missing (empty text), read whole, or there but not
// readable whole (a folder in its place, a read that fails, more than
// kLevelFileMostBytes), which leaves the text empty.
enum class LevelTextRead { missing, read, damaged };
inline constexpr size_t kLevelFileMostBytes = size_t{64} << 20;
LevelTextRead level_file_read(const std::string& file, std::string& text);

}  // namespace qwv2::editor

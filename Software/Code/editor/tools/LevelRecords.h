// The text form of the editor's level files: one value a line, each line
// ended by a line feed, records of a fixed number of lines following each
// other to the end of the file, with no header, count or version.
//
// The files are the user's to copy and edit, so a reader checks a whole
// file before anything of it is used: a line that is no number, a record
// cut short by the end of the file, an object of the wrong kind or a
// sprite or background the tables lack refuses the file, naming the line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qwv2::editor {

// What one kind of floor file holds: the lines of a record and the checks
// its values pass.
enum class LevelFileKind {
    markers,  // object (a marker kind), x, y, sprite, angle, spawned object, frame
    tiles,    // background, left, top, x, y, depth
    walls,    // object (a wall, obstacle or door kind), x, y, sprite, angle
};

size_t level_record_lines(LevelFileKind kind);

using LevelRecord = std::vector<double>;

// The outcome of reading a file's text: every record, or the first fault
// with its line (1-based) and a short reason.
struct LevelFileRead {
    std::vector<LevelRecord> records;
    int32_t bad_line = 0;
    std::string reason;
    bool ok() const { return bad_line == 0; }
};

// The lines of a text: split at line feeds, a carriage return right before
// one dropped with it (a line end may be CR LF), a last line without its
// line feed still counted. A carriage return anywhere else stays in its
// line: no number holds one, and a header's name with one is refused, so
// every file reads the same whichever way it is opened.
std::vector<std::string_view> level_text_lines(std::string_view text);

// The number a line holds (blanks around it allowed); false for an empty
// line, a line with anything else in it, or a number that is not finite.
bool level_line_number(std::string_view line, double& number);

// Reads and checks a floor file's text against the loaded tables.
LevelFileRead level_read_floor_text(std::string_view text, LevelFileKind kind);

// The header: name, character, music track, top floor, export floor, then
// at most two records of object, x, y, sprite, angle, spawned object (a
// third and later are not read).
struct LevelHeader {
    std::string name;
    double character = 0;
    double music = 0;
    double top_floor = 0;
    double export_floor = 0;
    std::vector<LevelRecord> extras;
};

struct LevelHeaderRead {
    LevelHeader header;
    int32_t bad_line = 0;
    std::string reason;
    bool ok() const { return bad_line == 0; }
};

inline constexpr double kLevelCharacters = 9;
inline constexpr double kLevelTracks = 21;
// The highest floor number a level may have: seven floors, 0 to 6.
inline constexpr double kLevelTopFloorMost = 6;

LevelHeaderRead level_read_header_text(std::string_view text);

// "%g" of a number, as the files hold it.
std::string level_number_text(double number);

// Whether an object may stand in a floor file: a marker kind, or a kind of
// wall, obstacle or door (the kinds derived from them included).
bool level_marker_object(double object);
bool level_wall_object(double object);

}  // namespace qwv2::editor

// The progress files: small text files of the save-data store, one value per
// line, mirrored by a script global. Every file is described once in a table
// (name, line count, the lines a new file gets, lines the loader does not
// read, whether its last line ends with a line feed) and loaded, created and
// rewritten by the same few functions, which keep their file handle in the
// caller's `save_file` and their counter in its `loop_index`, as the game's
// scripts do.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/Globals.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::progress {

struct ProgressFileSpec {
    const char* name;              // without the leading backslash: "highscore", "achievements\\achievement9"
    catalogue::GlobalSlot global;  // the array (or, for a one-value file, the scalar) it mirrors
    int32_t lines;
    const char* defaultLine;  // the text of a new file's lines after its leading "1" lines
    double defaultValue;      // the value those lines give the array, and a missing or unreadable line
    int32_t leadingOnes;      // lines a new file starts with "1" (and the array with 1)
    int32_t fixedEntries;     // leading entries set to 1 and not read from the file
    bool lineEnd;             // whether every line, the last included, ends with a line feed
    bool scalar;              // a one-value file kept in a plain global, not an array
    bool localHandle;         // the loader keeps its handle to itself, not in the caller's save_file
};

// The progress files, in no particular order; find one by name with
// progress_file.
std::span<const ProgressFileSpec> progress_files();
// The file of that name (without a leading backslash); null when none.
const ProgressFileSpec* progress_file(const char* name);

// "\" + name after the runtime's working directory.
std::string progress_path(const char* name);

// The text a progress writer stores for a number: an integral value within
// the int32 range in full ("1234567"), any other in a form that reads back
// as the same number (integral ones in full, the infinities as "1e999" and
// "-1e999"; NaN, which nothing reads back as, as "0").
std::string progress_number_text(double number);

// Element `index` of an array global (made an array on the first write).
gml::GMLValue* progress_element(catalogue::GlobalSlot slot, int32_t index);
double progress_number(catalogue::GlobalSlot slot, int32_t index);

// Whether the save data holds the file (file_exists of its progress path).
bool progress_file_exists(const char* name);

// Load-or-create: reads the file into its global when it exists, else
// creates it with its default lines and sets the defaults.
void progress_file_load(gml::GMLInstance* self, const ProgressFileSpec& file);
// Rewrite: deletes the file when it exists and writes every entry of its
// global. An existing file that is short, or holds a line that does not
// begin with a number, is first copied whole to "<name>.damaged" and named
// on standard error, so a damaged file is never lost silently.
void progress_file_rewrite(gml::GMLInstance* self, const ProgressFileSpec& file);

// Whether the bytes hold the file's lines as its writer leaves them: enough
// lines, each beginning with a number and, where the file has line ends,
// ended by one (lines after the last are ignored).
bool progress_file_is_whole(const ProgressFileSpec& file, std::string_view bytes);
// Copies the file whole to "<name>.damaged" when it exists and is short or
// holds a line that does not begin with a number, and names it in one line on
// standard error. An earlier copy is never replaced: a later damage takes
// "<name>.damaged.2" up to ".damaged.9".
void progress_keep_damaged_copy(const ProgressFileSpec& file);

// Whether the text begins with a number as the value reader takes it.
bool progress_line_is_number(std::string_view text);

}  // namespace qwv2::progress

/*
 * Keeps small text files in step with script globals, following one table row per file. Loading
 * reads a present file line by line into its global, or creates an absent one and gives file and
 * global the same defaults. Rewriting goes the other way and writes out whatever the global holds,
 * so a file has to be loaded before it is rewritten or its stored values are replaced. Before
 * that, a file whose lines do not pass the number check is copied aside and reported. Both
 * directions leave their handle and counter in the caller's instance variables, unless the row
 * says otherwise.
 */
#include "Software/Code/state/files/ProgressFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/files/TxFile.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/MountPath.h"

namespace qwv2::progress {

namespace {

// Copies of damaged progress files kept side by side at most.
constexpr int kMostDamagedCopies = 9;

using catalogue::GlobalSlot;
using gml::script::Value;

// The values stand in the field order of ProgressFileSpec. Leading ones shape only a new file,
// while fixed entries also override an existing one. "trooper.dat" has 2 and 2: entries 0 and 1
// are 1 whatever its lines say, and reading starts at entry 2. "levels.dat" has 2 and 0: it is
// created with two "1" lines, but later loads take those entries from the file.
constexpr ProgressFileSpec kFiles[] = {
    // name, global, lines, default line, default value, leading ones, fixed, line end, scalar, local handle
    {"highscore", GlobalSlot::high_scores, 27, "0", 0.0, 0, 0, true, false, false},
    {"hardscore", GlobalSlot::hard_high_scores, 27, "0", 0.0, 0, 0, true, false, false},
    {"besttime", GlobalSlot::best_times, 27, "-1", -1.0, 0, 0, true, false, false},
    {"hardtime", GlobalSlot::hard_best_times, 27, "-1", -1.0, 0, 0, true, false, false},
    {"levels.dat", GlobalSlot::levels_unlocked, 27, "0", 0.0, 2, 0, true, false, true},
    {"hardlevels.dat", GlobalSlot::hard_levels_unlocked, 27, "0", 0.0, 2, 0, true, false, true},
    {"achievements\\achievement9", GlobalSlot::achievement9_marks, 4, "0", 0.0, 0, 0, true, false, false},
    {"achievements\\achievement10", GlobalSlot::achievement10_marks, 3, "0", 0.0, 0, 0, true, false, false},
    {"achievements\\achievement11", GlobalSlot::achievement11_marks, 3, "0", 0.0, 0, 0, true, false, false},
    {"achievements\\achievement12", GlobalSlot::achievement12_marks, 3, "0", 0.0, 0, 0, true, false, false},
    {"achievements\\achievement13", GlobalSlot::achievement13_marks, 10, "0", 0.0, 0, 0, true, false, false},
    {"achievements\\achievement14", GlobalSlot::achievement14_marks, 33, "0", 0.0, 0, 0, true, false, false},
    {"achievements.dat", GlobalSlot::achievements, 29, "0", 0.0, 0, 0, true, false, false},
    {"crew.dat", GlobalSlot::crew_unlocks, 4, "0", 0.0, 1, 1, true, false, false},
    {"viper.dat", GlobalSlot::viper_unlocks, 3, "0", 0.0, 1, 1, true, false, false},
    {"trooper.dat", GlobalSlot::trooper_unlocks, 5, "0", 0.0, 2, 2, true, false, false},
    {"heir.dat", GlobalSlot::heir_unlocks, 3, "0", 0.0, 1, 1, true, false, false},
    {"money.dat", GlobalSlot::money_collected, 1, "0", 0.0, 0, 0, false, true, false},
    {"ending.dat", GlobalSlot::endings, 3, "0", 0.0, 0, 0, true, false, true},
};

const int32_t kLoopIndex = catalogue::ToIndex(catalogue::VariableId::loop_index);
const int32_t kSaveFile = catalogue::ToIndex(catalogue::VariableId::save_file);

// A one-value file is read and written without the counter.
void set_loop_index(gml::GMLInstance* self, const ProgressFileSpec& file, int32_t value)
{
    if (file.scalar) return;
    gml::value_set_real(gml::script::own_slot(self, kLoopIndex), static_cast<double>(value));
}

// Sets entry `index` of the file's global.
void set_entry(const ProgressFileSpec& file, int32_t index, double value)
{
    // The scalar case ignores the index, so a one-value file must have a line count of 1; with
    // more, each line would overwrite the one before.
    gml::GMLValue* target = file.scalar ? gml::script::global(file.global) : progress_element(file.global, index);
    gml::value_set_real(target, value);
}

// The reading side of set_entry. It goes through progress_number, which also copes with a global
// that is not an array yet.
double entry(const ProgressFileSpec& file, int32_t index)
{
    if (file.scalar) return gml::script::global_number(file.global);
    return progress_number(file.global, index);
}

// Opens the progress path into the caller's save_file, or into `local` for
// a file whose loader keeps its handle to itself.
gml::GMLValue* open_handle(gml::GMLInstance* self, const ProgressFileSpec& file, bool write, Value& local)
{
    Value path(progress_path(file.name));
    // For a localHandle file the returned pointer points into the caller's `local`, which must
    // therefore stay alive until close_handle has run.
    gml::GMLValue* handle = file.localHandle ? local.get() : gml::script::own_slot(self, kSaveFile);
    Value opened;
    if (write) gml::file_text_open_write(opened.get(), path.get());
    else gml::file_text_open_read(opened.get(), path.get());
    // Stored whether or not the open worked; progress_file_rewrite inspects the stored value to
    // find out.
    gml::value_set(handle, opened.get());
    return handle;
}

// The line end is a separate write, so a file without line ends, such as "money.dat", holds
// nothing but its number.
void write_text_line(gml::GMLValue* handle, const std::string& text, bool lineEnd)
{
    Value value(text), ignored;
    gml::file_text_write_string(ignored.get(), handle, value.get());
    if (lineEnd) gml::file_text_writeln(ignored.out(), handle);
}

void close_handle(gml::GMLValue* handle)
{
    Value ignored;
    gml::file_text_close(ignored.get(), handle);
}

// The engine path of a progress file, empty when the name leaves the store.
TxString engine_path(const char* name)
{
    TxString path;
    gml::file_slot_path(TxStringView(name), path);
    return path;
}

// The file's bytes; false when it does not open.
bool read_whole(const TxString& path, std::string& out)
{
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileRead, true);
    if (!file || !file->IsReady()) return false;
    out.assign(static_cast<size_t>(file->GetSize()), '\0');
    // Shrinks the buffer to the count that was read, so a short read leaves no zero bytes to be
    // taken for line text. An empty file skips the read and still counts as opened.
    if (!out.empty()) out.resize(file->Read(out.data(), static_cast<uint32_t>(out.size())));
    return true;
}

}  // namespace

bool progress_file_is_whole(const ProgressFileSpec& file, std::string_view bytes)
{
    size_t position = 0;
    for (int32_t line = 0; line < file.lines; ++line) {
        // The file ended too early. With three lines expected and the bytes "0\n1\n", the third
        // pass starts at position 4, which is also the size.
        if (position >= bytes.size()) return false;
        size_t end = bytes.find('\n', position);
        std::string_view text =
            bytes.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
        // Just the start of the line is checked, so "12abc" or a carriage return before the line
        // feed still passes.
        if (!progress_line_is_number(text)) return false;
        // A line without a line feed is accepted in one case: the last line of a file that is
        // written without line ends. "120" is whole for "money.dat", while "0\n1\n0" is not whole
        // for a three-line file with line ends.
        if (end == std::string_view::npos) return !file.lineEnd && line + 1 == file.lines;
        position = end + 1;
    }
    return true;
}

void progress_keep_damaged_copy(const ProgressFileSpec& file)
{
    TxString path = engine_path(file.name);
    if (path.IsEmpty()) return;
    std::string bytes;
    // A file that cannot be read ends here as well, without a copy or a report.
    if (!read_whole(path, bytes) || progress_file_is_whole(file, bytes)) return;
    // An earlier damage keeps its copy: this one takes the next free name.
    std::string copyName;
    TxString copyPath;
    // Tries "highscore.damaged", then "highscore.damaged.2" and so on up to ".9", and stops at the
    // first name not in use. When all are taken, copyName stays empty and the report says that no
    // copy was kept.
    for (int copy = 1; copy <= kMostDamagedCopies && copyName.empty(); ++copy) {
        std::string name = std::string(file.name) + ".damaged";
        if (copy > 1) name += "." + std::to_string(copy);
        TxString candidate = engine_path(name.c_str());
        if (candidate.IsEmpty() || TxFile::Exists(candidate)) continue;
        copyName = name;
        copyPath = candidate;
    }
    TxPointer<TxFile> copy;
    if (!copyName.empty()) copy = TxFile::Open(copyPath, kTxFileWrite, true);
    // From here on an empty copyName means that no copy could be made; it selects the wording of
    // the report below.
    if (!copy || !copy->IsReady()) copyName.clear();
    if (copy && !copyName.empty()) {
        if (!bytes.empty()) copy->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        copy->Close();
    }
    const std::string shown = std::string("savedata:") + file.name;
    if (copyName.empty())
        platform::ReportDamagedFile("progress file", shown.c_str(),
                                    "its defaults are used and it is written again; no copy of it could be kept",
                                    std::string(), true);
    else
        platform::ReportDamagedFile("progress file", shown.c_str(), "its defaults are used and it is written again",
                                    copyName);
}

std::span<const ProgressFileSpec> progress_files() { return kFiles; }

// The match is exact, including case and the backslash in the achievement names. The result points
// into the constant table, so it stays valid and must not be freed.
const ProgressFileSpec* progress_file(const char* name)
{
    for (const ProgressFileSpec& file : kFiles)
        if (std::strcmp(file.name, name) == 0) return &file;
    return nullptr;
}

std::string progress_path(const char* name)
{
    std::string path;
    // Without a text in the working directory global the path is just the backslash and the name.
    if (TxString* directory = gml::value_text(&gml::working_directory_global())) path = directory->ToStdString();
    path += '\\';
    path += name;
    return path;
}

std::string progress_number_text(double number)
{
    // The range test has to come before the cast, since converting a double outside the int32
    // range is undefined. The longest text, "-2147483648", fits the buffer with its terminator.
    if (std::isfinite(number) && number == std::trunc(number) && number >= -2147483648.0 && number <= 2147483647.0) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(number));
        return text;
    }
    // Every other number in a form that reads back as the same number (the
    // runtime's own text keeps six significant digits): integral ones with
    // all their digits, the others in the shortest form that reads back
    // exactly. The infinities as a number beyond every double, which reads
    // back as the same infinity; NaN, which no line reads back as, as 0.
    if (std::isnan(number)) return "0";
    if (std::isinf(number)) return number > 0 ? "1e999" : "-1e999";
    char text[400];
    // 3000000000 is past int32 and comes out here as "3000000000". From 1e21 on, integral values
    // take the shortest form below, such as "1e+21".
    if (number == std::trunc(number) && std::fabs(number) < 1e21) {
        std::snprintf(text, sizeof text, "%.0f", number);
        return text;
    }
    // to_chars writes no terminating zero, so the string is built from the range it reports.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, number);
    return std::string(text, written.ptr);
}

gml::GMLValue* progress_element(catalogue::GlobalSlot slot, int32_t index)
{
    // A negative index would wrap to a huge unsigned one, so callers check the sign first.
    return gml::value_element(gml::script::global(slot), static_cast<uint32_t>(index));
}

double progress_number(catalogue::GlobalSlot slot, int32_t index)
{
    gml::GMLValue* array = gml::script::global(slot);
    // A plain value counts as entry 0 of an array: a global holding 5 gives 5 for index 0 and 0
    // for every other index.
    if (gml::value_tag(array) != gml::ValueTag::Array) return index == 0 ? gml::value_number(array) : 0.0;
    return gml::value_number(gml::value_element_get(array, static_cast<uint32_t>(index)));
}

bool progress_file_exists(const char* name)
{
    Value path(progress_path(name)), result;
    gml::file_exists(result.get(), path.get());
    return gml::value_number(result.get()) > 0.0;
}

bool progress_line_is_number(std::string_view text)
{
    // Accepts blanks or tabs, one optional sign, then a digit or a point followed by a digit. "
    // -1", "+.5" and "7 x" pass; "", "-", "." and "abc" do not.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 127 can be.
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) return true;
    return i + 1 < text.size() && text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i + 1]));
}

void progress_file_load(gml::GMLInstance* self, const ProgressFileSpec& file)
{
    if (progress_file_exists(file.name)) {
        Value local;
        gml::GMLValue* handle = open_handle(self, file, false, local);
        set_loop_index(self, file, file.fixedEntries);
        Value ignored;
        for (int32_t index = 0; index < file.fixedEntries; ++index) {
            set_entry(file, index, 1.0);
            // The line of a fixed entry is still stepped over, so that the next read starts at the
            // line belonging to the next entry.
            gml::file_text_readln(ignored.out(), handle);
        }
        for (int32_t index = file.fixedEntries; index < file.lines; ++index) {
            Value line, number;
            gml::file_text_read_string(line.get(), handle);
            gml::value_to_real(number.get(), line.get());
            // A missing or unreadable line gives the file's default: 0, or
            // for a best time -1 (no time yet), since a time of 0 is never
            // beaten.
            TxString* text = gml::value_text(line.get());
            bool readable = text != nullptr && progress_line_is_number(
                                                   std::string_view(text->CStr(), static_cast<size_t>(text->Length())));
            set_entry(file, index, readable ? gml::value_number(number.get()) : file.defaultValue);
            // Reading the string stops at the line end; this call moves on to the next line.
            // Without it every later entry would read an empty text and get the default.
            gml::file_text_readln(ignored.out(), handle);
            set_loop_index(self, file, index + 1);
        }
        close_handle(handle);
        return;
    }
    Value local;
    gml::GMLValue* handle = open_handle(self, file, true, local);
    set_loop_index(self, file, 0);
    for (int32_t index = 0; index < file.lines; ++index) {
        // File and global are filled in the same pass so that they agree. For "heir.dat" the lines
        // are "1", "0", "0" and the entries 1, 0, 0.
        bool one = index < file.leadingOnes;
        write_text_line(handle, one ? "1" : file.defaultLine, file.lineEnd);
        set_entry(file, index, one ? 1.0 : file.defaultValue);
        set_loop_index(self, file, index + 1);
    }
    close_handle(handle);
}

void progress_file_rewrite(gml::GMLInstance* self, const ProgressFileSpec& file)
{
    // Must run before the open below, which discards the lines that the copy is made from.
    if (progress_file_exists(file.name)) progress_keep_damaged_copy(file);
    // Opening for writing replaces the file's lines, so the old file is not
    // deleted first: when no handle is free the open answers no handle and
    // the file keeps its lines instead of being lost.
    Value local;
    gml::GMLValue* handle = open_handle(self, file, true, local);
    // Leaves before the counter is touched and before anything is written to a handle that is not
    // a number.
    if (gml::value_tag(gml::value_scalar(handle)) != gml::ValueTag::Real) return;
    set_loop_index(self, file, 0);
    for (int32_t index = 0; index < file.lines; ++index) {
        write_text_line(handle, progress_number_text(entry(file, index)), file.lineEnd);
        set_loop_index(self, file, index + 1);
    }
    close_handle(handle);
}

}  // namespace qwv2::progress

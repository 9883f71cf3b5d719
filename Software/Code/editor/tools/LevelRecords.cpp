/*
 * Turns the text of level files into checked records of numbers, or into the first fault found and
 * its line. Both readers split the text with level_text_lines, convert it through read_numbers,
 * and only then test a record's indices against the loaded tables. A refused text gives back no
 * records and a default header, so a caller cannot pick up half a level. The resource database and
 * handle registry must exist beforehand; without them no marker, wall, sprite or background
 * passes.
 */
#include "Software/Code/editor/tools/LevelRecords.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "catalogue/Objects.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::editor {

namespace {

using catalogue::ObjectId;
using catalogue::ToIndex;

constexpr size_t kHeaderLines = 5;
// One line fewer than a marker record of a floor file, which ends with a frame.
constexpr size_t kHeaderExtraLines = 6;
constexpr size_t kHeaderExtrasRead = 2;
// A parent chain longer than this is taken as broken tables, not a kind.
constexpr int32_t kParentChainMost = 64;

bool whole_index(double value, int32_t& index)
{
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // The range is tested before the cast, since casting a double outside int32_t is undefined.
    // Written as a negation, the test also turns away NaN, for which both comparisons are false.
    if (!(value >= kLowest && value <= kHighest)) return false;
    if (value != std::trunc(value)) return false;
    index = static_cast<int32_t>(value);
    return true;
}

bool object_loaded(double value, int32_t& object)
{
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    // The order of the tests matters: whole_index fills object before it is compared, and the null
    // and range tests guard the lookup. The index may be set even when the result is false, so use
    // it only on true.
    return whole_index(value, object) && data != nullptr && registry != nullptr && object >= 0 &&
           object < data->ObjectCount() && registry->GetObject(object) != nullptr;
}

bool descends_from(int32_t object, ObjectId ancestor)
{
    // The object itself is compared first, so a kind counts as its own descendant. The walk ends
    // at a negative parent, or after 64 comparisons if the parents form a loop.
    for (int32_t step = 0; step < kParentChainMost && object >= 0; ++step) {
        if (object == ToIndex(ancestor)) return true;
        object = gml::script::object_parent(object);
    }
    return false;
}

// -1 (no sprite) or a sprite of the tables.
bool sprite_loaded(double value)
{
    int32_t sprite = 0;
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    if (!whole_index(value, sprite) || data == nullptr) return false;
    return sprite == -1 || (sprite >= 0 && data->GetSpriteRecord(sprite) != nullptr);
}

bool background_loaded(double value)
{
    int32_t background = 0;
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    return whole_index(value, background) && data != nullptr && background >= 0 &&
           data->GetBackgroundRecord(background) != nullptr;
}

// 0 (nothing) or an object of the tables.
bool spawned_object(double value)
{
    int32_t object = 0;
    // Zero is accepted before the tables are asked, so object index 0 cannot be named as a spawned
    // object.
    return value == 0 || object_loaded(value, object);
}

// The first fault of a whole record (its first line given), or nullptr.
const char* record_fault(const LevelRecord& r, LevelFileKind kind, size_t& field)
{
    // Needs a record of the full width for its kind. Each failing case sets field through the
    // comma operator, as an offset from the record's first line; on nullptr it is untouched.
    // Positions, angles, depths and frames have no check beyond being finite numbers.
    switch (kind) {
    case LevelFileKind::markers:
        if (!level_marker_object(r[0])) return field = 0, "not a marker object";
        if (!sprite_loaded(r[3])) return field = 3, "no such sprite";
        if (!spawned_object(r[5])) return field = 5, "no such object";
        return nullptr;
    case LevelFileKind::tiles:
        if (!background_loaded(r[0])) return field = 0, "no such background";
        return nullptr;
    case LevelFileKind::walls:
        if (!level_wall_object(r[0])) return field = 0, "not a wall, obstacle or door";
        if (!sprite_loaded(r[3])) return field = 3, "no such sprite";
        return nullptr;
    }
    return nullptr;
}

// Numbers of the lines [first, first + count) into record, or the first
// line that is none.
bool read_numbers(const std::vector<std::string_view>& lines, size_t first, size_t count, LevelRecord& record,
                  size_t& bad)
{
    record.assign(count, 0);
    for (size_t k = 0; k < count; ++k) {
        if (!level_line_number(lines[first + k], record[k])) {
            // Zero-based within the whole text, unlike the field of record_fault, which counts
            // from the record's start.
            bad = first + k;
            return false;
        }
    }
    return true;
}

}  // namespace

size_t level_record_lines(LevelFileKind kind)
{
    switch (kind) {
    case LevelFileKind::markers:
        return 7;
    case LevelFileKind::tiles:
        return 6;
    case LevelFileKind::walls:
        return 5;
    }
    // Must not be 0: level_read_floor_text steps by this width and would never advance.
    return 1;
}

std::vector<std::string_view> level_text_lines(std::string_view text)
{
    // The views point into the caller's text, which has to outlive them. An empty text gives no
    // lines, "5\n" gives one, and "5\n\n" gives two, the second empty.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A carriage return is part of a line end only right before its
        // line feed; anywhere else it stays in the line, which the readers
        // then refuse.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool level_line_number(std::string_view line, double& number)
{
    constexpr std::string_view kBlanks = " \t";
    const size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return false;
    const size_t last = line.find_last_not_of(kBlanks);
    // strtod needs a terminated string, which a view into the text does not provide.
    const std::string digits(line.substr(first, last - first + 1));
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const double value = std::strtod(digits.c_str(), &end);
    // The end test refuses "12 px", where parsing stops after 12. ERANGE catches 1e999, and
    // isfinite catches "inf" and "nan", which strtod accepts. On failure number keeps its old
    // value.
    if (end != digits.c_str() + digits.size() || errno == ERANGE || !std::isfinite(value)) return false;
    number = value;
    return true;
}

LevelFileRead level_read_floor_text(std::string_view text, LevelFileKind kind)
{
    LevelFileRead read;
    const std::vector<std::string_view> lines = level_text_lines(text);
    const size_t width = level_record_lines(kind);
    for (size_t first = 0; first < lines.size(); first += width) {
        if (first + width > lines.size()) {
            read.bad_line = static_cast<int32_t>(lines.size());
            read.reason = "record cut short";
            break;
        }
        LevelRecord record;
        size_t bad = 0;
        if (!read_numbers(lines, first, width, record, bad)) {
            read.bad_line = static_cast<int32_t>(bad + 1);
            read.reason = "not a number";
            break;
        }
        size_t field = 0;
        if (const char* fault = record_fault(record, kind, field)) {
            read.bad_line = static_cast<int32_t>(first + field + 1);
            read.reason = fault;
            break;
        }
        read.records.push_back(std::move(record));
    }
    // Records before the fault were already stored and are dropped here. An empty text never
    // enters the loop and is sound, with no records.
    if (!read.ok()) read.records.clear();
    return read;
}

LevelHeaderRead level_read_header_text(std::string_view text)
{
    LevelHeaderRead read;
    const std::vector<std::string_view> lines = level_text_lines(text);
    // Takes a zero-based line and also discards header values already filled in, such as the name.
    auto refuse = [&read](size_t line, const char* reason) {
        read.bad_line = static_cast<int32_t>(line + 1);
        read.reason = reason;
        read.header = LevelHeader{};
        return read;
    };
    if (lines.size() < kHeaderLines) return refuse(lines.empty() ? 0 : lines.size() - 1, "header cut short");
    // level_text_lines removes just one carriage return before a line feed, so a name ending in
    // two still holds one here.
    if (lines[0].find('\r') != std::string_view::npos) return refuse(0, "a carriage return inside the name");
    read.header.name = std::string(lines[0]);
    LevelRecord values;
    size_t bad = 0;
    if (!read_numbers(lines, 1, kHeaderLines - 1, values, bad)) return refuse(bad, "not a number");
    int32_t whole = 0;
    if (!whole_index(values[0], whole) || whole < 0 || whole >= kLevelCharacters) return refuse(1, "no such character");
    if (!whole_index(values[1], whole) || whole < 0 || whole >= kLevelTracks) return refuse(2, "no such track");
    if (!whole_index(values[2], whole) || whole < 0 || whole > kLevelTopFloorMost) return refuse(3, "no such floor");
    if (!whole_index(values[3], whole) || whole < 0 || whole > kLevelTopFloorMost) return refuse(4, "no such floor");
    read.header.character = values[0];
    read.header.music = values[1];
    read.header.top_floor = values[2];
    read.header.export_floor = values[3];
    for (size_t first = kHeaderLines; first < lines.size() && read.header.extras.size() < kHeaderExtrasRead;
         first += kHeaderExtraLines) {
        if (first + kHeaderExtraLines > lines.size()) return refuse(lines.size() - 1, "record cut short");
        LevelRecord record;
        if (!read_numbers(lines, first, kHeaderExtraLines, record, bad)) return refuse(bad, "not a number");
        if (!level_marker_object(record[0]) && !level_wall_object(record[0]))
            return refuse(first, "not a marker, wall, obstacle or door");
        if (!sprite_loaded(record[3])) return refuse(first + 3, "no such sprite");
        if (!spawned_object(record[5])) return refuse(first + 5, "no such object");
        read.header.extras.push_back(std::move(record));
    }
    return read;
}

std::string level_number_text(double number)
{
    char text[64];
    // "%g" keeps six significant digits: 1234567 is written as 1.23457e+06 and reads back as
    // 1234570.
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

bool level_marker_object(double value)
{
    constexpr ObjectId kMarkers[] = {ObjectId::objEditorPlayerMarker, ObjectId::objEditorStartMarker,
                                     ObjectId::objEditorEnemyMarker, ObjectId::objEditorObjectMarker};
    int32_t object = 0;
    if (!object_loaded(value, object)) return false;
    // Markers must match exactly; a kind derived from one is refused, unlike the walls below.
    for (ObjectId marker : kMarkers)
        if (object == ToIndex(marker)) return true;
    return false;
}

bool level_wall_object(double value)
{
    int32_t object = 0;
    if (!object_loaded(value, object)) return false;
    // These are the same three roots that editor_clear_walls destroys, so what a walls file may
    // hold is also what clearing removes.
    return descends_from(object, ObjectId::objWall) || descends_from(object, ObjectId::objSolidObstacle) ||
           descends_from(object, ObjectId::objSwingDoorB);
}

}  // namespace qwv2::editor

// The editor's level files, as a user may have copied or edited them: the
// first byte chooses the file (0 markers, 1 tiles, 2 walls, 3 header), the
// rest is its text. Whatever the bytes, a file is read whole or refused
// with a line inside it; what is read holds only finite numbers, objects of
// the file's kinds and sprites or backgrounds of the tables; and writing
// what was read and reading it again gives the same records.
#include "FuzzSupport.h"
#include "Software/Code/editor/tools/LevelRecords.h"
#include "TestPlayRuntime.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qwv2::editor::LevelFileKind;
using qwv2::editor::LevelRecord;

std::string written(const std::vector<LevelRecord>& records)
{
    std::string text;
    for (const LevelRecord& record : records)
        for (double value : record) text += qwv2::editor::level_number_text(value) + '\n';
    return text;
}

void check_records(const std::vector<LevelRecord>& records, size_t width)
{
    for (const LevelRecord& record : records) {
        FUZZ_CHECK(record.size() == width);
        for (double value : record) FUZZ_CHECK(std::isfinite(value));
    }
}

void check_floor(std::string_view text, LevelFileKind kind)
{
    const qwv2::editor::LevelFileRead read = qwv2::editor::level_read_floor_text(text, kind);
    const size_t lines = qwv2::editor::level_text_lines(text).size();
    const size_t width = qwv2::editor::level_record_lines(kind);
    if (!read.ok()) {
        FUZZ_CHECK(read.records.empty());
        FUZZ_CHECK(read.bad_line >= 1 && static_cast<size_t>(read.bad_line) <= lines);
        FUZZ_CHECK(!read.reason.empty());
        return;
    }
    FUZZ_CHECK(read.records.size() * width == lines);
    check_records(read.records, width);
    for (const LevelRecord& record : read.records) {
        if (kind == LevelFileKind::markers) FUZZ_CHECK(qwv2::editor::level_marker_object(record[0]));
        if (kind == LevelFileKind::walls) FUZZ_CHECK(qwv2::editor::level_wall_object(record[0]));
        if (kind != LevelFileKind::tiles)
            FUZZ_CHECK(record[3] == -1 || (record[3] >= 0 && record[3] < testplayfuzz::kSprites));
        else FUZZ_CHECK(record[0] >= 0 && record[0] < testplayfuzz::kBackgrounds);
    }
    // Read after write: the written form reads back, and stays as it is.
    const std::string once = written(read.records);
    const qwv2::editor::LevelFileRead again = qwv2::editor::level_read_floor_text(once, kind);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(written(again.records) == once);
}

void check_header(std::string_view text)
{
    const qwv2::editor::LevelHeaderRead read = qwv2::editor::level_read_header_text(text);
    const size_t lines = qwv2::editor::level_text_lines(text).size();
    if (!read.ok()) {
        FUZZ_CHECK(read.bad_line >= 1 && static_cast<size_t>(read.bad_line) <= std::max<size_t>(lines, 1));
        return;
    }
    const qwv2::editor::LevelHeader& h = read.header;
    FUZZ_CHECK(h.extras.size() <= 2);
    check_records(h.extras, 6);
    FUZZ_CHECK(h.character >= 0 && h.character < qwv2::editor::kLevelCharacters);
    FUZZ_CHECK(h.top_floor >= 0 && h.top_floor <= qwv2::editor::kLevelTopFloorMost);
    FUZZ_CHECK(h.name.find('\n') == std::string::npos);
    std::string once = h.name + '\n';
    for (double v : {h.character, h.music, h.top_floor}) once += qwv2::editor::level_number_text(v) + '\n';
    once += qwv2::editor::level_number_text(h.export_floor);
    if (!h.extras.empty()) once += '\n' + written(h.extras);
    const qwv2::editor::LevelHeaderRead again = qwv2::editor::level_read_header_text(once);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.header.extras.size() == h.extras.size());
    FUZZ_CHECK(again.header.name == h.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    testplayfuzz::start();
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        check_floor(text, LevelFileKind::markers);
        break;
    case 1:
        check_floor(text, LevelFileKind::tiles);
        break;
    case 2:
        check_floor(text, LevelFileKind::walls);
        break;
    default:
        check_header(text);
        break;
    }
    return 0;
}

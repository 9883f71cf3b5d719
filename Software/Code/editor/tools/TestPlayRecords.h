// The records of the two test-play files: one number a line, six lines a
// record (instances: object, x, y, sprite, angle, frame; tiles: background,
// left, top, x, y, depth), no header, every line ending with a line feed.
// The files are the user's to edit, so a record with a line that is not a
// number, and a record cut short at the end of the file, are skipped.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace qwv2::editor {

constexpr size_t kTestPlayRecordLines = 6;
using TestPlayRecord = std::array<double, kTestPlayRecordLines>;

// The whole records of the text, in file order. A line may end in CR LF;
// a last line without its line feed still counts.
std::vector<TestPlayRecord> testplay_parse_records(std::string_view text);

// The number a line holds (surrounding blanks allowed), false for a line
// that is empty or not a finite number.
bool testplay_line_number(std::string_view line, double& number);

}  // namespace qwv2::editor

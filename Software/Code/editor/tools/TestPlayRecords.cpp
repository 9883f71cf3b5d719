/*
 * Reads text one line at a time, turns each line into a double and gathers the numbers in groups
 * of six. Lines are counted whether or not they parse, so a bad line spoils its own record and the
 * next record still starts at the right place.
 */
#include "Software/Code/editor/tools/TestPlayRecords.h"

#include <cmath>
#include <string>

#include "platform/CLocale.h"

namespace qwv2::editor {

namespace {

// Longer lines than this are never numbers the editor writes.
constexpr size_t kTestPlayLongestNumber = 64;

bool testplay_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

bool testplay_line_number(std::string_view line, double& number)
{
    while (!line.empty() && testplay_blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && testplay_blank(line.back())) line.remove_suffix(1);
    if (line.empty() || line.size() > kTestPlayLongestNumber) return false;
    const std::string text(line);
    char* end = nullptr;
    const double value = platform::ParseDoubleC(text.c_str(), &end);
    // The end check refuses trailing text: for "12abc" the parse stops after the 2, short of the
    // end.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    number = value;
    return true;
}

std::vector<TestPlayRecord> testplay_parse_records(std::string_view text)
{
    std::vector<TestPlayRecord> records;
    TestPlayRecord record{};
    size_t filled = 0;
    bool good = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line has no line feed to step over, and npos + 1 would wrap to 0 and loop
        // without end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        good = testplay_line_number(line, record[filled]) && good;
        if (++filled < kTestPlayRecordLines) continue;
        if (good) records.push_back(record);
        filled = 0;
        good = true;
    }
    return records;
}

}  // namespace qwv2::editor

// The test-play files' records: six number lines a record, in file order;
// a record with a line that is not a number, or cut short at the end of the
// file, is skipped and never read past.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/editor/tools/TestPlayRecords.h"

namespace {

using qwv2::editor::TestPlayRecord;

// The parser and the line reader under it are run over tables of text and expected results. The
// parser turns text into records of six numbers, and the line reader decides whether one line is a
// number. A bad line costs its whole record, and reading goes on at the next group of six.
TEST(TestPlayRecords, ReadsWholeRecordsAndSkipsBadOnes)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<TestPlayRecord> records;
    };
    const TestPlayRecord first{1582, 100, 100, 12, -90, 0};
    const TestPlayRecord second{9, 64, 32.5, 10, 0, 2};
    // Groups are counted by lines, so an empty line still takes its place: in "1582\n\n100..." it
    // spoils the first record, and the second one, starting at line seven, is still read.
    const Case cases[] = {
        {"empty file", "", {}},
        {"one record", "1582\n100\n100\n12\n-90\n0\n", {first}},
        {"two records", "1582\n100\n100\n12\n-90\n0\n9\n64\n32.5\n10\n0\n2\n", {first, second}},
        {"no last line feed", "1582\n100\n100\n12\n-90\n0", {first}},
        {"CR LF ends and blanks", "1582\r\n 100\r\n100 \r\n12\r\n-90\r\n0\r\n", {first}},
        {"cut record at the end", "1582\n100\n100\n12\n-90\n0\n9\n64\n", {first}},
        {"a word in the first record", "1582\nleft\n100\n12\n-90\n0\n9\n64\n32.5\n10\n0\n2\n", {second}},
        {"an empty line", "1582\n\n100\n12\n-90\n0\n9\n64\n32.5\n10\n0\n2\n", {second}},
        {"a number with a tail", "1582x\n100\n100\n12\n-90\n0\n", {}},
        {"not finite", "nan\n100\n100\n12\n-90\n0\n9\n64\n32.5\n10\n0\ninf\n", {}},
        {"only line feeds", "\n\n\n\n\n\n\n", {}},
        {"a very long line", std::string(5000, '1') + "\n100\n100\n12\n-90\n0\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qwv2::editor::testplay_parse_records(c.text), c.records);
    }
}

TEST(TestPlayRecords, LinesAreNumbersInTheCLocaleOnly)
{
    struct Case {
        const char* line;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"0", true, 0}, {"-99", true, -99}, {"1e3", true, 1000}, {"  7\t", true, 7},   {"1,5", false, 0},
        {"", false, 0}, {"-", false, 0},    {"12 13", false, 0}, {"0.25", true, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The start value -1 is none of the expected values, so a reader that returned true
        // without storing a number would fail.
        double value = -1;
        EXPECT_EQ(qwv2::editor::testplay_line_number(c.line, value), c.number);
        if (c.number) {
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace

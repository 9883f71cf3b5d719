/*
 * Drives the string built-ins the way a program would, with a result slot first and the arguments
 * wrapped as values, then reads back the text or number left in that slot. Cases with many edge
 * inputs run from tables that share one slot, so a call also has to replace what the previous case
 * stored. Positions in the texts count from 1. The last test also depends on the global font
 * manager, which it creates and destroys itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BuiltinTestValues.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

// Both built-ins have the same signature, so one table can pick the function by pointer. For
// example, delete on "abcd" with index 2 and count 2 drops "bc" and leaves "ad".
TEST(StringBuiltins, CopyAndDeleteTable)
{
    using Fn = GMLValue* (*)(GMLValue*, const GMLValue*, const GMLValue*, const GMLValue*);
    struct Case {
        const char* name;
        Fn fn;
        const char* text;
        double index, count;
        const char* expected;
    } cases[] = {
        {"copy", string_copy, "abcdef", 0, 2, "ab"},  // index 0 counts as 1
        {"copy", string_copy, "abcdef", 2, 3, "bcd"},
        {"copy", string_copy, "abc", 5, 1, ""},
        {"copy", string_copy, "abc", 4, 1, ""},
        {"copy", string_copy, "abc", 2, 100, "bc"},
        {"copy", string_copy, "abc", 2, 2147483647.0, "bc"},  // start + count past 32 bits
        {"copy", string_copy, "abc", 1, -1, ""},              // negative count copies nothing
        {"copy", string_copy, "abc", -2147483648.0, 2, "ab"},
        {"copy", string_copy, "abc", 1, 1e20, ""},        // count out of range reads as -2^31
        {"delete", string_delete, "abcd", 4, 1, "abcd"},  // index at the length: unchanged
        {"delete", string_delete, "abcd", 2, 2, "ad"},
        {"delete", string_delete, "abcd", 2, 50, "a"},
        {"delete", string_delete, "abcd", 0, 1, "abcd"},
        {"delete", string_delete, "abcd", 2, -3, "abcd"},        // negative count removes nothing
        {"delete", string_delete, "abcd", 1, 2147483647.0, ""},  // index 1: whole text
    };
    Result r;
    for (const Case& c : cases) {
        Val text(c.text), index(c.index), count(c.count);
        c.fn(r.out(), text.get(), index.get(), count.get());
        EXPECT_EQ(r.Text(), c.expected) << c.name << "(" << c.text << ", " << c.index << ", " << c.count << ")";
    }
}

TEST(StringBuiltins, SearchCountAndReplaceTable)
{
    // A missing or empty search text gives position -1 and count 0. Counting moves on by one byte
    // after a match, so "aa" is found in "aaaa" at 1, 2 and 3.
    struct Case {
        const char* sub;
        const char* text;
        double pos, count;
    } cases[] = {
        {"z", "abc", -1, 0}, {"b", "abc", 2, 1},     {"aa", "aaaa", 1, 3},
        {"", "abc", -1, 0},  {"abcd", "abc", -1, 0}, {"c", "abc", 3, 1},
    };
    Result r;
    for (const Case& c : cases) {
        Val sub(c.sub), text(c.text);
        string_pos(r.out(), sub.get(), text.get());
        EXPECT_EQ(r.Number(), c.pos) << c.sub << " in " << c.text;
        string_count(r.out(), sub.get(), text.get());
        EXPECT_EQ(r.Number(), c.count) << c.sub << " in " << c.text;
    }
    // Matching compares bytes, embedded NULs included.
    Val withNul(std::string("a\0b\0c", 5)), nulC(std::string("\0c", 2));
    // The explicit lengths keep the NULs in both strings. The bytes NUL, c begin at offset 3,
    // which is position 4; a comparison that stopped at a NUL would see an empty search text and
    // give -1.
    string_pos(r.out(), nulC.get(), withNul.get());
    EXPECT_EQ(r.Number(), 4.0);

    // Unlike counting, replacing resumes behind the whole match: "aaaa" holds two separate "aa"
    // and becomes "bb", not three overlapping ones. An empty search text leaves the text as it is,
    // and an empty replacement deletes the matches.
    struct Replace {
        const char* text;
        const char* sub;
        const char* with;
        const char* expected;
    } replaces[] = {
        {"aXa", "a", "aa", "aaXaa"},  // the replacement is not searched again
        {"aaaa", "aa", "b", "bb"},   {"abc", "", "x", "abc"}, {"abc", "z", "x", "abc"}, {"abcabc", "bc", "", "aa"},
    };
    for (const Replace& c : replaces) {
        Val text(c.text), sub(c.sub), with(c.with);
        string_replace_all(r.out(), text.get(), sub.get(), with.get());
        EXPECT_EQ(r.Text(), c.expected) << c.text;
    }
}

TEST(StringBuiltins, StringSharesTextAndFormatsNumbers)
{
    Val text("shared");
    Result r;
    string(r.out(), text.get());
    // Equal node pointers show that no bytes were copied. The count of 2 is one reference from the
    // argument and one from the result.
    EXPECT_EQ(r.get()->payload.node, text.get()->payload.node);
    EXPECT_EQ(text.get()->payload.node->count, 2);

    // Whole numbers print without a decimal point, and longer ones are rounded to six significant
    // digits, so 123456789 loses its last digits.
    struct Case {
        double number;
        const char* expected;
    } cases[] = {{3, "3"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {1e20, "1e+20"}, {123456789, "1.23457e+08"}};
    for (const Case& c : cases) {
        Val n(c.number);
        string(r.out(), n.get());
        EXPECT_EQ(r.Text(), c.expected);
    }
    Val undefined;
    string(r.out(), undefined.get());
    EXPECT_EQ(r.Text(), "0");
}

TEST(StringBuiltins, LengthCaseOrdAndNumbersReadAsText)
{
    Result r;
    Val abc("aBc"), number(12345), empty("");
    string_length(r.out(), abc.get());
    EXPECT_EQ(r.Number(), 3.0);
    string_length(r.out(), number.get());  // a number is read as its text
    EXPECT_EQ(r.Number(), 5.0);
    string_upper(r.out(), abc.get());
    EXPECT_EQ(r.Text(), "ABC");
    string_lower(r.out(), abc.get());
    EXPECT_EQ(r.Text(), "abc");

    // The escape ends after C8 because x is no hexadecimal digit. The byte is 200 unsigned but is
    // read as signed, 200 - 256 = -56.
    Val high(std::string("\xC8xyz"));
    ord(r.out(), high.get());
    EXPECT_EQ(r.Number(), -56.0);
    ord(r.out(), abc.get());
    EXPECT_EQ(r.Number(), 97.0);
    ord(r.out(), empty.get());
    EXPECT_EQ(r.Number(), 0.0);
}

// Gives sizes that are easy to trace: 7 per character, so "abcd" is 28 wide, and a height of 16
// for any text, even an empty one.
class MeasuringFonts : public FontManager {
public:
    int32_t GetStringWidth(TxStringView text) override { return 7 * text.Length(); }
    int32_t GetStringHeight(TxStringView) override { return 16; }
};

TEST(StringBuiltins, TextSizeComesFromTheFontManager)
{
    Result r;
    Val text("abcd"), empty("");
    string_width(r.out(), text.get());
    EXPECT_EQ(r.Number(), 0.0);  // no font manager
    FontManager::Create<MeasuringFonts>();
    string_width(r.out(), text.get());
    EXPECT_EQ(r.Number(), 28.0);
    string_height(r.out(), text.get());
    EXPECT_EQ(r.Number(), 16.0);
    // The manager would answer 16 here, so the expected 0 has to come from the built-in's own
    // handling of empty text.
    string_height(r.out(), empty.get());
    EXPECT_EQ(r.Number(), 0.0);
    // The manager is global; left in place, it would break the check above that expects a width of
    // 0 without one.
    FontManager::Destroy();
}

}  // namespace
}  // namespace gml

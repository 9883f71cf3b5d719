/*
 * Checks conversion between UTF-8, wide units and narrow strings, and the mapping of letters to
 * upper and lower case. Expected values are written as bytes and unit numbers, so a failure shows
 * which unit went wrong. The decoding tests fix what malformed input turns into, while the case
 * tests require malformed bytes to come through unchanged. The last test walks the letter tables
 * themselves and compares them with the single-unit functions, so a table edit that hides an
 * earlier row is caught.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TxString.h"
#include "engine/core/TxTextCase.h"
#include "engine/core/TxTextConvert.h"
#include "platform/WideChar.h"

namespace {

using platform::WChar;
using platform::WString;

platform::WString Wide(std::initializer_list<WChar> units) { return WString(units); }

// The byte count is passed explicitly, so a NUL inside the string does not end the input.
platform::WString ToWide(const std::string& bytes)
{
    return Utf8ToWide(bytes.data(), static_cast<int32_t>(bytes.size()));
}

TEST(Utf8ToWideTest, DecodesByteByByte)
{
    struct Case {
        const char* name;
        std::string bytes;
        WString units;
    };
    // Each byte adds six payload bits to the value. C3 A9 gives 3 * 64 + 0x29 = 0xE9, and C3 alone
    // leaves 3. F0 9F 98 80 gives 0x1F600; less 0x10000 that is 0xF600, whose top ten bits 0x3D
    // and low ten bits 0x200 make the pair D83D DE00. Literals are split before a letter such as
    // 'a' because a hex escape would otherwise take it as another digit.
    const std::vector<Case> cases = {
        {"ascii", "ab", u"ab"},
        {"two bytes", "\xC3\xA9", Wide({0x00E9})},
        {"three bytes", "\xE2\x82\xAC", Wide({0x20AC})},
        {"four bytes become a pair", "\xF0\x9F\x98\x80", Wide({0xD83D, 0xDE00})},
        {"largest code point", "\xF4\x8F\xBF\xBF", Wide({0xDBFF, 0xDFFF})},
        {"surrogate dropped", "\xED\xA0\x80", WString()},
        {"above 0x10FFFF dropped", "\xF4\x90\x80\x80", WString()},
        {"lone lead gives its partial value", "\xC3", Wide({0x0003})},
        {"incomplete before ascii",
         "\xE2\x82"
         "a",
         Wide({0x0082, 'a'})},
        {"over-long form accepted", "\xC0\xAF", Wide({0x002F})},
        {"lone continuation",
         "\x80"
         "b",
         Wide({0x0000, 'b'})},
        {"embedded NUL kept", std::string("a\0b", 3), Wide({'a', 0, 'b'})},
        // Many continuation bytes push the value out of range for good; it
        // must not wrap around to a small value.
        {"endless continuation dropped",
         "\xF1\x80\x80\x80\x80\x80\x80"
         "c",
         Wide({'c'})},
        {"empty", "", WString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToWide(c.bytes), c.units);
    }
    // A null pointer with a positive count and a negative count both give empty text.
    EXPECT_EQ(Utf8ToWide(nullptr, 4), WString());
    EXPECT_EQ(Utf8ToWide("abc", -1), WString());
    // Only count bytes are read, however many follow.
    EXPECT_EQ(Utf8ToWide("\xC3\xA9zz", 1), Wide({0x0003}));
}

TEST(WideToNarrowTest, KeepsUnitsUpToFFAndFailsAboveThem)
{
    // The old content shows that the result replaces the string rather than being appended to it.
    std::string out = "stale";
    EXPECT_TRUE(WideToNarrow(u"a\u00E9", -1, out));
    EXPECT_EQ(out, "a\xE9");  // Latin-1, one byte per unit
    EXPECT_TRUE(WideToNarrow(u"abc", 2, out));
    EXPECT_EQ(out, "ab");
    // The 'a' before the Cyrillic unit is discarded as well: a failure leaves an empty string, not
    // the part converted so far.
    EXPECT_FALSE(WideToNarrow(u"a\u0416b", -1, out));
    EXPECT_EQ(out, "");
    // The array has no terminator, so the count of 3 is what bounds the read here; -1 would run
    // past its end.
    const WChar withNul[] = {'x', 0, 'y'};
    EXPECT_TRUE(WideToNarrow(withNul, 3, out));
    EXPECT_EQ(out, std::string("x\0y", 3));

    EXPECT_EQ(TxString(WString(u"docs")).ToStdString(), "docs");
    // With -1 the text ends at the first zero unit, so "more" is not taken.
    EXPECT_EQ(TxString(u"docs\0more", -1).ToStdString(), "docs");
    EXPECT_EQ(TxString(u"docs", 2).ToStdString(), "do");
    // These units lie above 0xFF, so the constructor has no narrow form for them and yields an
    // empty string that is still terminated.
    const TxString failed(WString(u"\u041F\u0430\u043F\u043A\u0430"));
    EXPECT_EQ(failed.Length(), 0);
    EXPECT_EQ(failed.CStr()[0], '\0');
    EXPECT_EQ(TxString(static_cast<const WChar*>(nullptr)).Length(), 0);
}

TEST(TxTextCaseTest, MapsTextThroughTheLetterTables)
{
    struct Case {
        const char* name;
        std::string text, upper, lower;
    };
    // Unlike Utf8ToWide, which turns C0 AF into '/', case mapping must leave such bytes alone. In
    // "a\xDF" "b\xC3" the DF is a lead byte without a continuation and the C3 ends the text; both
    // stay while the letters around them change.
    const std::vector<Case> cases = {
        {"ascii", "Hello, World 42!", "HELLO, WORLD 42!", "hello, world 42!"},
        {"empty", "", "", ""},
        // Letters without a partner stay as they are, in UTF-8.
        {"german sharp s",
         "stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},
        {"latin-1", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},
        // Cyrillic and Polish keep their letters (not an empty result).
        {"russian", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
         "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"polish", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85",
         "ZA\xC5\xBB\xC3\x93\xC5\x81\xC4\x86 G\xC4\x98\xC5\x9AL\xC4\x84",
         "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85"},
        {"greek", "\xCE\xB1\xCE\xA9", "\xCE\x91\xCE\xA9", "\xCE\xB1\xCF\x89"},
        {"uncovered script unchanged", "\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87",
         "\xE4\xB8\xAD\xE6\x96\x87"},
        {"emoji unchanged", "a\xF0\x9F\x98\x80", "A\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},
        // Bytes that are not UTF-8 are copied, not decoded into other text.
        {"invalid bytes kept",
         "a\xDF"
         "b\xC3",
         "A\xDF"
         "B\xC3",
         "a\xDF"
         "b\xC3"},
        {"over-long form kept",
         "\xC0\xAF"
         "x",
         "\xC0\xAF"
         "X",
         "\xC0\xAF"
         "x"},
        {"encoded surrogate kept", "\xED\xA0\x80", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"embedded NUL kept", std::string("a\0b", 3), std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built from the std::string, not from a C string, so the case with an embedded NUL
        // reaches the mapping with its three bytes.
        const TxString text(c.text);
        EXPECT_EQ(TxString::ToUpper(text).ToStdString(), c.upper);
        EXPECT_EQ(TxString::ToLower(text).ToStdString(), c.lower);
    }
    // Only the view's bytes are mapped.
    EXPECT_EQ(TxString::ToUpper(TxStringView("abc", 2)).ToStdString(), "AB");
}

TEST(TxTextCaseTest, MapsSingleUnitsWithTheFirstMatchingRow)
{
    struct Case {
        WChar in, upper, lower;
    };
    // Mapping up and then down need not return to the start. Both U+0258 and U+01DD upper-case to
    // U+018E, but U+018E lower-cases to U+0258 alone, as that row comes first.
    const Case
        cases
            [] =
                {
                    {'a', 'A', 'a'},          {'I', 'I', 'i'},        // the second I row is never reached from I
                    {'i', 'I', 'i'},          {0x0131, 'I', 0x0131},  // dotless i upper-cases to I
                    {0x018E, 0x018E, 0x0258},                         // reversed E lower-cases to U+0258
                    {0x0258, 0x018E, 0x0258}, {0x01DD, 0x018E, 0x01DD},
                    {0x00FF, 0x0178, 0x00FF}, {0x0178, 0x0178, 0x00FF},
                    {0x00DF, 0x00DF, 0x00DF},                            // no partner
                    {0x00D7, 0x00D7, 0x00D7},                            // multiplication sign is not a letter
                    {0x03C9, 0x03A9, 0x03C9}, {0x03E2, 0x03E2, 0x03E3},  // Coptic in the Greek block
                    {0x0416, 0x0416, 0x0436}, {0x0561, 0x0531, 0x0561},
                    {0x10A0, 0x10A0, 0x10D0},  // Georgian capital with Mkhedruli
                    {0x10F5, 0x10C5, 0x10F5}, {0x24B6, 0x24B6, 0x24D0},
                    {0xFF5A, 0xFF3A, 0xFF5A}, {0x20AC, 0x20AC, 0x20AC},
                    {0x0000, 0x0000, 0x0000},  // the closing 0 row maps nothing
                };
    for (const Case& c : cases) {
        // The cast makes the trace print the code in hex instead of a character.
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(c.in));
        EXPECT_EQ(ToUpperWideChar(c.in), c.upper);
        EXPECT_EQ(ToLowerWideChar(c.in), c.lower);
    }
}

TEST(TxTextCaseTest, TablesAreParallelPairs)
{
    const int32_t n = kTxCaseLetterCount;
    // The count leaves out the closing 0 row, so index n is still inside both arrays.
    EXPECT_EQ(TxUpperCaseLetters[n], 0);
    EXPECT_EQ(TxLowerCaseLetters[n], 0);
    for (int32_t i = 0; i < 26; ++i) {
        EXPECT_EQ(TxUpperCaseLetters[i], 'A' + i);
        EXPECT_EQ(TxLowerCaseLetters[i], 'a' + i);
    }
    EXPECT_EQ(TxUpperCaseLetters[26], 0x00C0);
    EXPECT_EQ(TxLowerCaseLetters[26], 0x00E0);
    EXPECT_EQ(TxUpperCaseLetters[n - 1], 0xFF3A);
    EXPECT_EQ(TxLowerCaseLetters[n - 1], 0xFF5A);
    // Every row is reached in the direction where it is the first row with
    // its letter: a later duplicate must never shadow an earlier row.
    for (int32_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // The closing row must be the only one holding 0, and a row pairing a letter with itself
        // would map nothing.
        ASSERT_NE(TxUpperCaseLetters[i], 0);
        ASSERT_NE(TxLowerCaseLetters[i], 0);
        ASSERT_NE(TxUpperCaseLetters[i], TxLowerCaseLetters[i]);
        bool firstUpper = true, firstLower = true;
        for (int32_t j = 0; j < i; ++j) {
            firstUpper = firstUpper && TxUpperCaseLetters[j] != TxUpperCaseLetters[i];
            firstLower = firstLower && TxLowerCaseLetters[j] != TxLowerCaseLetters[i];
        }
        if (firstUpper) {
            EXPECT_EQ(ToLowerWideChar(TxUpperCaseLetters[i]), TxLowerCaseLetters[i]);
        }
        if (firstLower) {
            EXPECT_EQ(ToUpperWideChar(TxLowerCaseLetters[i]), TxUpperCaseLetters[i]);
        }
    }
}

}  // namespace

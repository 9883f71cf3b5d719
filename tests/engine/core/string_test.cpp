/*
 * Exercises the owning string class and the non-owning view that refers to its bytes, from
 * construction and number formatting through comparison, editing and searching to conversion. Most
 * edits end in ExpectText, which checks length, bytes and terminator together. A view is a pointer
 * and a length into someone else's buffer, so several tests hand a string its own bytes to prove
 * that they are copied before the old buffer is released. Out-of-range positions and counts have
 * defined results, which differ between methods.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "platform/DecimalCommaLocale.h"

namespace {

// Copies by length, because a view from Substr usually stops before the terminator of the string
// it points into.
std::string Bytes(TxStringView v) { return std::string(v.Data(), static_cast<size_t>(v.Length())); }

// Every live string keeps exactly length + 1 bytes with a NUL at the end.
void ExpectText(const TxString& s, const std::string& expected)
{
    EXPECT_EQ(s.Length(), static_cast<int32_t>(expected.size()));
    // Building the copy from the length keeps bytes after an embedded NUL in the comparison.
    EXPECT_EQ(std::string(s.CStr(), static_cast<size_t>(s.Length())), expected);
    EXPECT_EQ(s.CStr()[s.Length()], '\0');
}

TEST(TxStringTest, ConstructsFromText)
{
    ExpectText(TxString(), "");
    ExpectText(TxString("abc"), "abc");
    // A length of -1 means measure up to the terminator, while 0 gives an empty string.
    ExpectText(TxString("abc", -1), "abc");
    ExpectText(TxString("abc", 2), "ab");
    ExpectText(TxString("abc", 0), "");
    // The cast selects the text constructor; a null text counts as empty.
    ExpectText(TxString(static_cast<const char*>(nullptr)), "");
    ExpectText(TxString(std::string("a\0b", 3)), std::string("a\0b", 3));
    ExpectText(TxString(TxStringView("xyz", 2)), "xy");
    ExpectText(TxString(TxStringView("xyz", -1)), "xyz");
    ExpectText(TxString('q'), "q");
    const TxString original("copy me");
    TxString copy(original);
    ExpectText(copy, "copy me");
    EXPECT_NE(copy.CStr(), original.CStr());  // never shared
}

TEST(TxStringTest, FormatsNumbersInTheCLocaleWhateverTheUserLocale)
{
    // A locale with a decimal comma must not leak into engine text.
    const rk_test::DecimalCommaLocale locale(LC_NUMERIC);
    // Without such a locale the decimal point would appear anyway and the checks would prove
    // nothing.
    if (!locale.Active()) GTEST_SKIP() << rk_test::DecimalCommaLocale::Missing();

    struct Case {
        double value;
        const char* text;
    };
    // The texts follow printf's %g: six significant digits, with an exponent once it falls below
    // -4 or reaches 6. So 123456 stays plain while 1234567 becomes 1.23457e+06.
    const Case doubles[] = {
        {0.0, "0"},
        {1.5, "1.5"},
        {-123456789.0, "-1.23457e+08"},
        {1e100, "1e+100"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {123456.0, "123456"},
        {1234567.0, "1.23457e+06"},
        {1.0 / 3.0, "0.333333"},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.text);
        ExpectText(TxString(c.value), c.text);
    }
}

TEST(TxStringTest, FormatsIntegers)
{
    ExpectText(TxString(int32_t{0}), "0");
    ExpectText(TxString(int32_t{-42}), "-42");
    // The minimum has no positive counterpart in int32_t, so negating it before extracting digits
    // would overflow.
    ExpectText(TxString(std::numeric_limits<int32_t>::min()), "-2147483648");
    ExpectText(TxString(std::numeric_limits<int32_t>::max()), "2147483647");

    struct Case {
        int64_t value;
        int32_t radix;
        std::string text;
    };
    // Radixes 2 to 36 are valid and anything else yields an empty string. The longest result is -1
    // in radix 2, with 64 digits, so a digit buffer must hold at least that many.
    const std::vector<Case> cases = {
        {255, 16, "ff"},
        {-1, 10, "-1"},
        {0, 2, "0"},
        {5, 2, "101"},
        {35, 36, "z"},
        {std::numeric_limits<int64_t>::min(), 10, "-9223372036854775808"},
        // Only radix 10 carries a sign; elsewhere the bits count as unsigned.
        {-1, 16, "ffffffffffffffff"},
        {-1, 2, std::string(64, '1')},
        {10, 1, ""},
        {10, 37, ""},
        {10, -10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " radix " + std::to_string(c.radix));
        ExpectText(TxString(c.value, c.radix), c.text);
    }
}

TEST(TxStringTest, ComparesByBytes)
{
    struct Case {
        std::string a, b;
        int order;  // sign of the comparison
    };
    // Bytes are compared over the shorter length first, and only a tie lets the longer string sort
    // later. "a\0b" therefore equals "a\0c", because the comparison stops at the NUL and the
    // lengths match, yet it sorts after "a".
    const std::vector<Case> cases = {
        {"ab", "abc", -1},
        {"abc", "abd", -1},
        {"abc", "abc", 0},
        {"", "", 0},
        {"", "a", -1},
        {"b", "abc", 1},
        // Bytes compare unsigned: 0xE9 sorts after every ASCII letter.
        {"\xE9", "z", 1},
        // The comparison stops at an embedded NUL, as strncmp does.
        {std::string("a\0b", 3), std::string("a\0c", 3), 0},
        {std::string("a\0b", 3), std::string("a", 1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.a + "' vs '" + c.b + "'");
        const TxString a(c.a), b(c.b);
        // The operators and the view functions must agree on one order, or sorted containers and
        // equality tests would contradict each other.
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a != b, c.order != 0);
        EXPECT_EQ(a < b, c.order < 0);
        EXPECT_EQ(a > b, c.order > 0);
        EXPECT_EQ(a <= b, c.order <= 0);
        EXPECT_EQ(a >= b, c.order >= 0);
        EXPECT_EQ(b<a, c.order> 0);
        EXPECT_EQ(TxStringView::Less(a, b), c.order < 0);
        EXPECT_EQ(TxStringView::Equals(a, b), c.order == 0);
    }
    EXPECT_FALSE(TxString::NotEqualsCStr(TxString("abc"), "abc"));
    // Both directions of a prefix are tried, so comparing only the shared bytes would not be
    // enough.
    EXPECT_TRUE(TxString::NotEqualsCStr(TxString("abc"), "ab"));
    EXPECT_TRUE(TxString::NotEqualsCStr(TxString("ab"), "abc"));
    // A null text compares as an empty one.
    EXPECT_FALSE(TxString::NotEqualsCStr(TxString(), nullptr));
    EXPECT_TRUE(TxString("abc") == "abc");
}

TEST(TxStringTest, OrdersMapKeysByBytes)
{
    // std::map orders its keys with operator<, so "ab" falls between "a" and "b" whatever the
    // insertion order.
    std::map<TxString, int> byName;
    byName[TxString("b")] = 2;
    byName[TxString("a")] = 1;
    byName[TxString("ab")] = 3;
    std::vector<std::string> order;
    for (const auto& entry : byName) order.push_back(entry.first.ToStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "ab", "b"}));
}

TEST(TxStringTest, ConcatenatesAndAppends)
{
    const TxString a("ab");
    ExpectText(a + TxString("cd"), "abcd");
    ExpectText(a + "cd", "abcd");
    // With the literal on the left, the operator cannot be a member of TxString.
    ExpectText("xy" + a, "xyab");
    ExpectText(a + 'c', "abc");
    // A null text adds nothing.
    ExpectText(TxString::ConcatCStr(a, nullptr), "ab");
    ExpectText(TxString::Concat(TxString(), TxString()), "");

    TxString s("ab");
    s.Append(TxString("cd"));
    s.AppendChar('e');
    s += "f";
    ExpectText(s, "abcdef");
    s.Append(s);  // appending itself reads the old bytes before they go
    ExpectText(s, "abcdefabcdef");
    // The view points into the buffer that the append replaces, so its three bytes must be copied
    // before that buffer goes.
    s.Append(s.Substr(0, 3));
    ExpectText(s, "abcdefabcdefabc");
}

TEST(TxStringTest, AssignsFromItselfAndFromItsOwnBytes)
{
    TxString s("hello world");
    const TxString& same = s;
    // A self-assignment through a second name; releasing the buffer before copying would lose the
    // text.
    s.Assign(same);
    ExpectText(s, "hello world");
    s.AssignView(s);  // exactly this buffer and length: nothing happens
    ExpectText(s, "hello world");
    // The same start address again, this time as a bare pointer whose length has to be measured
    // while the buffer is still alive.
    s.AssignCStr(s.CStr());
    ExpectText(s, "hello world");
    // Views and texts inside the string are copied before the old buffer goes.
    s.AssignView(s.Substr(6, -1));
    ExpectText(s, "world");
    // The source begins two bytes into the buffer being replaced: "world" gives "rld".
    s.AssignCStr(s.CStr() + 2);
    ExpectText(s, "rld");
    s.AssignView(TxStringView("abcdef", -1));
    ExpectText(s, "abcdef");
    s.AssignCStr(nullptr);
    ExpectText(s, "");
    s = "x";
    ExpectText(s, "x");
}

TEST(TxStringTest, MovedFromStringStaysUsable)
{
    TxString a("payload");
    TxString b(std::move(a));
    ExpectText(b, "payload");
    // A moved-from string must still have length 0 and a readable terminator, since ExpectText
    // reads both.
    ExpectText(a, "");  // NOLINT: checking the moved-from state on purpose
    a.Append(TxStringView("again"));
    ExpectText(a, "again");
    TxString c("x");
    // The target already holds text here, so the move has to replace "x" as well as empty the
    // source.
    c = std::move(b);
    ExpectText(c, "payload");
    *b.At(0) = '\0';  // the terminator of an empty string, writable
    ExpectText(b, "");
    std::vector<TxString> many;
    // Growing the vector relocates the strings already in it, so each must survive being moved or
    // copied to a new place.
    for (int i = 0; i < 50; ++i) many.emplace_back(int32_t{i});
    ExpectText(many[49], "49");
}

TEST(TxStringTest, ErasesAndReplaces)
{
    struct Case {
        const char* name;
        int32_t pos, count;
        const char* with;  // nullptr: Erase
        const char* expected;
    };
    // A negative count, or one past the end, stops at the end of the text: replacing 50 bytes from
    // 2 removes just "c" and gives "abQ". For Replace a negative position means the end, so the
    // text is appended. Erase leaves the string alone when the position is at or past the end.
    const Case cases[] = {
        {"erase middle", 1, 1, nullptr, "ac"},
        {"erase nothing", 1, 0, nullptr, "abc"},
        {"erase to end", 1, -1, nullptr, "a"},
        {"erase at end", 3, 1, nullptr, "abc"},
        {"erase count past end", 2, 100, nullptr, "ab"},
        {"erase pos past end", 9, 1, nullptr, "abc"},
        {"erase whole", 0, 3, nullptr, ""},
        {"replace middle", 1, 1, "XY", "aXYc"},
        {"replace to end", 1, -1, "Z", "aZ"},
        {"append via -1", -1, -1, "d", "abcd"},
        {"insert", 1, 0, "_", "a_bc"},
        {"replace with empty", 0, 2, "", "c"},
        {"pos below -1 is the end", -7, 2, "!", "abc!"},
        {"count past end", 2, 50, "Q", "abQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TxString s("abc");
        // Null selects Erase, because an empty replacement is a Replace case of its own.
        if (c.with == nullptr) {
            s.Erase(c.pos, c.count);
        } else {
            s.Replace(c.pos, c.count, c.with);
        }
        ExpectText(s, c.expected);
    }
    TxString self("abc");
    // The "b" gives way to the whole of "abc", so the result is "a" + "abc" + "c".
    self.Replace(1, 1, self);  // the replacement is read before the old bytes go
    ExpectText(self, "aabcc");
}

TEST(TxStringTest, ReplaceFirstLeavesTheStringAloneWhenNothingMatches)
{
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        const char* expected;
    };
    // Find reports a miss as -1, which Replace takes to mean the end. Passed on unchecked, it
    // would turn "qwv2_desktop.wad" into "qwv2_desktop.wad_patch_". An empty search text counts as
    // a miss too.
    const Case cases[] = {
        {"x_data_y", "_data_", "_patch_", "x_patch_y"},
        {"qwv2_data_desktop.wad", "_data_", "_patch_", "qwv2_patch_desktop.wad"},
        {"a_data__data_", "_data_", "_patch_", "a_patch__data_"},
        // Without an occurrence nothing may change (no appended text).
        {"qwv2_desktop.wad", "_data_", "_patch_", "qwv2_desktop.wad"},
        {"abc", "", "X", "abc"},
        {"", "a", "X", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TxString s(c.text);
        s.ReplaceFirst(c.find, c.with);
        ExpectText(s, c.expected);
    }
}

TEST(TxStringTest, ResizesKeepingThePrefix)
{
    TxString s("abcdef");
    s.Resize(3);
    ExpectText(s, "abc");
    s.Resize(5);
    EXPECT_EQ(s.Length(), 5);
    // The two bytes gained by growing are not checked, as nothing here fixes their value; a caller
    // has to write them before reading the text.
    EXPECT_EQ(std::string(s.CStr(), 3), "abc");
    EXPECT_EQ(s.CStr()[5], '\0');
    *s.At(3) = 'd';
    *s.At(4) = 'e';
    ExpectText(s, "abcde");
    // A negative size is treated as zero.
    s.Resize(-4);
    ExpectText(s, "");
}

TEST(TxStringTest, FindsWithinBounds)
{
    const TxString abc("abc");
    struct Case {
        const char* what;
        int32_t start, expected;
    };
    // A negative start counts as 0 and one past the end finds nothing. An empty search text is
    // never found, unlike with std::string::find. From 2, "bc" fails because only one byte
    // remains.
    const Case finds[] = {
        {"bc", 0, 1},  {"cd", 0, -1}, {"", 0, -1},     {"a", 1, -1},  {"c", 2, 2},   {"c", 3, -1},
        {"c", 99, -1}, {"a", -5, 0},  {"abcd", 0, -1}, {"abc", 0, 0}, {"bc", 2, -1},
    };
    for (const Case& c : finds) {
        SCOPED_TRACE(std::string(c.what) + " from " + std::to_string(c.start));
        EXPECT_EQ(abc.Find(c.what, c.start), c.expected);
    }
    // The "a" at 0 matches but the next byte does not. The search must resume at 1, not after the
    // bytes already compared, to find the match there.
    EXPECT_EQ(TxString("aab").Find("ab", 0), 1);  // restarts after a partial match
    EXPECT_EQ(TxString().Find("a", 0), -1);
    // A view without a terminator is only read within its length.
    EXPECT_EQ(TxString("xxab").Find(TxStringView("abZZ", 2), 0), 2);

    const TxString path("a/b/c");
    // The separators sit at 1 and 3, and the start position itself is searched.
    EXPECT_EQ(path.FindChar('/', 0), 1);
    EXPECT_EQ(path.FindChar('/', 2), 3);
    EXPECT_EQ(path.FindChar('/', 4), -1);
    EXPECT_EQ(path.FindChar('/', -3), 1);
    EXPECT_EQ(path.FindChar('/', 100), -1);
    // The backward search takes -1 as the last byte and clamps a start past the end, but any other
    // negative start finds nothing.
    EXPECT_EQ(path.FindLastChar('/', -1), 3);
    EXPECT_EQ(path.FindLastChar('/', 100), 3);
    EXPECT_EQ(path.FindLastChar('/', 2), 1);
    EXPECT_EQ(path.FindLastChar('/', 0), -1);
    EXPECT_EQ(path.FindLastChar('/', -2), -1);
    EXPECT_EQ(TxString().FindLastChar('/', -1), -1);
    EXPECT_EQ(TxString().FindLastChar('/', 5), -1);
}

TEST(TxStringTest, SubstrNeverLeavesTheText)
{
    const TxString abc("abc");
    struct Case {
        int32_t pos, count;
        const char* expected;
    };
    // A negative position gives an empty view here, whereas Find starts at 0 and Replace goes to
    // the end. In the last row position plus count would overflow int32_t, so the count has to be
    // weighed against the bytes that remain instead.
    const Case cases[] = {
        {1, -1, "bc"},  {3, -1, ""},
        {0, 0, ""},     {0, 2, "ab"},
        {1, 1, "b"},    {2, 10, "c"},
        {4, 1, ""},     {-1, 2, ""},
        {0, -5, "abc"}, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + "," + std::to_string(c.count));
        const TxStringView v = abc.Substr(c.pos, c.count);
        EXPECT_EQ(Bytes(v), c.expected);
        // Only a non-empty view has to lie inside the buffer; where an empty one points is left
        // open.
        if (v.Length() > 0) {
            EXPECT_GE(v.Data(), abc.CStr());
            EXPECT_LE(v.Data() + v.Length(), abc.CStr() + abc.Length());
        }
    }
    EXPECT_EQ(Bytes(TxString().Substr(0, -1)), "");
    EXPECT_EQ(Bytes(TxStringView("hello").Substr(1, 3)), "ell");
    // The inner view is "ell", and -1 stops at its end rather than at the terminator of the text,
    // which would give "llo".
    EXPECT_EQ(Bytes(TxStringView("hello").Substr(1, 3).Substr(1, -1)), "ll");
    EXPECT_EQ(*abc.At(1), 'b');
    EXPECT_EQ(*abc.At(99), '\0');  // clamped to the terminator
    // A position before the start is clamped to the first byte.
    EXPECT_EQ(*abc.At(-3), 'a');
}

TEST(TxStringViewTest, BuildsFromStringsAndTexts)
{
    const TxStringView empty;
    EXPECT_EQ(empty.Length(), 0);
    // An assertion rather than an expectation, because the next line dereferences the pointer. An
    // empty view points at a readable NUL, not at null.
    ASSERT_NE(empty.Data(), nullptr);
    EXPECT_EQ(empty.Data()[0], '\0');
    const TxStringView fromNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.Length(), 0);
    EXPECT_NE(fromNull.Data(), nullptr);
    // The null pointer overrides the stated length, so nobody reads five bytes from it.
    EXPECT_EQ(TxStringView(nullptr, 5).Length(), 0);
    EXPECT_EQ(TxStringView("abc").Length(), 3);
    EXPECT_EQ(TxStringView("abc", -1).Length(), 3);
    const TxString s("text");
    const TxStringView v = s;
    // Converting a string to a view copies nothing, so the view is valid only while the string
    // lives and keeps its buffer.
    EXPECT_EQ(v.Data(), s.CStr());
    EXPECT_EQ(v.Length(), 4);
    EXPECT_TRUE(TxStringView("ab") < TxStringView("abc"));
    // The lengths end both views before the "Z", which must not take part.
    EXPECT_TRUE(TxStringView("ab", 2) == TxStringView("abZ", 2));
}

TEST(TxStringTest, ConvertsToStandardAndWideText)
{
    EXPECT_EQ(TxString(std::string("a\0b", 3)).ToStdString(), std::string("a\0b", 3));
    // The two UTF-8 bytes C3 A9 become the single UTF-16 unit U+00E9.
    EXPECT_EQ(TxString("h\xC3\xA9").ToWide(), u"h\u00E9");
    // The length counts bytes, not characters: three cover the "h" and the two-byte letter and
    // leave out the "!".
    EXPECT_EQ(TxStringView("h\xC3\xA9!", 3).ToWide(), u"h\u00E9");
}

}  // namespace

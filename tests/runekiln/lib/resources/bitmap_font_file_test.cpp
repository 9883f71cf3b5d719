/*
 * Checks how BitmapFontFile::Create turns an XML font description into glyph, kerning and page
 * tables, and how GetGlyph and GetKerning look things up in them. Create hands back an object even
 * for text it cannot use; such a font has no glyphs, so the tests recognise a refusal by a null
 * result from GetGlyph. Many cases feed it damaged or extreme text: false counts, cuts at each
 * length, metrics out of range, deep nesting and bytes that are not UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "runekiln/lib/resources/BitmapFontFile.h"

namespace {

// The values are chosen to tell fields apart. Bold is 7 to show that it is stored as 1, and the
// pair 65, 86 is listed twice with different amounts to show which listing is used.
const char kFont[] = R"(<?xml version="1.0"?>
<font>
  <info face="Unifont" size="16" bold="7" italic="0" charset="" unicode="1" stretchH="100" smooth="0" aa="1"
        padding="1,2,3,4" spacing="5,6" outline="0"/>
  <common lineHeight="18" base="14" scaleW="128" scaleH="64" pages="1" packed="0" alphaChnl="1" redChnl="0"
          greenChnl="0" blueChnl="0"/>
  <pages><page id="0" file="demo_0.png"/></pages>
  <chars count="3">
    <char id="65" x="1" y="2" width="7" height="12" xoffset="0" yoffset="2" xadvance="8" page="0" chnl="15"/>
    <char id="37" x="10" y="2" width="6" height="12" xoffset="1" yoffset="2" xadvance="7" page="0" chnl="15"/>
    <char id="86" x="20" y="2" width="7" height="12" xoffset="0" yoffset="2" xadvance="8" page="0" chnl="15"/>
  </chars>
  <kernings count="2">
    <kerning first="65" second="86" amount="-2"/>
    <kerning first="65" second="86" amount="-5"/>
  </kernings>
</font>)";

TEST(BitmapFontFile, ReadsEveryTableAndFontWideValue)
{
    auto font = gml::BitmapFontFile::Create(kFont);
    EXPECT_EQ(font->face, "Unifont");
    EXPECT_EQ(font->size, 16);
    EXPECT_EQ(font->bold, 1) << "non-zero stores 1";
    EXPECT_EQ(font->stretchH, 100);
    EXPECT_EQ(font->padding[0], 1);
    EXPECT_EQ(font->padding[3], 4);
    EXPECT_EQ(font->spacing[1], 6);
    EXPECT_EQ(font->GetLineHeight(), 18);
    EXPECT_EQ(font->scaleW, 128);
    ASSERT_EQ(font->pageTable.size(), 1u);
    EXPECT_EQ(font->pageTable[0].file, "demo_0.png");
    ASSERT_EQ(font->glyphs.size(), 3u);
    const gml::FontGlyph* a = font->GetGlyph('A', '%');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(a->yoffset, 2);
    EXPECT_EQ(a->xadvance, 8);
    EXPECT_EQ(a->chnl, 15);
    EXPECT_EQ(font->GetKerning(a, font->GetGlyph('V', '%')), -2) << "the first listing of a pair counts";
    // Kerning depends on the order of the pair: "AV" is listed and "VA" is not. A null glyph gives
    // 0 too, so a caller need not check for the first glyph of a line.
    EXPECT_EQ(font->GetKerning(font->GetGlyph('V', '%'), a), 0);
    EXPECT_EQ(font->GetKerning(nullptr, a), 0);
}

TEST(BitmapFontFile, GlyphLookUpFallsBackToTheFallbackCode)
{
    auto font = gml::BitmapFontFile::Create(kFont);
    struct Case {
        int32_t code;
        int32_t fallback;
        int32_t id;  // 0: null
    };
    // A code is cut to its low 16 bits before the look-up, so 0x10000 + 'A' finds 'A', and -1
    // becomes 0xFFFF, which the font lacks. When the fallback is missing as well, as '#' is, the
    // result is null.
    const Case cases[] = {
        {'A', '%', 'A'}, {'Z', '%', '%'}, {'Z', '#', 0}, {0x10000 + 'A', '%', 'A'}, {-1, '%', '%'},
    };
    for (const Case& c : cases) {
        const gml::FontGlyph* glyph = font->GetGlyph(c.code, c.fallback);
        EXPECT_EQ(glyph ? glyph->id : 0, c.id) << c.code;
    }
}

TEST(BitmapFontFile, CountsLimitTheRecords)
{
    struct Case {
        const char* what;
        std::string text;
        size_t glyphs;
        // Counts the char elements met in the text, whether or not there was a record to put them
        // in. With a count of 2 and three elements, glyphs holds 2 and glyphsRead is 3.
        int32_t glyphsRead;
        int32_t lineHeight;
    };
    const std::string three = R"(<char id="1"/><char id="2"/><char id="3"/>)";
    const Case cases[] = {
        {"count 2, three elements", "<font><chars count=\"2\">" + three + "</chars></font>", 2, 3, 0},
        {"no count", "<font><chars>" + three + "</chars></font>", 0, 3, 0},
        {"chars after the char elements", "<font>" + three + "<chars count=\"3\"/></font>", 3, 3, 0},
        {"negative count", "<font><chars count=\"-5\">" + three + "</chars></font>", 0, 3, 0},
        {"huge count", "<font><chars count=\"2000000000\">" + three + "</chars></font>", 12, 3, 0},
        {"not XML", "this is not a font", 0, 0, 0},
        {"empty", "", 0, 0, 0},
        {"no common", "<font><info face=\"x\"/></font>", 0, 0, 0},
        {"bad line height keeps the field", "<font><common lineHeight=\"tall\" base=\"3\"/></font>", 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto font = gml::BitmapFontFile::Create(c.text.c_str());
        EXPECT_EQ(font->glyphs.size(), c.glyphs) << c.what;
        // The text's own length caps a false count at one record per 7 bytes. The text with the
        // huge count is 89 bytes long, so it gets 12 records instead of two thousand million,
        // although three elements are filled in.
        EXPECT_LE(font->glyphs.size() * 7, c.text.size()) << c.what;
        EXPECT_EQ(font->glyphsRead, c.glyphsRead) << c.what;
        EXPECT_EQ(font->GetLineHeight(), c.lineHeight) << c.what;
    }
    // The count promises one record more than there are elements. The font has no '%', so a result
    // for code 0 can come only from the unfilled record itself and not from the fallback.
    auto font = gml::BitmapFontFile::Create("<font><chars count=\"3\"><char id=\"9\"/><char id=\"8\"/></chars></font>");
    EXPECT_NE(font->GetGlyph(8, '%'), nullptr);
    EXPECT_NE(font->GetGlyph(0, '%'), nullptr) << "a record no element filled has id 0";
}

TEST(BitmapFontFile, EveryTruncationParsesWithoutFailing)
{
    const std::string text(kFont);
    for (size_t length = 0; length <= text.size(); ++length) {
        // The copy puts a NUL right at the cut. A pointer into the full text would let the parser
        // read on to the real end.
        const std::string cut = text.substr(0, length);
        auto font = gml::BitmapFontFile::Create(cut.c_str());
        EXPECT_LE(font->glyphs.size(), 3u) << length;
        // Neither letter is in the font, so a glyph here would mean that a half-read element had
        // produced a false id.
        EXPECT_EQ(font->GetGlyph('Q', 'R'), nullptr) << length;
    }
}

// Metrics beyond +-32767 are not taken (they would overflow the sums of a
// line); the limits themselves are.
TEST(BitmapFontFile, MetricsBeyondTheBoundAreNotTaken)
{
    struct Case {
        const char* attribute;
        const char* value;
        // A pointer to the member lets one loop check a different field in each case. An id is a
        // code and not a metric, so the bound does not apply to it and 2147483647 is kept.
        int32_t gml::FontGlyph::*field;
        int32_t expected;
    } cases[] = {
        {"x", "2147483647", &gml::FontGlyph::x, 0},           {"width", "32768", &gml::FontGlyph::width, 0},
        {"xadvance", "-32768", &gml::FontGlyph::xadvance, 0}, {"xadvance", "-32767", &gml::FontGlyph::xadvance, -32767},
        {"height", "32767", &gml::FontGlyph::height, 32767},  {"id", "2147483647", &gml::FontGlyph::id, 2147483647},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string("<font><chars count=\"1\"><char ") + c.attribute + "=\"" + c.value + "\"/></chars></font>";
        auto font = gml::BitmapFontFile::Create(text.c_str());
        ASSERT_EQ(font->glyphs.size(), 1u) << text;
        EXPECT_EQ(font->glyphs[0].*(c.field), c.expected) << text;
    }
    // A refused value leaves its own field at 0 and does not spoil its neighbours: base is still
    // 9, and the kerning pair is kept with the amount 0.
    auto font = gml::BitmapFontFile::Create(
        "<font><common lineHeight=\"40000\" base=\"9\"/><kernings count=\"1\">"
        "<kerning first=\"1\" second=\"2\" amount=\"-2147483648\"/></kernings></font>");
    EXPECT_EQ(font->lineHeight, 0);
    EXPECT_EQ(font->base, 9);
    ASSERT_EQ(font->kernings.size(), 1u);
    EXPECT_EQ(font->kernings[0].amount, 0);
    EXPECT_EQ(font->kernings[0].second, 2);
}

// Elements nested deeper than a font's are refused before they are parsed
// (the parser follows nesting down the loader thread's stack). Nesting a
// scan could miscount (comments, quoted values, "/>") counts as the parser
// sees it.
TEST(BitmapFontFile, NestingBeyondAFontsIsRefused)
{
    // Wraps the inner text in the given number of elements. Around a font, whose deepest path is
    // font, chars, char, 13 wrappers make 16 levels, which are read, and 14 make 17, which are
    // refused.
    auto nested = [](int depth, const std::string& inner) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<a>";
        text += inner;
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    const std::string glyph = "<chars count=\"1\"><char id=\"65\" x=\"3\"/></chars>";
    struct Case {
        std::string text;
        bool read;
    } cases[] = {
        {"<font>" + glyph + "</font>", true},
        {nested(13, "<font>" + glyph + "</font>"), true},
        {nested(14, "<font>" + glyph + "</font>"), false},
        {nested(2000, "<font>" + glyph + "</font>"), false},
        {"<font>" + std::string(30, ' ') + nested(1, "<b/><c x='/>'/><!-- <d> -->") + glyph + "</font>", true},
        {"<font><b x=\"/>\">" + nested(13, glyph) + "</b></font>", false},
    };
    // The last case is 1 + 1 + 13 + 2 = 17 levels deep. Its quoted "/>" must not be taken for the
    // end of an empty element: that would leave b out of the count and let the text pass at 16.
    for (const Case& c : cases) {
        auto font = gml::BitmapFontFile::Create(c.text.c_str());
        EXPECT_EQ(font->GetGlyph('A', 'A') != nullptr, c.read) << c.text.substr(0, 80);
    }
}

// A text that is not UTF-8 is refused before it is parsed: the parser steps
// over a character's announced bytes at once, so a lead byte before the end
// took it past the text's end.
TEST(BitmapFontFile, TextThatIsNotUtf8IsRefused)
{
    const std::string glyph = "<chars count=\"1\"><char id=\"65\" x=\"3\"/></chars>";
    // The accepted text has characters of two, three and four bytes. The refused ones have a lead
    // byte at the very end, a three-byte character cut after two, a lone continuation byte, 0xFF,
    // which UTF-8 does not use, and an overlong form of NUL.
    struct Case {
        std::string text;
        bool read;
    } cases[] = {
        {"<font><info face=\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"/>" + glyph + "</font>", true},
        {"<font>" + glyph + "</font><a b\xD7", false},
        {"<font>" + glyph + "</font>\xE2\x82", false},
        {"<font><info face=\"\x8B\"/>" + glyph + "</font>", false},
        {"<font><info face=\"\xFF\"/>" + glyph + "</font>", false},
        {"<font><info face=\"\xC0\x80\"/>" + glyph + "</font>", false},
    };
    for (const Case& c : cases) {
        auto font = gml::BitmapFontFile::Create(c.text.c_str());
        // Each text contains the complete glyph, even where the bad bytes come after the closing
        // font tag, so a missing 'A' shows that the text was refused as a whole.
        EXPECT_EQ(font->GetGlyph('A', 'A') != nullptr, c.read) << c.text;
    }
}

}  // namespace

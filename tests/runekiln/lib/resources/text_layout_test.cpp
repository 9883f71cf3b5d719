/*
 * Checks how marked-up text is split into lines and measured. Most tests go through Lay, which
 * lays a string out with one small font and a lookup that knows a single picture, then compare the
 * lines, flattened back to plain text, and their widths and heights. Tests that need another font
 * build their own and call the layout directly. The last ones push item counts and metric sums to
 * their limits. The font is made anew for each test, so only constants are shared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runekiln/lib/resources/TextLayout.h"
#include "tests/runekiln/lib/resources/font_fixtures.h"

namespace {

using rk_test::layout_font_xml;

// A line grows by 11 for this picture, the figure the image tag cases expect.
const gml::AtlasFrame kLayoutButton{11, 11, 0, 0, 0.0f, 0.0f, 0.5f, 0.5f};

// Knows one name and ignores the font index. Any other name gives null, which the layout must
// still turn into a picture item, of width 0.
const gml::AtlasFrame* layout_button_lookup(TxStringView name, int32_t font)
{
    return name == TxStringView("ctrl_menu_accept") ? &kLayoutButton : nullptr;
}

int32_t layout_advance(char c) { return rk_test::fixture_advance(c); }

class TextLayoutTest : public ::testing::Test {
protected:
    std::unique_ptr<gml::BitmapFontFile> font = gml::BitmapFontFile::Create(layout_font_xml(true).c_str());

    // A lineHeight of -1 leaves the height to the font, 12 a line here. The 3 is a font index that
    // comes back as fontIndex.
    gml::TextLayout Lay(const std::string& text, int32_t lineHeight = -1)
    {
        return gml::TextLayout(TxStringView(text.data(), static_cast<int32_t>(text.size())), font.get(), lineHeight, 3,
                               layout_button_lookup);
    }
};

// Flattens a line so that one comparison covers both the order and the kind of its items: a
// picture becomes '@', a glyph the character of its id. A real '@' would look the same, so the
// test texts hold none.
std::string layout_line_text(const gml::TextLine& line)
{
    std::string text;
    for (const gml::TextItem& item : line.items)
        text += item.kind == gml::TextItem::kPicture ? '@' : static_cast<char>(item.glyph->id);
    return text;
}

TEST_F(TextLayoutTest, LinesBreakAtHashesAndNewlines)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A hash ends a line rather than separating two, so "abc#" gives one line, "#" one empty line
    // and the empty text none. After a backslash it does not break, and both characters stay in
    // the line.
    const Case cases[] = {
        {"abc#def", {"abc", "def"}},
        {"#abc", {"", "abc"}},
        {"abc#", {"abc"}},
        {"a##b", {"a", "", "b"}},
        {"a\\#b", {"a\\#b"}},
        {"", {}},
        {"#", {""}},
        {"x", {"x"}},
    };
    for (const Case& c : cases) {
        gml::TextLayout layout = Lay(c.text);
        ASSERT_EQ(layout.GetLineCount(), static_cast<int32_t>(c.lines.size())) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(layout_line_text(layout.GetLine(static_cast<int32_t>(i))), c.lines[i]) << c.text;
    }
}

TEST_F(TextLayoutTest, NewlineStaysInItsLineAndFallsBackToThePercentGlyph)
{
    gml::TextLayout layout = Lay("ab\ncd");
    ASSERT_EQ(layout.GetLineCount(), 2);
    EXPECT_EQ(layout_line_text(layout.GetLine(0)), "ab%");
    EXPECT_EQ(layout_line_text(layout.GetLine(1)), "cd");

    auto bare = gml::BitmapFontFile::Create(layout_font_xml(false).c_str());
    const std::string text = "a\nb";
    gml::TextLayout dropped(TxStringView(text.data(), 3), bare.get(), -1, 0, nullptr);
    EXPECT_EQ(layout_line_text(dropped.GetLine(0)), "a") << "no glyph and no fallback: dropped";
}

TEST_F(TextLayoutTest, WidthsHeightsAndKerning)
{
    gml::TextLayout ab = Lay("ab");
    // Kerning is held by the second glyph of a pair: b carries the -2, and a, with nothing before
    // it, carries 0.
    EXPECT_EQ(ab.GetLine(0).width, layout_advance('a') + layout_advance('b') - 2);
    EXPECT_EQ(ab.GetLine(0).items[1].kerning, -2);
    EXPECT_EQ(ab.GetLine(0).items[0].kerning, 0);

    gml::TextLayout block = Lay("ab#cde#f");
    // The middle line is the widest and has no kerned pair. Three lines of 12 make 36, and the two
    // hashes are not counted among the 6 items.
    EXPECT_EQ(block.widestLine, layout_advance('c') + layout_advance('d') + layout_advance('e'));
    EXPECT_EQ(block.totalHeight, 36);
    EXPECT_EQ(block.itemCount, 6);
    EXPECT_EQ(block.fontIndex, 3);

    gml::TextLayout tall = Lay("ab#cd", 20);
    EXPECT_EQ(tall.GetLine(0).height, 20);
    EXPECT_EQ(tall.totalHeight, 40);

    gml::TextLayout empty = Lay("");
    EXPECT_EQ(empty.widestLine, 0);
    EXPECT_EQ(empty.totalHeight, 0);
}

TEST_F(TextLayoutTest, ImageTags)
{
    struct Case {
        const char* text;
        const char* items;     // '@' a picture
        int32_t pictureWidth;  // width the pictures add
    };
    // The upper-case pair works alone but stays text once a lower-case pair follows it. An
    // unclosed or mixed-case tag stays text with all its characters. An unknown name still takes a
    // place in the line, with no width.
    const Case cases[] = {
        {"PRESS <img>ctrl_menu_accept</img> TO RECONFIGURE", "PRESS @ TO RECONFIGURE", 11},
        {"<img>unknown</img>x", "@x", 0},
        {"<IMG>ctrl_menu_accept</IMG>", "@", 11},
        {"<IMG>ctrl_menu_accept</IMG><img>ctrl_menu_accept</img>", "<IMG>ctrl_menu_accept</IMG>@", 11},
        {"a<img>ctrl_menu_accept", "a<img>ctrl_menu_accept", 0},
        {"<img>ctrl_menu_accept</img>b<img>x", "@b<img>x", 11},
        {"<img>ctrl_menu_accept</IMG>", "<img>ctrl_menu_accept</IMG>", 0},
    };
    for (const Case& c : cases) {
        gml::TextLayout layout = Lay(c.text);
        ASSERT_EQ(layout.GetLineCount(), 1) << c.text;
        const gml::TextLine& line = layout.GetLine(0);
        EXPECT_EQ(layout_line_text(line), c.items) << c.text;
        // What remains of the line's width after the glyph advances and their kerning is the
        // pictures' share.
        int32_t glyphWidth = 0;
        for (const gml::TextItem& item : line.items)
            if (item.kind == gml::TextItem::kGlyph) glyphWidth += item.glyph->xadvance + item.kerning;
            else EXPECT_EQ(item.kerning, 0) << c.text;
        EXPECT_EQ(line.width - glyphWidth, c.pictureWidth) << c.text;
    }
    // Items 0 to 5 are PRESS and its space and 6 is the picture, so 7 is the space after it.
    gml::TextLayout press = Lay("PRESS <img>ctrl_menu_accept</img> TO");
    EXPECT_EQ(press.GetLine(0).items[7].kerning, 0) << "the space after a picture";
}

TEST_F(TextLayoutTest, AtMostTheQuadsSixteenBitIndexCountsHold)
{
    // Glyphs and pictures are counted apart: the 50 surplus glyphs are dropped, yet the 20
    // pictures behind them all get in.
    std::string text(gml::TextLayout::kMostQuadsOfAKind + 50, 'x');
    for (int i = 0; i < 20; ++i) text += "<img>ctrl_menu_accept</img>";
    gml::TextLayout layout = Lay(text);
    EXPECT_EQ(layout.glyphItems, gml::TextLayout::kMostQuadsOfAKind);
    EXPECT_EQ(layout.pictureItems, 20);
    std::string pictures;
    for (int i = 0; i < gml::TextLayout::kMostQuadsOfAKind + 5; ++i) pictures += "<img>a</img>";
    EXPECT_EQ(Lay(pictures).pictureItems, gml::TextLayout::kMostQuadsOfAKind);
}

// Sums of metrics stay within int32: a height override of any size over
// many lines, and a line of the widest advances the font file may hold.
TEST_F(TextLayoutTest, SumsOfMetricsStayWithinInt32)
{
    // Three hashes make three empty lines, each as high as the override, so a plain sum would
    // leave int32. The total stops at the limit instead.
    const gml::TextLayout tall = Lay(std::string(3, '#'), INT32_MAX);
    EXPECT_EQ(tall.totalHeight, INT32_MAX);
    const gml::TextLayout low = Lay(std::string(3, '#'), INT32_MIN);
    EXPECT_EQ(low.totalHeight, INT32_MIN);

    auto wide = gml::BitmapFontFile::Create(
        "<font><common lineHeight=\"32767\"/><chars count=\"1\"><char id=\"65\" xadvance=\"32767\"/></chars>"
        "<kernings count=\"1\"><kerning first=\"65\" second=\"65\" amount=\"32767\"/></kernings></font>");
    const std::string text(gml::TextLayout::kMostQuadsOfAKind, 'A');
    const gml::TextLayout layout(TxStringView(text.data(), static_cast<int32_t>(text.size())), wide.get(), -1, 3,
                                 nullptr);
    // The first A adds 32767 and each later one 32767 plus 32767 of kerning: three would give
    // 32767 + 2 * 65534 = 163835.
    EXPECT_EQ(layout.widestLine, 32767 + (gml::TextLayout::kMostQuadsOfAKind - 1) * 65534);

    // Advances beyond what a font may hold are not taken at all.
    auto damaged = gml::BitmapFontFile::Create(
        "<font><chars count=\"1\"><char id=\"65\" xadvance=\"2147483647\"/></chars></font>");
    const gml::TextLayout two(TxStringView("AA"), damaged.get(), -1, 3, nullptr);
    EXPECT_EQ(two.widestLine, 0);
}

}  // namespace

/*
 * Checks how a BitmapFont lays out text, caches the result with its vertices and drops it after a
 * time without use, and how FontManager chooses the font to measure with. Drawing and measuring go
 * through the same cache, and Update marks the end of a frame for it. The expected positions
 * follow from the small font in font_fixtures.h, whose lines are 12 pixels high. Where managers
 * are needed, they are created in order of dependence and destroyed in reverse.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/TxInputManager.h"
#include "runekiln/lib/resources/BitmapFont.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"
#include "tests/runekiln/lib/resources/font_fixtures.h"

namespace {

// Without an international text the font gets a null second description, which is how a font with
// just the normal one is set up.
std::unique_ptr<gml::BitmapFont> fixture_font(const char* internationalXml = nullptr)
{
    auto font = std::make_unique<gml::BitmapFont>();
    font->SetDescriptions(4, gml::BitmapFontFile::Create(rk_test::layout_font_xml().c_str()),
                          internationalXml ? gml::BitmapFontFile::Create(internationalXml) : nullptr);
    return font;
}

// The left-top corner (the third vertex) of glyph quad n.
const gml::GlyphVertex& left_top(const gml::CachedText& text, size_t n) { return text.glyphVertices[4 * n + 2]; }

TEST(BitmapFontCache, OneEntryPerStringAlignmentAndLineHeight)
{
    auto font = fixture_font();
    const gml::CachedText& first = font->GetCachedText("hello", 0, 3, -1);
    EXPECT_EQ(first.valid, 1);
    EXPECT_EQ(&font->GetCachedText("hello", 0, 3, -1), &first) << "drawn twice in a frame: one entry";
    font->GetCachedText("hello", 1, 3, -1);
    font->GetCachedText("hello", 0, 5, -1);
    font->GetCachedText("hello", 0, 3, 20);
    // The four entries differ from the first in nothing, in halign, in valign and in line height,
    // so all three belong to the key along with the string.
    EXPECT_EQ(font->CachedTextCount(), 4);
}

TEST(BitmapFontCache, StringsWithTheSameHashKeepTheirOwnGlyphs)
{
    auto font = fixture_font();
    // The test depends on this collision. If CacheKey changes, a new pair of strings with equal
    // keys has to be found, or the case below is no longer covered.
    ASSERT_EQ(gml::BitmapFont::CacheKey("t10018", 0, 3, -1), gml::BitmapFont::CacheKey("t11000", 0, 3, -1));
    const gml::CachedText& a = font->GetCachedText("t10018", 0, 3, -1);
    const gml::CachedText& b = font->GetCachedText("t11000", 0, 3, -1);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.text, "t10018");
    EXPECT_EQ(b.text, "t11000");
    // The third character tells the two apart: it is '1' in "t11000" and '0' in "t10018", so
    // glyphs shared through the equal key would show here.
    EXPECT_EQ(b.layout.GetLine(0).items[2].glyph->id, '1');
    // The reference taken before the second string was added must still be good, so adding an
    // entry may not move those already there.
    EXPECT_EQ(&font->GetCachedText("t10018", 0, 3, -1), &a);
}

TEST(BitmapFontCache, TextsUnusedForTwoFramesAreEvictedWithTheirVertices)
{
    auto font = fixture_font();
    font->GetCachedText("kept", 0, 3, -1);
    font->GetWidth("measured only", 0, 3, -1);
    font->Update();
    EXPECT_EQ(font->CachedTextCount(), 2);
    // An entry outlives one Update after its last use and goes at the second. This call renews
    // "kept", so the next Update removes the measured text alone and the one after it removes
    // "kept".
    font->GetCachedText("kept", 0, 3, -1);
    font->Update();
    EXPECT_EQ(font->CachedTextCount(), 1) << "a measured text goes like a drawn one";
    font->Update();
    EXPECT_EQ(font->CachedTextCount(), 0);
}

TEST(BitmapFontCache, TextsThatBuildNothingAreNotKept)
{
    auto font = fixture_font();
    // '#' is a line break, so none of these strings has a glyph to draw. The caller still gets an
    // entry, with valid at 0, but it does not count as cached.
    for (const char* text : {"#", "", "##"}) {
        const gml::CachedText& entry = font->GetCachedText(text, 0, 3, -1);
        EXPECT_EQ(entry.valid, 0) << text;
        EXPECT_EQ(font->GetWidth(text, 0, 3, -1), 0) << text;
        EXPECT_EQ(font->GetHeight(text, 0, 3, -1), 0) << text;
    }
    EXPECT_EQ(font->CachedTextCount(), 0);

    gml::BitmapFont empty;  // a font whose description is missing
    empty.SetDescriptions(0, gml::BitmapFontFile::Create(""), nullptr);
    EXPECT_EQ(empty.GetWidth("abc", 0, 3, -1), 0);
}

TEST(BitmapFontQuads, AlignmentPlacesLinesAndBlock)
{
    // "hgf" is 6 + 5 + 4 = 15 pixels wide; lines are 12 high.
    struct Case {
        int32_t halign;
        int32_t valign;
        float left;  // of the first glyph
        float top;   // of the first glyph (yoffset 1)
    };
    // Half of 15 is cut to 7, hence -7 when centred. The block is 2 × 12 = 24 high, so from a top
    // of 1 the bottom alignment gives 1 - 24 = -23 and the middle one 1 - 12 = -11. Values 1 and 4
    // both centre in either direction, and the unknown value 9 acts as left and top.
    const Case cases[] = {
        {0, 3, 0.0f, 1.0f},   {1, 3, -7.0f, 1.0f},  {4, 0, -7.0f, 1.0f},  {2, 3, -15.0f, 1.0f},
        {0, 5, 0.0f, -23.0f}, {0, 1, 0.0f, -11.0f}, {0, 4, 0.0f, -11.0f}, {9, 9, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        auto font = fixture_font();
        const gml::CachedText& text = font->GetCachedText("hgf#x", c.halign, c.valign, -1);
        // The four letters give 4 × 4 vertices; the line break gives none.
        ASSERT_EQ(text.glyphVertices.size(), 16u);
        EXPECT_EQ(left_top(text, 0).x, c.left) << c.halign << "/" << c.valign;
        EXPECT_EQ(left_top(text, 0).y, c.top) << c.halign << "/" << c.valign;
    }
}

TEST(BitmapFontQuads, GlyphQuadsFollowThePenKerningAndPage)
{
    auto font = fixture_font();
    const gml::CachedText& text = font->GetCachedText("abc", 0, 3, -1);
    ASSERT_EQ(text.glyphIndexCount, 18);
    // "a" advances 4, kerning "ab" -2: "b" starts at 2, "c" at 2 + 5.
    EXPECT_EQ(left_top(text, 1).x, 2.0f);
    EXPECT_EQ(left_top(text, 2).x, 7.0f);
    const gml::GlyphVertex* b = &text.glyphVertices[4];
    // Right-top, right-bottom, left-top, left-bottom; "b" is 4 wide, 10 high
    // and lies at x 98 on the 128 × 64 page.
    EXPECT_EQ(b[0].x, 6.0f);
    EXPECT_EQ(b[1].y, 11.0f);
    EXPECT_FLOAT_EQ(b[2].u, 98.0f / 128.0f);
    EXPECT_FLOAT_EQ(b[0].u, 102.0f / 128.0f);
    EXPECT_FLOAT_EQ(b[1].v, 10.0f / 64.0f);
    EXPECT_EQ(b[2].v, 0.0f);
    // Block coordinates run over the line and the block.
    EXPECT_EQ(text.glyphVertices[2].blockX, 0.0f);
    EXPECT_FLOAT_EQ(text.glyphVertices[2].blockY, 1.0f / 12.0f);
    EXPECT_FLOAT_EQ(text.glyphVertices[3].blockY, 11.0f / 12.0f);
    const int32_t width = text.layout.widestLine;
    // The line is 4 - 2 + 5 + 6 = 13 wide because it counts the full advance of "c". The glyph
    // itself starts at 7 and is 5 wide, so its right edge lies at 12 / 13 and not at 1.
    EXPECT_FLOAT_EQ(text.glyphVertices[8].blockX, 12.0f / static_cast<float>(width)) << "right edge of \"c\"";
}

TEST(BitmapFontQuads, PicturesAreCentredOnTheirLine)
{
    TxInputManager::Create();
    gml::ButtonImages::Create();
    const rk_test::Bytes page = rk_test::meta_bytes(64, 64, {{"x-A-11", {{13, 11, 0, 0, 0.25f, 0.5f, 0.5f, 0.75f}}}});
    auto atlas = std::make_unique<gml::AtlasPage>();
    platform::ByteReader in(page.data.data(), page.data.size());
    atlas->ReadMeta(in);
    // ButtonImages takes over the page, so the local pointer is empty afterwards.
    gml::ButtonImages::Instance()->SetPage(std::move(atlas));

    auto font = fixture_font();
    // The given line height of 20 replaces the font's own 12 and is what the picture, 13 × 11
    // pixels, is centred on.
    const gml::CachedText& text = font->GetCachedText("a<img>ctrl_menu_accept</img>b", 0, 3, 20);
    ASSERT_EQ(text.pictureIndexCount, 6);
    ASSERT_EQ(text.pictureVertices.size(), 4u);
    EXPECT_EQ(text.pictureVertices[2].x, 4.0f) << "after the 'a'";
    EXPECT_EQ(text.pictureVertices[2].y, 4.5f) << "(20 - 11) / 2, not rounded";
    EXPECT_EQ(text.pictureVertices[0].x, 17.0f);
    EXPECT_EQ(text.pictureVertices[1].y, 15.5f);
    EXPECT_EQ(text.pictureVertices[2].u, 0.25f);
    EXPECT_EQ(text.pictureVertices[1].v, 0.75f);
    // The picture ends at 4 + 13 = 17. The kerning of -2 for "ab" would have put the "b" at 15.
    EXPECT_EQ(left_top(text, 1).x, 17.0f) << "no kerning across a picture";

    gml::ButtonImages::Destroy();
    TxInputManager::Destroy();
}

TEST(BitmapFontInternational, SwitchesOnlyFontsThatHaveIt)
{
    const std::string international =
        "<font><common lineHeight=\"30\"/><chars count=\"1\"><char id=\"97\" width=\"9\" "
        "xadvance=\"10\"/></chars></font>";
    auto both = fixture_font(international.c_str());
    auto normalOnly = fixture_font();
    const gml::BitmapFontFile* normal = both->CurrentDescription();
    // This also puts "a" into the cache with its normal width, which matters at the end of the
    // test.
    EXPECT_EQ(both->GetWidth("a", 0, 3, -1), 4);
    for (bool on : {true, false, true}) {
        both->SetInternational(on);
        normalOnly->SetInternational(on);
        EXPECT_EQ(both->CurrentDescription() != normal, on);
        EXPECT_EQ(normalOnly->GetWidth("a", 0, 3, -1), 4);
    }
    // Switching does not empty the cache, and the key does not tell the descriptions apart. The
    // width of 4 measured above has to age out through two updates before "a" is laid out anew
    // with an advance of 10.
    both->Update();
    both->Update();
    EXPECT_EQ(both->GetWidth("a", 0, 3, -1), 10) << "once the normal text aged out";
}

class FontManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gml::ResourceDatabase::Create();
        // Resource 0 does not exist, so resources 1 and 2 take the manager's slots 0 and 1.
        // SetFont takes the resource number, while GetFont and FontAt use the slot.
        gml::ResourceDatabase::Instance()->SetFonts({false, true, true});
        gml::FontManager::Create(2);
        fonts = gml::FontManager::Instance();
        fonts->FontAt(0)->SetDescriptions(1, gml::BitmapFontFile::Create(rk_test::layout_font_xml().c_str()), nullptr);
        fonts->FontAt(1)->SetDescriptions(2, gml::BitmapFontFile::Create(""), nullptr);
    }
    void TearDown() override
    {
        gml::FontManager::Destroy();
        gml::ResourceDatabase::Destroy();
    }
    // Borrowed from the singleton; it is no longer valid once TearDown has destroyed the manager.
    gml::FontManager* fonts = nullptr;
};

TEST_F(FontManagerTest, MeasuresWithTheGameSideFontAndAlignment)
{
    EXPECT_EQ(fonts->GetStringWidth("abc"), 0) << "no font set yet";
    fonts->SetFont(1);
    EXPECT_EQ(fonts->GetFont(), 0);
    EXPECT_EQ(fonts->GetStringWidth("abc"), 4 + 5 - 2 + 6);
    EXPECT_EQ(fonts->GetStringHeight("abc#d"), 24);
    fonts->SetFont(2);
    EXPECT_EQ(fonts->GetStringWidth("abc"), 0) << "a font without its description";
    fonts->SetFont(7);
    // An unknown number clears the choice instead of keeping the font set before, so measuring
    // gives 0 again.
    EXPECT_EQ(fonts->GetFont(), gml::FontManager::kNoFont);
    EXPECT_EQ(fonts->GetStringWidth("abc"), 0);
    fonts->SetRenderFont(1);
    EXPECT_EQ(fonts->GetRenderFont(), 0);
    EXPECT_EQ(fonts->GetFont(), gml::FontManager::kNoFont) << "the two sides are apart";
}

TEST_F(FontManagerTest, UpdateAgesEveryFontsTexts)
{
    fonts->SetFont(1);
    fonts->GetStringWidth("abc");
    fonts->Update();
    EXPECT_EQ(fonts->FontAt(0)->CachedTextCount(), 1);
    fonts->Update();
    // Measuring was the last use, so the text outlives the first update and is gone after the
    // second.
    EXPECT_EQ(fonts->FontAt(0)->CachedTextCount(), 0);
}

TEST(FontManagerDrawing, HalfPixelCoordinatesMoveToWholePixels)
{
    // Only a positive coordinate with a fraction of exactly one half moves, and it moves up: 10.5
    // becomes 11. A fraction of 0.25 and the negative halves stay as they are. These inputs are
    // exact in a float, so they can be compared for equality.
    const std::pair<float, float> cases[] = {
        {10.5f, 11.0f}, {20.5f, 21.0f}, {10.25f, 10.25f}, {20.0f, 20.0f}, {-1.5f, -1.5f}, {-0.5f, -0.5f},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(gml::FontManager::SnapTextCoordinate(in), out) << in;
}

}  // namespace

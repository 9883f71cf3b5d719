// Text drawing as the graphics command thread records it: the executors of
// the text built-ins, through the font manager, into the renderer's list on
// a fake back-end. The draws are read back from the recorded commands.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/TxSineTable.h"
#include "engine/input/TxInputManager.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RecordedDraws.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceFixture.h"
#include "runekiln/lib/graphics/TextDrawExecutors.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/BitmapFont.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"
#include "tests/runekiln/lib/resources/font_fixtures.h"

namespace {

using gml::GMLColor;
using gml::GMLValue;
using graphicstest::recorded_draws;
using graphicstest::RecordedDraw;

// A point (x, y) through a recorded matrix, rows as the renderer keeps them
// (a row vector multiplied from the left).
std::pair<float, float> through(const std::vector<float>& m, float x, float y)
{
    // The text lies at z = 0, so the third row drops out and m[12], m[13] are the translation.
    // With scales 2 and 3 placed at (5, 6), the point (1, 1) gives 1 × 2 + 5 = 7 and 1 × 3 + 6 =
    // 9.
    return {x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13]};
}

// The text program takes its tint as sixteen floats, one RGBA row per corner. This is the value
// expected when the four corners share one colour.
std::vector<float> repeated(float r, float g, float b, float a)
{
    return {r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a};
}

// Font index 1 is the fixture font (record position 0); index 2 has a
// record and no description.
class FontDrawing : public graphicstest::SurfaceFixture {
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the set-up would go on with a renderer that may not exist.
        if (HasFatalFailure()) return;
        TxFillSineTable();  // turns take their sines from the engine's table
        gml::ResourceDatabase::Create();
        // Index 0 has no font, so the record positions lag one behind the font indices: index 1 is
        // FontAt(0) and index 2 is FontAt(1). The Create(2) below matches the two true entries.
        gml::ResourceDatabase::Instance()->SetFonts({false, true, true});
        gml::FontManager::Create(2);
        fonts_ = gml::FontManager::Instance();
        fonts_->FontAt(0)->SetDescriptions(1, gml::BitmapFontFile::Create(rk_test::layout_font_xml().c_str()), nullptr);
        fonts_->FontAt(1)->SetDescriptions(2, gml::BitmapFontFile::Create(""), nullptr);
        gml::SpriteManager::Create(0);
        gml::PrimitiveRenderer::Create();
        gml::draw_set_font_exec(1);
    }
    void TearDown() override
    {
        // Torn down in the reverse of the order in SetUp, with the base fixture's renderer and
        // graphics thread last.
        gml::PrimitiveRenderer::Destroy();
        gml::SpriteManager::Destroy();
        gml::FontManager::Destroy();
        gml::ResourceDatabase::Destroy();
        SurfaceFixture::TearDown();
    }

    // The draws recorded by `action` alone.
    std::vector<RecordedDraw> DrawsOf(const std::function<void()>& action)
    {
        // The render list keeps growing during a test, so the draws are counted before the action
        // and those up to that count are cut off afterwards. With 3 draws before and 5 after, the
        // last 2 are returned.
        const size_t before = recorded_draws(renderer_->GetRenderList()->GetData()).size();
        action();
        std::vector<RecordedDraw> all = recorded_draws(renderer_->GetRenderList()->GetData());
        return std::vector<RecordedDraw>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    const TxResource* Program(int32_t index) const
    {
        // Gives the bare resource pointer for comparison with a recorded draw, or null where the
        // renderer has no program at that index.
        return renderer_->GetShaderProgram(index) ? renderer_->GetShaderProgram(index)->GetProgram().Get() : nullptr;
    }

    gml::FontManager* fonts_ = nullptr;
};

TEST_F(FontDrawing, ExecutorsDrawOneIndexedQuadListPerText)
{
    const TxString abc("abc");
    const GMLColor white(1.0, 1.0, 1.0);
    struct Case {
        const char* what;
        std::function<void()> action;
        uint32_t indices;  // 0: nothing drawn
    };
    // Each drawn character is a quad of 6 indices, so "abc" gives 18. In "ab#cd" the # breaks the
    // line and has no quad, which leaves 4 × 6 = 24. A negative scale draws nothing in the plain
    // transformed call but is accepted by the coloured one.
    const Case cases[] = {
        {"draw_text", [&] { gml::draw_text_exec(3.0f, 4.0f, abc); }, 18},
        {"two lines", [&] { gml::draw_text_exec(3.0f, 4.0f, TxString("ab#cd")); }, 24},
        {"an empty string", [&] { gml::draw_text_exec(3.0f, 4.0f, TxString("")); }, 0},
        {"only a line break", [&] { gml::draw_text_exec(3.0f, 4.0f, TxString("#")); }, 0},
        {"transformed", [&] { gml::draw_text_transformed_exec(0.0f, 0.0f, abc, 2.0f, 3.0f, 10.0f); }, 18},
        {"transformed, x scale negative", [&] { gml::draw_text_transformed_exec(0.0f, 0.0f, abc, -1.0f, 1.0f, 0.0f); },
         0},
        {"transformed, y scale negative", [&] { gml::draw_text_transformed_exec(0.0f, 0.0f, abc, 1.0f, -1.0f, 0.0f); },
         0},
        {"transformed, empty", [&] { gml::draw_text_transformed_exec(0.0f, 0.0f, TxString(""), 1.0f, 1.0f, 0.0f); }, 0},
        {"coloured", [&] { gml::draw_text_colour_exec(0.0f, 0.0f, abc, white, white, white, white, 1.0f); }, 18},
        {"transformed coloured, negative scale still drawn",
         [&] {
             gml::draw_text_transformed_colour_exec(0.0f, 0.0f, abc, -1.0f, 1.0f, 0.0f, white, white, white, white,
                                                    1.0f);
         },
         18},
        {"transformed coloured, empty",
         [&] {
             gml::draw_text_transformed_colour_exec(0.0f, 0.0f, TxString(""), 1.0f, 1.0f, 0.0f, white, white, white,
                                                    white, 1.0f);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RecordedDraw> draws = DrawsOf(c.action);
        if (c.indices == 0) {
            EXPECT_TRUE(draws.empty());
            continue;
        }
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].indexCount, c.indices);
        // Four corners per quad: 18 / 6 * 4 = 12 vertices. The division comes first and is exact,
        // as the counts are multiples of 6.
        EXPECT_EQ(draws[0].vertexCount, c.indices / 6 * 4);
        EXPECT_EQ(draws[0].program, Program(gml::kProgramFont));
        EXPECT_NE(draws[0].vertices, nullptr);
    }
}

TEST_F(FontDrawing, WithoutAFontOrDescriptionNothingIsDrawn)
{
    struct Case {
        const char* what;
        int32_t font;
    };
    // SetFonts ends at index 2, so 7 is past the known fonts, while 2 passes the record check and
    // fails for want of a description.
    const Case cases[] = {{"no font record", 7}, {"a font without its description", 2}, {"before any font", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::draw_set_font_exec(c.font);
        EXPECT_TRUE(DrawsOf([] { gml::draw_text_exec(0.0f, 0.0f, TxString("abc")); }).empty());
    }
}

TEST_F(FontDrawing, ColoursReachTheTextProgramCornerByCorner)
{
    gml::PrimitiveRenderer::Instance()->SetRenderColour(0.25f, 0.5f, 0.75f);
    gml::PrimitiveRenderer::Instance()->SetRenderAlpha(0.5f);
    std::vector<RecordedDraw> draws = DrawsOf([] { gml::draw_text_exec(0.0f, 0.0f, TxString("ab")); });
    ASSERT_EQ(draws.size(), 1u);
    // Guards the size() - 2 below, which would wrap round to a huge index with fewer than two
    // matrices.
    ASSERT_GE(draws[0].matrices.size(), 2u);
    // The tint is recorded just before the world matrix, so it is the last matrix but one.
    EXPECT_EQ(draws[0].matrices[draws[0].matrices.size() - 2], repeated(0.25f, 0.5f, 0.75f, 0.5f))
        << "draw_text tints with the draw colour";

    const GMLColor c1(1.0, 0.0, 0.0), c2(0.0, 1.0, 0.0), c3(0.0, 0.0, 1.0), c4(0.5, 0.5, 0.5);
    // The draw colour and the alpha of 0.5 set above are still in force. The expected 0.75 shows
    // that the call's own alpha replaces the draw alpha; a product of the two would give 0.375.
    draws = DrawsOf([&] { gml::draw_text_colour_exec(0.0f, 0.0f, TxString("ab"), c1, c2, c3, c4, 0.75f); });
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_GE(draws[0].matrices.size(), 2u);
    const std::vector<float> expected = {1.0f, 0.0f, 0.0f, 0.75f, 0.0f, 1.0f, 0.0f, 0.75f,
                                         0.0f, 0.0f, 1.0f, 0.75f, 0.5f, 0.5f, 0.5f, 0.75f};
    EXPECT_EQ(draws[0].matrices[draws[0].matrices.size() - 2], expected);
}

TEST_F(FontDrawing, TheWorldMatrixScalesTurnsAndPlacesTheText)
{
    struct Case {
        const char* what;
        std::function<void()> action;
        float x, y;            // a point of the text's own space
        float worldX, worldY;  // where it is drawn
    };
    const TxString ab("ab");
    // On screen y grows downwards. At 90 degrees the point (1, 0), scaled by 2 to (2, 0), turns to
    // (0, -2) and lands at (5, 4). In the last row (0, 1) is scaled to (0, 3) and turns to (3, 0);
    // turning before scaling would give (1, 0).
    const Case cases[] = {
        {"draw_text at whole pixels", [&] { gml::draw_text_exec(10.0f, 20.0f, ab); }, 1.0f, 2.0f, 11.0f, 22.0f},
        {"half pixels move to the next pixel", [&] { gml::draw_text_exec(10.5f, 20.5f, ab); }, 0.0f, 0.0f, 11.0f,
         21.0f},
        {"quarter pixels stay", [&] { gml::draw_text_exec(10.25f, -1.5f, ab); }, 0.0f, 0.0f, 10.25f, -1.5f},
        {"transformed keeps half pixels", [&] { gml::draw_text_transformed_exec(10.5f, 0.0f, ab, 1.0f, 1.0f, 0.0f); },
         0.0f, 0.0f, 10.5f, 0.0f},
        {"scaled about the position", [&] { gml::draw_text_transformed_exec(5.0f, 6.0f, ab, 2.0f, 3.0f, 0.0f); }, 1.0f,
         1.0f, 7.0f, 9.0f},
        {"90 degrees turns the line upwards on screen",
         [&] { gml::draw_text_transformed_exec(5.0f, 6.0f, ab, 2.0f, 1.0f, 90.0f); }, 1.0f, 0.0f, 5.0f, 4.0f},
        {"scaled before it is turned", [&] { gml::draw_text_transformed_exec(0.0f, 0.0f, ab, 1.0f, 3.0f, 90.0f); },
         0.0f, 1.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RecordedDraw> draws = DrawsOf(c.action);
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_FALSE(draws[0].matrices.empty());
        // The world matrix is the last one recorded for a draw, so back() picks it; the tint lies
        // just before it.
        const auto [x, y] = through(draws[0].matrices.back(), c.x, c.y);
        EXPECT_NEAR(x, c.worldX, 1e-3);
        EXPECT_NEAR(y, c.worldY, 1e-3);
    }
}

TEST_F(FontDrawing, ACachedTextIsDrawnAgainFromItsBuffersAndAgesOut)
{
    gml::BitmapFont* font = fonts_->FontAt(0);
    const TxString text("hello");
    std::vector<RecordedDraw> draws = DrawsOf([&] {
        gml::draw_text_exec(0.0f, 0.0f, text);
        gml::draw_text_exec(30.0f, 0.0f, text);
    });
    ASSERT_EQ(draws.size(), 2u);
    // The position is not part of the cache key: it goes into the world matrix, so texts drawn at
    // x = 0 and x = 30 can share their vertices.
    EXPECT_EQ(draws[0].vertices, draws[1].vertices) << "one vertex buffer for both draws";
    EXPECT_EQ(font->CachedTextCount(), 1);
    // This alignment stays set for the rest of the test, so the later draw refreshes the second
    // entry and leaves the first to age.
    gml::draw_set_halign_exec(1);
    draws = DrawsOf([&] { gml::draw_text_exec(0.0f, 0.0f, text); });
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(font->CachedTextCount(), 2) << "another alignment, another entry";

    // Drawn in frame n, not in n + 1 and n + 2: gone at the update of n + 2.
    fonts_->Update();
    EXPECT_EQ(font->CachedTextCount(), 2);
    gml::draw_text_exec(0.0f, 0.0f, text);
    // An entry outlives the first update after its last draw and goes at the second. The
    // left-aligned text was last drawn before the update above, so it goes here; the other was
    // drawn just now and goes at the next one.
    fonts_->Update();
    EXPECT_EQ(font->CachedTextCount(), 1) << "the left-aligned text was last drawn two updates ago";
    fonts_->Update();
    EXPECT_EQ(font->CachedTextCount(), 0);
}

TEST_F(FontDrawing, SpritesRecordedBeforeTheTextAreDrawnFirst)
{
    gml::SpriteManager* sprites = gml::SpriteManager::Instance();
    GMLValue result;
    const GMLValue w = graphicstest::Real(8), h = graphicstest::Real(8);
    gml::surface_create(&result, &w, &h);
    // surface_create leaves its work to the graphics command thread, so the queue has to run empty
    // before the surface is used.
    graphics_->WaitUntilDrained();
    const int32_t surface = static_cast<int32_t>(gml::value_number(&result));
    ASSERT_TRUE(sprites->SetBatchSurfaceRect(surface));
    // The closed entry waits in the sprite manager's batch and has not been recorded yet. That is
    // why DrawsOf below sees two draws: the text call first flushes the batch, which keeps sprites
    // under text that is drawn after them.
    sprites->CloseBatchEntry();
    const std::vector<RecordedDraw> draws = DrawsOf([] { gml::draw_text_exec(0.0f, 0.0f, TxString("ab")); });
    EXPECT_EQ(sprites->BatchEntryCount(), 0);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].indexCount, 6u) << "the sprite quad";
    EXPECT_EQ(draws[1].program, Program(gml::kProgramFont));
}

TEST_F(FontDrawing, PicturesDrawFromTheButtonPageUntintedAndFogged)
{
    TxInputManager::Create();
    gml::ButtonImages::Create();
    // With no controller connected the accept button shows the x-A picture, so a page with this
    // one entry is enough.
    const rk_test::Bytes page = rk_test::meta_bytes(64, 64, {{"x-A-11", {{13, 11, 0, 0, 0.25f, 0.5f, 0.5f, 0.75f}}}});
    auto atlas = std::make_unique<gml::AtlasPage>();
    platform::ByteReader in(page.data.data(), page.data.size());
    ASSERT_TRUE(atlas->ReadMeta(in));
    atlas->texture = TxPointer<TxTexture2d>(new TxTexture2d());
    // The pointer is taken before the move below, which leaves atlas empty. The page stays alive
    // in ButtonImages, so the pointer can be compared until Destroy.
    const TxResource* buttonPage = atlas->texture.Get();
    gml::ButtonImages::Instance()->SetPage(std::move(atlas));

    const GMLColor red(1.0, 0.0, 0.0), grey(0.5, 0.5, 0.5);
    struct Case {
        const char* what;
        bool fog;
        int32_t program;
    };
    const Case cases[] = {{"no fog", false, gml::kProgramIconFont}, {"fog", true, gml::kProgramIconFontFog}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::d3d_set_fog_exec(c.fog, grey, 0.0f, 100.0f);
        const std::vector<RecordedDraw> draws = DrawsOf([&] {
            // The red tint makes a wrongly tinted picture visible. "a" and "b" are two quads,
            // hence 12 indices in the first draw; the tagged part becomes one picture quad in the
            // second, as it lies on another texture.
            gml::draw_text_colour_exec(0.0f, 0.0f, TxString("a<img>ctrl_menu_accept</img>b"), red, red, red, red, 1.0f);
        });
        ASSERT_EQ(draws.size(), 2u) << "glyphs, then pictures";
        EXPECT_EQ(draws[0].indexCount, 12u);
        EXPECT_EQ(draws[1].indexCount, 6u);
        EXPECT_EQ(draws[1].vertexCount, 4u);
        EXPECT_EQ(draws[1].program, Program(c.program));
        EXPECT_EQ(draws[1].texture, buttonPage);
        // No matrix of the picture draw may equal the red tint, so the check does not depend on
        // where a tint would be recorded.
        for (const std::vector<float>& m : draws[1].matrices)
            EXPECT_NE(m, repeated(1.0f, 0.0f, 0.0f, 1.0f)) << "untinted";
        const std::vector<float> fog = {0.5f, 0.5f, 0.5f, 1.0f};
        bool fogGiven = false;
        for (const std::vector<float>& v : draws[1].fourValues) fogGiven = fogGiven || v == fog;
        // Compared with c.fog and not just with true, so the draw without fog must also not carry
        // the fog colour.
        EXPECT_EQ(fogGiven, c.fog);
    }
    // The last case leaves fog on, so it is switched off before the singletons go.
    gml::d3d_set_fog_exec(false, grey, 0.0f, 100.0f);
    gml::ButtonImages::Destroy();
    TxInputManager::Destroy();
}

// The game thread measures texts and ages the cache once a frame while the
// graphics command thread draws the same texts: both build and use entries
// of one cache, and an entry being drawn must not be evicted under it.
TEST_F(FontDrawing, TextsDrawnWhileTheGameThreadMeasuresAndAgesThem)
{
    const TxString texts[] = {TxString("one"), TxString("two"), TxString("three"), TxString("four")};
    fonts_->SetFont(1);
    int32_t widths[4];
    // The widths are measured before the second thread starts, so they are sound values to compare
    // with during the race.
    for (int i = 0; i < 4; ++i) widths[i] = fonts_->GetStringWidth(texts[i]);
    constexpr int kRounds = 400;
    std::thread graphics([&texts] {
        for (int i = 0; i < kRounds; ++i) gml::draw_text_exec(0.0f, 0.0f, texts[i % 4]);
    });
    for (int i = 0; i < kRounds; ++i) {
        // EXPECT and not ASSERT: an early return would destroy a thread that has not been joined,
        // and that ends the whole program. The i + 1 asks for a different text than the other
        // thread draws in its round i.
        EXPECT_EQ(fonts_->GetStringWidth(texts[(i + 1) % 4]), widths[(i + 1) % 4]);
        // An update on every eighth round gives 50 in all, often enough for entries to age out
        // while the other thread is still drawing them.
        if (i % 8 == 7) fonts_->Update();
    }
    // The cache count and the render list are read after the join, when the other thread can no
    // longer change them.
    graphics.join();
    // At most 4 and not exactly 4, because the last updates may already have dropped some entries.
    EXPECT_LE(fonts_->FontAt(0)->CachedTextCount(), 4) << "one entry per text";
    // One draw per call shows that no text was lost when its entry was evicted and had to be built
    // again.
    EXPECT_EQ(recorded_draws(renderer_->GetRenderList()->GetData()).size(), static_cast<size_t>(kRounds));
}

}  // namespace

// Text drawn end to end on the OpenGL back-end: the script's text built-ins
// recorded on the game thread, executed by the graphics command thread into
// a surface with the demo font of the generated content, and the surface
// read back on the render thread. Every pixel must be what the font's page
// image holds at the glyph rectangles of its description, placed by the
// pen, the glyph offsets and the kerning pairs.
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

#include "engine/core/TxSineTable.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxImageDecode.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/BitmapFontFile.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteManager.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using gml::GMLValue;

constexpr int32_t kTextFont = 81;  // "fntDemo" of the demo content
constexpr int kSurfaceWidth = 128;
constexpr int kSurfaceHeight = 40;

GMLValue text_real(double n)
{
    GMLValue v;
    gml::value_init_real(&v, n);
    return v;
}

pixeltest::PixelReadBack* g_textReadBack = nullptr;
pixeltest::PixelReadBack* g_secondTextReadBack = nullptr;

// Command thread: reads the surface once the list has run up to here.
void QueueSurfaceReadBack() { pixeltest::queue_surface_read_back(*g_textReadBack); }
void QueueSecondSurfaceReadBack() { pixeltest::queue_surface_read_back(*g_secondTextReadBack); }

// A whole file of the mounted archive.
std::string archive_bytes(const char* path)
{
    gml::BinaryFileReader file;
    file.Open(TxString(path));
    std::string bytes(static_cast<size_t>(file.GetSize()), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return bytes;
}

class TextPixels : public rendertest::GLRenderFixture {
protected:
    void SetUp() override
    {
        GLRenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        TxFillSineTable();  // as the engine's services do at start: texts are turned with it
        ASSERT_TRUE(gml::HandleRegistry::Create());
        ASSERT_TRUE(gml::RunekilnGraphics::Create(context_));
        ASSERT_TRUE(gml::PrimitiveRenderer::Create());
        ASSERT_TRUE(gml::SurfaceTable::Create());
        ASSERT_TRUE(gml::SpriteManager::Create(0));
        gml::ResourceCounts counts;
        counts.fonts = 4096;
        ASSERT_TRUE(gml::ResourceDatabase::Create(counts));
        gml::ResourceDatabase* database = gml::ResourceDatabase::Instance();
        ASSERT_TRUE(database->ReadFonts(TxString("qwv2_fonts.bin")));
        ASSERT_TRUE(database->HasFont(kTextFont));
        ASSERT_TRUE(gml::FontManager::Create(database->GetFontCount()));
        gml::FontManager::Instance()->LoadFonts();
        readBack_.width = kSurfaceWidth;
        readBack_.height = kSurfaceHeight;
        g_textReadBack = &readBack_;
    }

    void TearDown() override
    {
        pixeltest::end_rendering();
        // The fonts' and the batch's buffers go while the render context
        // can still release them.
        gml::FontManager::Destroy();
        gml::ResourceDatabase::Destroy();
        gml::SpriteManager::Destroy();
        gml::SurfaceTable::Destroy();
        gml::PrimitiveRenderer::Destroy();
        gml::RunekilnGraphics::Destroy();
        gml::HandleRegistry::Destroy();
        g_textReadBack = nullptr;
        GLRenderFixture::TearDown();
    }

    pixeltest::PixelReadBack readBack_;
};

TEST_F(TextPixels, HelloWorldShowsThePagesGlyphsWhereThePenPutsThem)
{
    // The description and the page image, as the content tool wrote them.
    const std::string xml = archive_bytes("archive:Fonts/fntDemo.fnt");
    ASSERT_FALSE(xml.empty());
    const std::unique_ptr<gml::BitmapFontFile> description = gml::BitmapFontFile::Create(xml.c_str());
    const std::string png = archive_bytes("archive:Fonts/fntDemo_0.png");
    auto* copy = new uint8_t[png.size()];
    std::copy(png.begin(), png.end(), copy);
    uint32_t format = 0;
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    const TxPointer<TxStream> page = DecodeImage(TxPointer<TxStream>(new TxMemoryStream(copy, png.size(), true)), false,
                                                 format, pageWidth, pageHeight);
    ASSERT_TRUE(page);
    ASSERT_GT(pageWidth, 0);
    const uint8_t* pagePixels = page->GetData();
    ASSERT_NE(pagePixels, nullptr);

    struct Line {
        const char* text;
        int x, y;
    };
    // The second line holds a kerning pair of the demo font ("V", "A").
    const Line lines[] = {{"Hello, World", 2, 3}, {"VAV", 90, 20}};

    // The expected picture: white glyphs over black, each glyph's page
    // rectangle copied to the pen plus its offsets.
    std::vector<uint8_t> expected(kSurfaceWidth * kSurfaceHeight, 0);
    int kerned = 0;
    for (const Line& line : lines) {
        int pen = line.x;
        const gml::FontGlyph* previous = nullptr;
        for (const char* c = line.text; *c != '\0'; ++c) {
            const gml::FontGlyph* g = description->GetGlyph(static_cast<unsigned char>(*c), -1);
            ASSERT_NE(g, nullptr) << *c;
            const int kerning = description->GetKerning(previous, g);
            kerned += kerning != 0 ? 1 : 0;
            pen += kerning;
            for (int row = 0; row < g->height; ++row)
                for (int column = 0; column < g->width; ++column) {
                    const int x = pen + g->xoffset + column;
                    const int y = line.y + g->yoffset + row;
                    ASSERT_TRUE(x >= 0 && x < kSurfaceWidth && y >= 0 && y < kSurfaceHeight) << *c;
                    const uint8_t* texel = &pagePixels[((g->y + row) * pageWidth + g->x + column) * 4];
                    expected[static_cast<size_t>(y * kSurfaceWidth + x)] =
                        static_cast<uint8_t>(texel[0] * texel[3] / 255);
                }
            pen += g->xadvance;
            previous = g;
        }
    }
    ASSERT_GT(kerned, 0) << "the demo font's kerning pair is part of the picture";

    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    graphics->StartRendering();
    // One tick, recorded on this (the game) thread.
    GMLValue surface;
    const GMLValue width = text_real(kSurfaceWidth), height = text_real(kSurfaceHeight);
    gml::surface_create(&surface, &width, &height);
    readBack_.surface = static_cast<int32_t>(gml::value_number(&surface));
    gml::surface_set_target(&surface);
    const GMLValue black = text_real(0), white = text_real(0xFFFFFF), one = text_real(1), font = text_real(kTextFont);
    gml::draw_clear(&black);
    gml::draw_set_alpha(&one);
    gml::draw_set_colour(&white);
    gml::draw_set_font(&font);
    for (const Line& line : lines) {
        const GMLValue x = text_real(line.x), y = text_real(line.y);
        GMLValue text;
        gml::value_init_string(&text, TxString(line.text));
        gml::draw_text(&x, &y, &text);
        gml::value_release(&text);
    }
    gml::record_frame_command(&QueueSurfaceReadBack);
    gml::surface_reset_target();
    gml::screen_refresh(0);
    graphics->EndCommandFrame();
    graphics->WaitRenderIdle();
    ASSERT_EQ(readBack_.pixels.size(), static_cast<size_t>(kSurfaceWidth * kSurfaceHeight * 4))
        << "the read-back never ran";

    int mismatches = 0;
    int ink = 0;
    for (int y = 0; y < kSurfaceHeight; ++y)
        for (int x = 0; x < kSurfaceWidth; ++x) {
            const uint8_t want = expected[static_cast<size_t>(y * kSurfaceWidth + x)];
            ink += want > 127 ? 1 : 0;
            const uint8_t* got = &readBack_.pixels[static_cast<size_t>((y * kSurfaceWidth + x) * 4)];
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(got[channel] - want) <= 1) continue;
                if (++mismatches <= 10)
                    ADD_FAILURE() << "at " << x << ", " << y << " channel " << channel << ": "
                                  << static_cast<int>(got[channel]) << ", expected " << static_cast<int>(want);
            }
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(ink, 100) << "the text has ink to compare";
}

// A surface of text drawn outlined (five draws of it) over a coloured target
// shows the same pixels whether it is drawn only over the parts its texts
// cover or whole: two surfaces get the same texts, the second also a draw
// that changes nothing but is not accounted for, so only the first is cut.
// One text makes one part; two texts far apart make two, each shaded only
// over its own box when scaled or turned.
struct SurfaceTexts {
    const char* what;
    std::vector<std::pair<double, const char*>> texts;  // x of each, at one y
    int32_t parts;
};

class SurfaceTextPixels : public TextPixels, public ::testing::WithParamInterface<SurfaceTexts> {};

TEST_P(SurfaceTextPixels, ASurfaceOfTextDrawnOnlyWhereItsTextLiesShowsTheSamePixels)
{
    const SurfaceTexts& param = GetParam();
    pixeltest::PixelReadBack second;
    second.width = kSurfaceWidth;
    second.height = kSurfaceHeight;
    g_secondTextReadBack = &second;
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    graphics->StartRendering();
    const GMLValue width = text_real(kSurfaceWidth), height = text_real(kSurfaceHeight);
    GMLValue text[2], shown[2];
    for (int i = 0; i < 2; ++i) {
        gml::surface_create(&text[i], &width, &height);
        gml::surface_create(&shown[i], &width, &height);
    }
    readBack_.surface = static_cast<int32_t>(gml::value_number(&shown[0]));
    second.surface = static_cast<int32_t>(gml::value_number(&shown[1]));
    const GMLValue zero = text_real(0), one = text_real(1), white = text_real(0xFFFFFF), font = text_real(kTextFont);
    const GMLValue y = text_real(12), at = text_real(3), scale = text_real(1.5);
    const GMLValue outline = text_real(0x2060C0), ground = text_real(0x403020), half = text_real(0.5);
    const GMLValue turn = text_real(4), fraction = text_real(2.375);
    for (int i = 0; i < 2; ++i) {
        gml::surface_set_target(&text[i]);
        gml::draw_clear_alpha(&zero, &zero);
        gml::draw_set_alpha(&one);
        gml::draw_set_colour(&white);
        gml::draw_set_font(&font);
        for (const auto& [left, shownText] : param.texts) {
            GMLValue words;
            gml::value_init_string(&words, TxString(shownText));
            const GMLValue x = text_real(left);
            gml::draw_text(&x, &y, &words);
            gml::value_release(&words);
        }
        if (i == 1) {
            gml::draw_set_alpha(&zero);
            gml::draw_rectangle(&zero, &zero, &one, &one, &zero);
            gml::draw_set_alpha(&one);
        }
        gml::surface_reset_target();
    }
    for (int i = 0; i < 2; ++i) {
        gml::surface_set_target(&shown[i]);
        gml::draw_clear(&ground);
        gml::draw_surface_outlined(&text[i], &at, &at, &one, &one, &zero, &white, &one, &outline, &zero, &one);
        gml::draw_surface_outlined(&text[i], &at, &zero, &scale, &scale, &zero, &white, &half, &outline, &zero, &one);
        // Turned by the projection and at a fraction of a pixel: the known
        // part is shaded only over its box, every pixel as the whole draw.
        gml::d3d_set_projection_ortho(&zero, &zero, &width, &height, &turn);
        gml::draw_surface_outlined(&text[i], &fraction, &at, &one, &one, &zero, &white, &half, &outline, &zero, &one);
        gml::d3d_set_projection_ortho(&zero, &zero, &width, &height, &zero);
        gml::record_frame_command(i == 0 ? &QueueSurfaceReadBack : &QueueSecondSurfaceReadBack);
        gml::surface_reset_target();
    }
    gml::screen_refresh(0);
    graphics->EndCommandFrame();
    graphics->WaitRenderIdle();
    g_secondTextReadBack = nullptr;
    ASSERT_EQ(readBack_.pixels.size(), static_cast<size_t>(kSurfaceWidth * kSurfaceHeight * 4));
    ASSERT_EQ(second.pixels.size(), readBack_.pixels.size());

    gml::SurfaceDrawnAreas::Area area;
    const gml::SurfaceTable* table = gml::SurfaceTable::Instance();
    EXPECT_TRUE(table->DrawnAreas().Drawn(table->SlotOf(static_cast<int32_t>(gml::value_number(&text[0]))), area))
        << "the first surface is drawn from its part";
    gml::SurfaceDrawnAreas::Area parts[gml::SurfaceDrawnAreas::kParts];
    EXPECT_EQ(table->DrawnAreas().Parts(table->SlotOf(static_cast<int32_t>(gml::value_number(&text[0]))), parts),
              param.parts);
    EXPECT_FALSE(table->DrawnAreas().Drawn(table->SlotOf(static_cast<int32_t>(gml::value_number(&text[1]))), area));
    int differing = 0;
    int ink = 0;
    for (size_t i = 0; i < second.pixels.size(); i += 4) {
        differing += std::memcmp(&readBack_.pixels[i], &second.pixels[i], 4) != 0 ? 1 : 0;
        ink += readBack_.pixels[i] != readBack_.pixels[0] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(ink, 100) << "the text shows";
}

INSTANTIATE_TEST_SUITE_P(Texts, SurfaceTextPixels,
                         ::testing::Values(SurfaceTexts{"one_text", {{30, "Hello, World"}}, 1},
                                           SurfaceTexts{"two_texts_apart", {{4, "Hi"}, {100, "Yo"}}, 2}),
                         [](const ::testing::TestParamInfo<SurfaceTexts>& info) { return info.param.what; });

}  // namespace

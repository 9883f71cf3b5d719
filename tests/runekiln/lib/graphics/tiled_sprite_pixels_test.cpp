// A sprite drawn tiled at its own size on the OpenGL back-end: one quad over
// the kept picture of the tiles shows, pixel for pixel, what a quad per tile
// showed: the frame's texels repeated from the first tile's corner, the
// sprite's origin taken off, the draw's colour and blending applied, and
// nothing of the page's texels beside the frame.
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/SpriteDrawExecutors.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/ResourceRecords.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

using namespace pixeltest;

// The page: 8 x 3 texels; the sprite's frame is its left 3 x 3, a size no
// power of two, so that the held picture is the tiles drawn side by side
// (a frame of power-of-two sides is repeated by the sampler instead).
constexpr int32_t kTilePageWidth = 8;
constexpr int32_t kTileSize = 3;
constexpr int32_t kTileOriginX = 1;
constexpr int32_t kTileOriginY = 2;

// Every texel of the frame its own colour; the right half white.
Rgb TileTexel(int32_t x, int32_t y)
{
    if (x >= kTileSize) return kWhitePixel;
    return Rgb{static_cast<uint8_t>(40 + 50 * x), static_cast<uint8_t>(40 + 50 * y), 200};
}

PixelReadBack* g_tiledReadBack = nullptr;

struct TiledDraw {
    float x, y;
    float red;  // the draw's colour: (red, 1, 1)
};
const TiledDraw* g_tiledDraw = nullptr;
bool g_tiledMultiply = false;

// Command thread: a grey backdrop, then the sprite tiled over the window,
// in normal blending or multiplied into the backdrop (blend mode 2's
// factors).
void DrawTiledOverBackdrop()
{
    gml::BrasswingRenderer* renderer = gml::BrasswingRenderer::Instance();
    renderer->Clear(kTxClearColour, TxVector4{0.5f, 0.5f, 0.5f, 1.0f});
    renderer->SetBlendEnable(1);
    if (g_tiledMultiply)
        renderer->SetBlendFactors(kTxBlendZero, kTxBlendInverseSourceColour, kTxBlendZero, kTxBlendInverseSourceColour);
    else
        renderer->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                                  kTxBlendInverseSourceAlpha);
    const auto size = static_cast<float>(rendertest::kWindowSize);
    gml::draw_sprite_tiled_exec(0, 0.0f, g_tiledDraw->x, g_tiledDraw->y, 1.0f, 1.0f,
                                gml::GMLColor(g_tiledDraw->red, 1.0, 1.0), 1.0f, size, size);
    gml::RunekilnGraphics::FlushSpriteBatch();
    queue_read_back(*g_tiledReadBack, gml::RunekilnGraphics::Instance()->GetDefaultTarget());
}

class TiledSpritePixels : public rendertest::GLRenderFixture {
protected:
    void SetUp() override
    {
        GLRenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(gml::RunekilnGraphics::Create(context_));
        ASSERT_TRUE(gml::PrimitiveRenderer::Create());
        gml::ResourceDatabase::Create();
        gml::ResourceDatabase::Instance()->SetSprites({{1, kTileSize, kTileSize}});
        gml::SpriteRecord* record = gml::ResourceDatabase::Instance()->GetSpriteRecord(0);
        ASSERT_NE(record, nullptr);
        record->xOrigin = kTileOriginX;
        record->yOrigin = kTileOriginY;
        gml::AtlasManager::Create();
        gml::AtlasManager* atlases = gml::AtlasManager::Instance();
        rk_test::Bytes global = rk_test::atlas_names({"tiles"});
        global.Append(rk_test::atlas_refs({{0, 0}}));
        global.Append(rk_test::atlas_refs({}));
        platform::ByteReader in(global.data.data(), global.data.size());
        atlases->ReadAtlases(in);
        gml::AtlasPageSlot* slot = atlases->GetPage(0, false);
        ASSERT_NE(slot, nullptr);
        slot->page = std::make_unique<gml::AtlasPage>();
        rk_test::Bytes meta = rk_test::meta_bytes(
            kTilePageWidth, kTileSize,
            {{"tile",
              {{kTileSize, kTileSize, 0, 0, 0.0f, 0.0f, static_cast<float>(kTileSize) / kTilePageWidth, 1.0f}}}});
        platform::ByteReader metaIn(meta.data.data(), meta.data.size());
        ASSERT_TRUE(slot->page->ReadMeta(metaIn));
        auto* texels = new uint8_t[kTilePageWidth * kTileSize * 4];
        for (int32_t y = 0; y < kTileSize; ++y)
            for (int32_t x = 0; x < kTilePageWidth; ++x) {
                const Rgb c = TileTexel(x, y);
                uint8_t* p = &texels[(y * kTilePageWidth + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = 255;
            }
        slot->page->texture = CreateTextureFromStream(
            TxPointer<TxStream>(new TxMemoryStream(texels, kTilePageWidth * kTileSize * 4, true)), 0, kTilePageWidth,
            kTileSize, 0);
        ASSERT_TRUE(gml::SpriteManager::Create(1));
        readBack_.width = rendertest::kWindowSize;
        readBack_.height = rendertest::kWindowSize;
        g_tiledReadBack = &readBack_;
    }

    void TearDown() override
    {
        end_rendering();
        gml::SpriteManager::Destroy();
        gml::AtlasManager::Destroy();
        gml::ResourceDatabase::Destroy();
        gml::PrimitiveRenderer::Destroy();
        gml::RunekilnGraphics::Destroy();
        g_tiledReadBack = nullptr;
        g_tiledDraw = nullptr;
        GLRenderFixture::TearDown();
    }

    // One frame with the tiled draw; the window's pixels against the
    // texels the tiles put there.
    void RunTiledFrame(const TiledDraw& draw, bool multiply)
    {
        g_tiledDraw = &draw;
        g_tiledMultiply = multiply;
        readBack_.pixels.clear();
        gml::record_frame_command(&DrawTiledOverBackdrop);
        gml::screen_refresh(0);
        gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
        graphics->EndCommandFrame();
        graphics->WaitRenderIdle();
        ASSERT_FALSE(readBack_.pixels.empty()) << "the read-back never ran";
    }

    void ExpectTiles(const TiledDraw& draw, bool multiply, bool asOne)
    {
        RunTiledFrame(draw, multiply);
        if (HasFatalFailure()) return;
        gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
        EXPECT_EQ(static_cast<bool>(graphics->GetTiledPlane().Picture()), asOne);
        // The first tile's corner: x 0 stays, any other x goes to the whole
        // pixel below its remainder, one tile further left; the origin is
        // taken off.
        const auto first = [](float at) {
            return static_cast<int32_t>(
                at == 0.0f ? 0.0f : std::floor(std::fmod(at, static_cast<float>(kTileSize))) - kTileSize);
        };
        const int32_t left = first(draw.x) - kTileOriginX;
        const int32_t top = first(draw.y) - kTileOriginY;
        size_t wrong = 0;
        for (int32_t y = 0; y < rendertest::kWindowSize; ++y)
            for (int32_t x = 0; x < rendertest::kWindowSize; ++x) {
                const int32_t tx = ((x - left) % kTileSize + kTileSize) % kTileSize;
                const int32_t ty = ((y - top) % kTileSize + kTileSize) % kTileSize;
                const Rgb texel = TileTexel(tx, ty);
                const double red = draw.red * texel.r / 255.0;
                const double shade[3] = {red, texel.g / 255.0, texel.b / 255.0};
                uint8_t expected[3];
                for (int c = 0; c < 3; ++c) {
                    const double value = multiply ? 0.5 * (1.0 - shade[c]) : shade[c];
                    expected[c] = static_cast<uint8_t>(value * 255.0 + 0.5);
                }
                const Rgb got = readBack_.At(x, y);
                const uint8_t have[3] = {got.r, got.g, got.b};
                for (int c = 0; c < 3; ++c)
                    if (std::abs(have[c] - expected[c]) > 1) {
                        if (wrong++ < 4)
                            ADD_FAILURE() << "pixel " << x << ", " << y << " channel " << c << ": " << int{have[c]}
                                          << " for " << int{expected[c]};
                    }
            }
        EXPECT_EQ(wrong, 0u);
    }

    PixelReadBack readBack_;
};

// The first draw goes tile by tile (the picture is made for tiles asked for
// twice running), the others through the picture: offsets that need one
// tile fewer or more than the one before (the kept picture serves the
// smaller counts and is drawn again for the larger), a fraction of a pixel,
// a colour, and multiplied into what lies below.
TEST_F(TiledSpritePixels, OneQuadOverTheKeptTilesShowsEachTileAsItsOwnQuadDid)
{
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    graphics->StartRendering();
    const struct {
        const char* what;
        TiledDraw draw;
        bool multiply;
        bool asOne;
    } cases[] = {
        {"tile by tile, at -3, -1", {-3.0f, -1.0f, 1.0f}, false, false},
        {"at 0, 0", {0.0f, 0.0f, 1.0f}, false, true},
        {"at -3, -1", {-3.0f, -1.0f, 1.0f}, false, true},
        {"at 5, 2", {5.0f, 2.0f, 1.0f}, false, true},
        {"at -3, -3", {-3.0f, -3.0f, 1.0f}, false, true},
        {"at a fraction", {-2.75f, -0.5f, 1.0f}, false, true},
        {"tinted", {-1.0f, -3.0f, 0.5f}, false, true},
        {"multiplied into grey", {-7.0f, -2.0f, 1.0f}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTiles(c.draw, c.multiply, c.asOne);
    }
}

// Fog replaces the texels' colour, so a picture of fogged tiles fogged again
// would differ: under fog the tiles go one by one, however often asked for.
TEST_F(TiledSpritePixels, UnderFogNoPictureIsMade)
{
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    graphics->StartRendering();
    gml::SpriteManager::Instance()->SetFog(true, 1.0f, 0.0f, 0.0f);
    const TiledDraw draw{-3.0f, -1.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        RunTiledFrame(draw, false);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_FALSE(graphics->GetTiledPlane().Picture());
    const Rgb fogged = readBack_.At(10, 10);
    EXPECT_EQ(fogged.r, 255);
    EXPECT_EQ(fogged.g, 0);
    EXPECT_EQ(fogged.b, 0);
}

}  // namespace

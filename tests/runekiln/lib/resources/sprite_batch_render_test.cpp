// What a flush of the sprite batch records into the renderer's list (fake
// back-end): one indexed draw per run of one texture, its converted
// vertices uploaded behind the ones drawn before, indices that start at
// those vertices, the fog program while fog is on, and a callback that
// gives the staging memory back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/graphics/RecordedDraws.h"
#include "runekiln/lib/graphics/DrawExecutors.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceFixture.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/SpriteBatch.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace {

using gml::GMLValue;
using graphicstest::RecordedDraw;

class SpriteBatchRender : public graphicstest::SurfaceFixture {
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        if (HasFatalFailure()) return;
        gml::SpriteManager::Create(0);
        sprites_ = gml::SpriteManager::Instance();
        for (int32_t& surface : surfaces_) surface = NewSurface(8);
    }
    void TearDown() override
    {
        gml::SpriteManager::Destroy();
        SurfaceFixture::TearDown();
    }

    // One quad of surface `which` at (x, 0); its entry as written.
    gml::SpriteBatchEntry Quad(int which, float x)
    {
        EXPECT_TRUE(sprites_->SetBatchSurfaceRect(surfaces_[which]));
        sprites_->SetBatchPosition(x, 0.0f);
        sprites_->SetBatchSize(8.0f, 8.0f);
        const gml::SpriteBatchEntry entry = sprites_->CurrentEntry();
        sprites_->CloseBatchEntry();
        return entry;
    }

    // A new square surface of that side, made on the graphics thread.
    int32_t NewSurface(double side)
    {
        GMLValue result;
        const GMLValue size = graphicstest::Real(side);
        gml::surface_create(&result, &size, &size);
        graphics_->WaitUntilDrained();
        return static_cast<int32_t>(gml::value_number(&result));
    }

    const TxResource* Texture(int which) const { return table_->GetSlotTarget(surfaces_[which]).Get(); }
    const TxResource* Program(int32_t index) const { return renderer_->GetShaderProgram(index)->GetProgram().Get(); }
    std::vector<RecordedDraw> Draws() const
    {
        return graphicstest::recorded_draws(renderer_->GetRenderList()->GetData());
    }

    gml::SpriteManager* sprites_ = nullptr;
    int32_t surfaces_[2] = {-1, -1};
};

TEST_F(SpriteBatchRender, OneIndexedDrawPerTextureWithItsVerticesBehindTheLast)
{
    std::vector<gml::SpriteBatchEntry> entries;
    entries.push_back(Quad(0, 0.0f));
    entries.push_back(Quad(0, 10.0f));
    entries.push_back(Quad(1, 20.0f));  // a new texture: the first two are drawn
    sprites_->Flush();

    const std::vector<RecordedDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    struct Expected {
        int texture;
        uint32_t firstIndex, indexCount, firstVertex, vertexCount;
        size_t firstEntry;
    };
    const Expected expected[] = {{0, 0, 12, 0, 8, 0}, {1, 12, 6, 8, 4, 2}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const RecordedDraw& d = draws[i];
        const Expected& e = expected[i];
        EXPECT_EQ(d.texture, Texture(e.texture));
        EXPECT_EQ(d.program, Program(gml::kProgramSprite));
        EXPECT_EQ(d.firstIndex, e.firstIndex) << "indices start at the quad's first vertex";
        EXPECT_EQ(d.indexCount, e.indexCount);
        EXPECT_EQ(d.uploadFirst, e.firstVertex);
        EXPECT_EQ(d.uploadCount, e.vertexCount);
        ASSERT_NE(d.uploaded, nullptr);
        ASSERT_GE(d.uploaded->GetSize(), e.vertexCount * sizeof(gml::SpriteVertex));
        const uint8_t* bytes = d.uploaded->GetData();
        ASSERT_NE(bytes, nullptr);
        for (uint32_t q = 0; q < e.vertexCount / 4; ++q) {
            gml::SpriteVertex corners[4];
            gml::convert_sprite_entry(entries[e.firstEntry + q], corners);
            EXPECT_EQ(std::memcmp(bytes + q * sizeof corners, corners, sizeof corners), 0) << "quad " << q;
        }
    }
    EXPECT_EQ(renderer_->GetRenderList()->GetData().callbacks.size(), 2u) << "one stream given back per draw";
    EXPECT_EQ(sprites_->DrawsRecorded(), 2u);
}

TEST_F(SpriteBatchRender, FogDrawsThroughTheFogProgramWithItsColour)
{
    const gml::GMLColor colour(0.25, 0.5, 0.75);
    struct Case {
        bool fog;
        int32_t program;
    };
    const Case cases[] = {{true, gml::kProgramSpriteFog}, {false, gml::kProgramSprite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fog);
        gml::d3d_set_fog_exec(c.fog, colour, 0.0f, 1.0f);
        const size_t before = Draws().size();
        Quad(0, 0.0f);
        sprites_->Flush();
        const std::vector<RecordedDraw> draws = Draws();
        ASSERT_EQ(draws.size(), before + 1);
        const RecordedDraw& d = draws.back();
        EXPECT_EQ(d.program, Program(c.program));
        const std::vector<float> fog = {0.25f, 0.5f, 0.75f, 1.0f};
        bool fogGiven = false;
        for (const std::vector<float>& v : d.fourValues) fogGiven = fogGiven || v == fog;
        EXPECT_EQ(fogGiven, c.fog);
    }
}

TEST_F(SpriteBatchRender, AnEmptyBatchRecordsNothing)
{
    sprites_->Flush();
    Quad(0, 0.0f);
    sprites_->Flush();
    sprites_->Flush();
    EXPECT_EQ(Draws().size(), 1u);
}

// Entries cut to a part: the flush draws the part only where a texel of
// alpha zero, whatever its colour, leaves the target as it is; any other
// state draws the whole quad.
TEST_F(SpriteBatchRender, QuadsAreCutOnlyWhereTheTexelsCutAwayCouldNotShow)
{
    constexpr uint32_t kAlpha = kTxBlendSourceAlpha, kInverseAlpha = kTxBlendInverseSourceAlpha;
    struct Case {
        const char* what;
        bool blend;
        uint32_t source, destination, alphaDestination;
        bool fog, depth, repeat, fourColours;
        bool cut;
    };
    const Case cases[] = {
        {"normal blend", true, kAlpha, kInverseAlpha, kInverseAlpha, false, false, false, false, true},
        {"additive", true, kAlpha, kTxBlendOne, kTxBlendOne, false, false, false, false, true},
        {"saturated source alpha", true, kTxBlendSourceAlphaSaturate, kTxBlendOne, kTxBlendOne, false, false, false,
         false, true},
        {"corners of four colours", true, kAlpha, kInverseAlpha, kInverseAlpha, false, false, false, true, false},
        {"blending off", false, kAlpha, kInverseAlpha, kInverseAlpha, false, false, false, false, false},
        {"a source of one", true, kTxBlendOne, kInverseAlpha, kInverseAlpha, false, false, false, false, false},
        {"subtractive: one minus the source colour", true, kTxBlendZero, kTxBlendInverseSourceColour, kInverseAlpha,
         false, false, false, false, false},
        {"destination zero", true, kAlpha, kTxBlendZero, kInverseAlpha, false, false, false, false, false},
        {"alpha destination zero", true, kAlpha, kInverseAlpha, kTxBlendZero, false, false, false, false, false},
        {"fog", true, kAlpha, kInverseAlpha, kInverseAlpha, true, false, false, false, false},
        {"depth test", true, kAlpha, kInverseAlpha, kInverseAlpha, false, true, false, false, false},
        {"wrapped sampling", true, kAlpha, kInverseAlpha, kInverseAlpha, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->SetBlendEnable(c.blend ? 1 : 0);
        renderer_->SetBlendFactors(c.source, c.destination, kAlpha, c.alphaDestination);
        gml::d3d_set_fog_exec(c.fog, gml::GMLColor(0.5, 0.5, 0.5), 0.0f, 1.0f);
        renderer_->SetDepthTest(c.depth ? 1 : 0);
        renderer_->SetRepeat(c.repeat ? 1 : 0);
        EXPECT_TRUE(sprites_->SetBatchSurfaceRect(surfaces_[0]));
        sprites_->SetBatchPosition(3.0f, 5.0f);
        sprites_->SetBatchSize(16.0f, 8.0f);
        sprites_->SetBatchOrigin(2.0f, 1.0f);
        sprites_->SetBatchRotation(30.0f);
        sprites_->SetBatchColour(gml::GMLColor(1.0, 0.5, 0.25), 0.75f);
        if (c.fourColours)
            sprites_->SetBatchCornerColours(gml::GMLColor(1.0, 0.0, 0.0), gml::GMLColor(0.0, 1.0, 0.0),
                                            gml::GMLColor(0.0, 0.0, 1.0), gml::GMLColor(1.0, 1.0, 1.0), 1.0f);
        float* cuts = sprites_->CurrentEntry().words + gml::SpriteBatchEntry::kCutLeft;
        cuts[0] = 0.25f;
        cuts[1] = 0.0f;
        cuts[2] = 0.5f;
        cuts[3] = 0.125f;
        const gml::SpriteBatchEntry entry = sprites_->CurrentEntry();
        sprites_->CloseBatchEntry();
        sprites_->Flush();
        gml::SpriteVertex whole[4], part[4];
        gml::convert_sprite_entry(entry, whole);
        gml::convert_trimmed_sprite_entry(entry, part);
        ASSERT_EQ(std::memcmp(whole, part, sizeof whole) == 0, c.fourColours) << "the part is smaller";
        const RecordedDraw d = Draws().back();
        ASSERT_NE(d.uploaded, nullptr);
        ASSERT_GE(d.uploaded->GetSize(), sizeof whole);
        const uint8_t* bytes = d.uploaded->GetData();
        EXPECT_EQ(std::memcmp(bytes, c.cut ? part : whole, sizeof whole), 0);
    }
    gml::d3d_set_fog_exec(false, gml::GMLColor(0.0, 0.0, 0.0), 0.0f, 1.0f);
    renderer_->SetDepthTest(0);
    renderer_->SetRepeat(0);

    // The cuts belong to the entry they were written for: the next entry
    // written in its place is whole.
    renderer_->SetBlendEnable(1);
    renderer_->SetBlendFactors(kAlpha, kInverseAlpha, kAlpha, kInverseAlpha);
    const gml::SpriteBatchEntry next = Quad(0, 4.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(next.words[gml::SpriteBatchEntry::kCutLeft + i], 0.0f) << i;
}

// Quads drawn into a surface cleared to transparent black are accounted
// with their bounds, each on its own: the surface is then known to hold
// pixels in those parts only.
TEST_F(SpriteBatchRender, QuadsDrawnIntoASurfaceAreAccountedWithTheirBounds)
{
    const int32_t into = NewSurface(64);
    table_->SetTarget(into);
    gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), 0.0f);
    Quad(0, 10.0f);
    EXPECT_TRUE(sprites_->SetBatchSurfaceRect(surfaces_[0]));
    sprites_->SetBatchPosition(40.5f, 30.0f);
    sprites_->SetBatchSize(12.0f, 6.0f);
    sprites_->SetBatchOrigin(2.0f, 1.0f);
    sprites_->CloseBatchEntry();
    sprites_->Flush();
    table_->ResetTarget();
    gml::SurfaceDrawnAreas::Area parts[gml::SurfaceDrawnAreas::kParts];
    ASSERT_EQ(table_->DrawnAreas().Parts(table_->SlotOf(into), parts), 2);
    std::vector<std::vector<int32_t>> found;
    for (int i = 0; i < 2; ++i) found.push_back({parts[i].left, parts[i].top, parts[i].right, parts[i].bottom});
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{10, 0, 18, 8}, {38, 29, 51, 35}}));
}

// A clear wipes what was drawn before it: quads still in the batch go into
// the list ahead of the clear, into the target and the drawn parts they were
// drawn into, and a quad after the clear stays in the batch behind it.
TEST_F(SpriteBatchRender, AClearComesAfterTheQuadsDrawnBeforeIt)
{
    const int32_t into = NewSurface(64);
    table_->SetTarget(into);
    Quad(0, 10.0f);
    gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), 0.0f);
    Quad(0, 30.0f);
    sprites_->Flush();
    table_->ResetTarget();

    std::vector<uint32_t> order;
    for (const TxRenderCommand& c : renderer_->GetRenderList()->GetData().commands)
        if (c.type == kTxRenderDrawIndexed || c.type == kTxRenderClear) order.push_back(c.type);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(order.end() - 3, order.end()),
              (std::vector<uint32_t>{kTxRenderDrawIndexed, kTxRenderClear, kTxRenderDrawIndexed}));
    gml::SurfaceDrawnAreas::Area parts[gml::SurfaceDrawnAreas::kParts];
    ASSERT_EQ(table_->DrawnAreas().Parts(table_->SlotOf(into), parts), 1);
    EXPECT_EQ((std::vector<int32_t>{parts[0].left, parts[0].top, parts[0].right, parts[0].bottom}),
              (std::vector<int32_t>{30, 0, 38, 8}));
}

// Quads marked opaque (their texels all opaque) at alpha 1 are drawn with
// blending off where the blend lets an opaque source replace the pixel:
// the same pixels without the target's read. A batch with one quad that
// is not, any other blend, fog or wrapped sampling draws under the blend as
// set; the blend is as it was after the flush.
TEST_F(SpriteBatchRender, OpaqueQuadsAreDrawnWithBlendingOffWhereAnOpaqueSourceReplacesThePixel)
{
    constexpr uint32_t kAlpha = kTxBlendSourceAlpha, kInverseAlpha = kTxBlendInverseSourceAlpha;
    struct Quad {
        bool opaqueTexels;
        float alpha;
    };
    const Quad opaque{true, 1.0f};
    struct Case {
        const char* what;
        bool blend;
        uint32_t source, destination;
        bool fog, repeat;
        std::vector<Quad> quads;
        bool blendAtDraw;
    };
    const Case cases[] = {
        {"opaque under normal blending", true, kAlpha, kInverseAlpha, false, false, {opaque, opaque}, false},
        {"opaque under source-only blending", true, kTxBlendOne, kTxBlendZero, false, false, {opaque}, false},
        {"one quad of translucent texels", true, kAlpha, kInverseAlpha, false, false, {opaque, {false, 1.0f}}, true},
        {"one quad at alpha 0.99", true, kAlpha, kInverseAlpha, false, false, {{true, 0.99f}, opaque}, true},
        {"additive", true, kAlpha, kTxBlendOne, false, false, {opaque}, true},
        {"subtractive", true, kTxBlendZero, kTxBlendInverseSourceColour, false, false, {opaque}, true},
        {"fog", true, kAlpha, kInverseAlpha, true, false, {opaque}, true},
        {"wrapped sampling", true, kAlpha, kInverseAlpha, false, true, {opaque}, true},
        {"blending already off", false, kAlpha, kInverseAlpha, false, false, {opaque}, false},
    };
    const std::vector<TxRenderCommand>& commands = renderer_->GetRenderList()->GetData().commands;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->SetBlendFactors(c.source, c.destination, c.source, c.destination);
        renderer_->SetBlendEnable(c.blend ? 1 : 0);
        gml::d3d_set_fog_exec(c.fog, gml::GMLColor(0.5, 0.5, 0.5), 0.0f, 1.0f);
        renderer_->SetRepeat(c.repeat ? 1 : 0);
        const size_t from = commands.size();
        float x = 0.0f;
        for (const Quad& q : c.quads) {
            ASSERT_TRUE(sprites_->SetBatchSurfaceRect(surfaces_[0]));
            sprites_->SetBatchPosition(x, 0.0f);
            sprites_->SetBatchSize(8.0f, 8.0f);
            sprites_->SetBatchColour(gml::GMLColor(0.5, 0.75, 1.0), q.alpha);
            sprites_->CurrentEntry().opaqueTexels = q.opaqueTexels;
            sprites_->CloseBatchEntry();
            x += 10.0f;
        }
        sprites_->Flush();
        bool on = c.blend;
        std::vector<bool> atDraws;
        for (size_t i = from; i < commands.size(); ++i) {
            if (commands[i].type == kTxRenderBlendEnable) on = commands[i].w1 != 0;
            if (commands[i].type == kTxRenderDrawIndexed) atDraws.push_back(on);
        }
        ASSERT_EQ(atDraws.size(), 1u) << "one draw for the batch";
        EXPECT_EQ(atDraws[0], c.blendAtDraw);
        EXPECT_EQ(on, c.blend) << "the blend recorded after the draw";
        EXPECT_EQ(renderer_->GetBlendFlag(), c.blend ? 1 : 0);
    }
    gml::d3d_set_fog_exec(false, gml::GMLColor(0.0, 0.0, 0.0), 0.0f, 1.0f);
    renderer_->SetRepeat(0);
}

}  // namespace

namespace {

// A part of a background of opaque texels is opaque where the draw samples
// only them: within the picture, and without filtering when only the
// picture's own texels (not the ring around it on the page) are opaque.
TEST_F(SpriteBatchRender, ABackgroundPartIsOpaqueWhereItSamplesOnlyOpaqueTexels)
{
    ASSERT_TRUE(gml::AtlasManager::Create());
    gml::AtlasManager* atlases = gml::AtlasManager::Instance();
    atlases->InstallPages(1);
    gml::AtlasPageSlot* page = atlases->GetPage(0, false);
    page->page = std::make_unique<gml::AtlasPage>();
    page->page->texture = TxPointer<TxTexture2d>(new TxTexture2d());
    const struct {
        const char* what;
        bool opaque, opaqueInside, filtered;
        int32_t left, top, width, height;
        bool expected;
    } cases[] = {
        {"opaque with its ring, filtered", true, true, true, 0, 0, 16, 16, true},
        {"opaque inside, unfiltered", false, true, false, 4, 4, 8, 8, true},
        {"opaque inside, the whole picture", false, true, false, 0, 0, 0, 0, true},
        {"opaque inside, filtered", false, true, true, 0, 0, 16, 16, false},
        {"a part past the picture", true, true, false, 8, 0, 16, 16, false},
        {"not opaque", false, false, false, 0, 0, 16, 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gml::BackgroundFrame frame;
        frame.width = 16;
        frame.height = 16;
        frame.page = 0;
        frame.uPerPixel = frame.vPerPixel = 1.0f / 64.0f;
        frame.opaque = c.opaque;
        frame.opaqueInside = c.opaqueInside;
        atlases->InstallBackgroundFrame(2, frame);
        renderer_->SetFiltering(c.filtered ? 1 : 0);
        ASSERT_TRUE(sprites_->SetBatchBackgroundRect(2));
        sprites_->SetBatchBackgroundPartUV(2, c.left, c.top, c.width, c.height);
        EXPECT_EQ(sprites_->CurrentEntry().opaqueTexels, c.expected);
    }
    renderer_->SetFiltering(0);
    gml::AtlasManager::Destroy();
}

}  // namespace

// A surface drawn whole is drawn only over the part where something was drawn
// into it since its target was cleared to transparent black, when the rest
// cannot change the picture; every other case draws it whole.
#include "runekiln/lib/graphics/SurfaceFixture.h"

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/graphics/DrawExecutors.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using graphicstest::Real;

class SurfaceDrawnPart : public graphicstest::SurfaceFixture {
protected:
    int32_t Create(int32_t width, int32_t height)
    {
        gml::GMLValue result;
        const gml::GMLValue w = Real(width), h = Real(height);
        gml::surface_create(&result, &w, &h);
        graphics_->WaitUntilDrained();
        return static_cast<int32_t>(gml::value_number(&result));
    }
    void SetTarget(int32_t id) { table_->SetTarget(id); }
    // A draw into the bound target, accounted with its bounds or not.
    void Draw(bool accounted, float left, float top, float right, float bottom)
    {
        table_->SettleDrawing();
        renderer_->ApplyTarget();
        renderer_->List().DrawArrays(kTxPrimitiveTriangleList, 0, 6);
        if (accounted) table_->NoteDrawn(left, top, right, bottom);
    }
    // The four-value uniforms recorded so far; a quad sets three: its
    // texture coordinates, its place and size, its colour.
    std::vector<std::vector<float>> Uniforms() const
    {
        std::vector<std::vector<float>> uniforms;
        const TxRenderListData& data = renderer_->GetRenderList()->GetData();
        for (const TxRenderCommand& c : data.commands) {
            if (c.type != kTxRenderSetUniform || (c.w2 & 0xFFFFu) != 4u) continue;
            const float* v = data.dataBlocks[c.w2 >> 16].values;
            uniforms.emplace_back(v, v + 4);
        }
        return uniforms;
    }
    // The places and sizes of the quads recorded after the first `from`
    // uniforms.
    std::vector<std::vector<float>> PlacesSince(size_t from) const
    {
        const std::vector<std::vector<float>> uniforms = Uniforms();
        std::vector<std::vector<float>> places;
        for (size_t i = from + 1; i < uniforms.size(); i += 3) places.push_back(uniforms[i]);
        return places;
    }
    // The last quad's texture coordinates and place and size.
    std::vector<std::vector<float>> LastQuad() const
    {
        const std::vector<std::vector<float>> uniforms = Uniforms();
        if (uniforms.size() < 3) return {};
        return {uniforms[uniforms.size() - 3], uniforms[uniforms.size() - 2]};
    }
};

// A 640 x 480 surface with something drawn over (100, 50)-(200, 80) after a
// clear to transparent black, drawn at (10, 20) into a larger surface: the
// part (98, 48)-(202, 82) (two texels more each side) at its place; each
// case that breaks one condition draws the whole surface.
TEST_F(SurfaceDrawnPart, OnlyTheDrawnPartOfAClearedSurfaceIsDrawn)
{
    const int32_t into = Create(1024, 1024);
    struct Case {
        const char* what;
        float clearAlpha;
        bool accounted;
        bool blend;
        uint32_t destination;
        int32_t repeat;
        float right;
        float x, scale;
        bool isPart;
    };
    const uint32_t normal = kTxBlendInverseSourceAlpha;
    const Case cases[] = {
        {"drawn part", 0.0f, true, true, normal, 0, 200.0f, 10.0f, 1.0f, true},
        {"additive blend", 0.0f, true, true, kTxBlendOne, 0, 200.0f, 10.0f, 1.0f, true},
        {"cleared opaque", 1.0f, true, true, normal, 0, 200.0f, 10.0f, 1.0f, false},
        {"a draw not accounted for", 0.0f, false, true, normal, 0, 200.0f, 10.0f, 1.0f, false},
        {"blending off", 0.0f, true, false, normal, 0, 200.0f, 10.0f, 1.0f, false},
        {"destination factor zero", 0.0f, true, true, kTxBlendZero, 0, 200.0f, 10.0f, 1.0f, false},
        {"wrapped sampling", 0.0f, true, true, normal, 1, 200.0f, 10.0f, 1.0f, false},
        {"scaled", 0.0f, true, true, normal, 0, 200.0f, 10.0f, 1.5f, false},
        {"at a fraction of a pixel", 0.0f, true, true, normal, 0, 200.0f, 10.5f, 1.0f, false},
        {"drawn up to the edges", 0.0f, true, true, normal, 0, 700.0f, 10.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = Create(640, 480);
        ASSERT_GE(table_->SlotOf(id), 0);
        SetTarget(id);
        gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), c.clearAlpha);
        Draw(c.accounted, 100.0f, 50.0f, c.right, 80.0f);
        if (c.right > 640.0f) Draw(true, -20.0f, -5.0f, 660.0f, 490.0f);
        table_->ResetTarget();
        renderer_->SetBlendEnable(c.blend ? 1 : 0);
        renderer_->SetBlendFactors(kTxBlendSourceAlpha, c.destination, kTxBlendSourceAlpha, c.destination);
        renderer_->SetRepeat(c.repeat);
        SetTarget(into);
        gml::draw_surface_ext_exec(id, c.x, 20.0f, c.scale, c.scale, 0.0f, gml::GMLColor(1.0, 1.0, 1.0), 1.0f);
        table_->ResetTarget();
        const std::vector<std::vector<float>> part = {{98.0f / 640.0f, 48.0f / 480.0f, 104.0f / 640.0f, 34.0f / 480.0f},
                                                      {c.x + 98.0f, 20.0f + 48.0f, 104.0f, 34.0f}};
        const std::vector<std::vector<float>> whole = {{0.0f, 0.0f, 1.0f, 1.0f},
                                                       {c.x, 20.0f, 640.0f * c.scale, 480.0f * c.scale}};
        EXPECT_EQ(LastQuad(), c.isPart ? part : whole);
        gml::GMLValue v = Real(id);
        gml::surface_free(&v);
        graphics_->WaitUntilDrained();
        table_->Housekeeping();
        table_->Housekeeping();
        table_->Housekeeping();
    }
}

// A keyed surface made again takes its pool's target back with what the
// last surface drew in it: drawn whole until it is cleared.
TEST_F(SurfaceDrawnPart, ATargetTakenFromItsPoolIsDrawnWhole)
{
    constexpr int32_t kKey = 3;
    table_->ReserveTarget(kKey, 64, 64);
    renderer_->SetBlendEnable(1);
    renderer_->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                               kTxBlendInverseSourceAlpha);
    const auto create = [this] {
        gml::GMLValue result;
        const gml::GMLValue w = Real(64), h = Real(64), k = Real(kKey);
        gml::surface_create_keyed(&result, &w, &h, &k);
        graphics_->WaitUntilDrained();
        return static_cast<int32_t>(gml::value_number(&result));
    };
    const int32_t into = Create(256, 256);
    const int32_t first = create();
    const TxTexture2d* target = table_->GetSlotTarget(first).Get();
    SetTarget(first);
    gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), 0.0f);
    Draw(true, 10.0f, 10.0f, 20.0f, 20.0f);
    table_->ResetTarget();
    SetTarget(into);
    gml::draw_surface_exec(first, 0.0f, 0.0f);
    table_->ResetTarget();
    ASSERT_EQ(LastQuad()[1], (std::vector<float>{8.0f, 8.0f, 14.0f, 14.0f}));

    gml::GMLValue v = Real(first);
    gml::surface_free(&v);
    graphics_->WaitUntilDrained();
    for (int i = 0; i < gml::SurfaceTable::kReleaseTicks; ++i) table_->Housekeeping();
    const int32_t second = create();
    ASSERT_EQ(table_->GetSlotTarget(second).Get(), target) << "the pool's target again";
    SetTarget(into);
    gml::draw_surface_exec(second, 0.0f, 0.0f);
    table_->ResetTarget();
    EXPECT_EQ(LastQuad()[1], (std::vector<float>{0.0f, 0.0f, 64.0f, 64.0f}));
}

// A draw into the surface before its target changes, then back to it, not
// accounted for, makes its part unknown; draws into another target do not.
TEST_F(SurfaceDrawnPart, DrawsAreCountedAgainstTheTargetBoundAtTheTime)
{
    const int32_t a = Create(64, 64);
    const int32_t b = Create(64, 64);
    const int32_t into = Create(256, 256);
    renderer_->SetBlendEnable(1);
    renderer_->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                               kTxBlendInverseSourceAlpha);
    SetTarget(a);
    gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), 0.0f);
    Draw(true, 10.0f, 10.0f, 20.0f, 20.0f);
    SetTarget(b);
    Draw(false, 0.0f, 0.0f, 64.0f, 64.0f);
    table_->ResetTarget();
    table_->ResetTarget();
    SetTarget(into);
    gml::draw_surface_exec(a, 0.0f, 0.0f);
    table_->ResetTarget();
    EXPECT_EQ(LastQuad()[1], (std::vector<float>{8.0f, 8.0f, 14.0f, 14.0f})) << "b's draw is not a's";

    SetTarget(a);
    Draw(false, 0.0f, 0.0f, 0.0f, 0.0f);
    table_->ResetTarget();
    SetTarget(into);
    gml::draw_surface_exec(a, 0.0f, 0.0f);
    table_->ResetTarget();
    EXPECT_EQ(LastQuad()[1], (std::vector<float>{0.0f, 0.0f, 64.0f, 64.0f}));
}

// Things drawn apart into a cleared 640 x 480 surface make parts of their
// own, each drawn with two texels more on each side: boxes less than four
// texels apart join (their widened parts would overlap and blend twice),
// a fifth separate box joins the part it grows least, and a box between
// two parts joins all three.
TEST_F(SurfaceDrawnPart, ThingsDrawnApartAreDrawnAsPartsThatDoNotOverlap)
{
    using Box = std::vector<float>;
    const struct {
        const char* what;
        std::vector<Box> drawn;
        std::vector<Box> places;  // x, y, width, height of each quad, in any order
    } cases[] = {
        {"one box", {{100, 50, 200, 80}}, {{98, 48, 104, 34}}},
        {"two lines apart", {{100, 50, 200, 80}, {100, 300, 300, 340}}, {{98, 48, 104, 34}, {98, 298, 204, 44}}},
        {"three texels apart", {{100, 50, 200, 80}, {203, 50, 250, 80}}, {{98, 48, 154, 34}}},
        {"four texels apart", {{100, 50, 200, 80}, {204, 50, 250, 80}}, {{98, 48, 104, 34}, {202, 48, 50, 34}}},
        {"apart across, overlapping down",
         {{100, 50, 200, 80}, {300, 60, 350, 90}},
         {{98, 48, 104, 34}, {298, 58, 54, 34}}},
        {"five boxes apart",
         {{10, 10, 20, 20}, {100, 10, 110, 20}, {200, 10, 210, 20}, {300, 10, 310, 20}, {10, 25, 20, 35}},
         {{8, 8, 14, 29}, {98, 8, 14, 14}, {198, 8, 14, 14}, {298, 8, 14, 14}}},
        {"a box joining two parts",
         {{100, 50, 200, 80}, {100, 120, 200, 150}, {150, 78, 160, 122}},
         {{98, 48, 104, 104}}},
        // Pictures moving in or out past the surface's edges.
        {"boxes wholly outside the surface are left out",
         {{100, 50, 200, 80}, {-300, 10, -40, 60}, {700, 10, 760, 40}, {300, 500, 340, 560}},
         {{98, 48, 104, 34}}},
        {"a box just past the edge keeps the texels a filter reads",
         {{100, 50, 200, 80}, {641, 10, 700, 40}},
         {{98, 48, 104, 34}, {639, 8, 1, 34}}},
    };
    const int32_t into = Create(1024, 1024);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = Create(640, 480);
        SetTarget(id);
        gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), 0.0f);
        for (const Box& b : c.drawn) Draw(true, b[0], b[1], b[2], b[3]);
        table_->ResetTarget();
        renderer_->SetBlendEnable(1);
        renderer_->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                                   kTxBlendInverseSourceAlpha);
        SetTarget(into);
        const size_t before = Uniforms().size();
        gml::draw_surface_exec(id, 0.0f, 0.0f);
        table_->ResetTarget();
        std::vector<Box> places = PlacesSince(before);
        std::vector<Box> expected = c.places;
        std::sort(places.begin(), places.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(places, expected);
        gml::GMLValue v = Real(id);
        gml::surface_free(&v);
        graphics_->WaitUntilDrained();
        for (int i = 0; i < gml::SurfaceTable::kReleaseTicks; ++i) table_->Housekeeping();
    }
}

}  // namespace

namespace {

// A surface cleared to transparent black with nothing drawn into it since
// shows nothing where the blend keeps the target under such texels: its draw
// records no quad. Any other surface is drawn whole.
TEST_F(SurfaceDrawnPart, ANothingDrawnSurfaceIsNotDrawnWhereTheBlendKeepsTheTarget)
{
    const int32_t into = Create(256, 256);
    struct Case {
        const char* what;
        float clearAlpha;
        bool unaccountedDraw;
        bool blend;
        uint32_t destination;
        int32_t repeat;
        bool drawn;
    };
    const uint32_t normal = kTxBlendInverseSourceAlpha;
    const Case cases[] = {
        {"cleared, nothing drawn", 0.0f, false, true, normal, 0, false},
        {"additive blend", 0.0f, false, true, kTxBlendOne, 0, false},
        {"cleared opaque", 1.0f, false, true, normal, 0, true},
        {"a draw not accounted for", 0.0f, true, true, normal, 0, true},
        {"blending off", 0.0f, false, false, normal, 0, true},
        {"destination factor zero", 0.0f, false, true, kTxBlendZero, 0, true},
        {"wrapped sampling", 0.0f, false, true, normal, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = Create(64, 48);
        SetTarget(id);
        gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), c.clearAlpha);
        if (c.unaccountedDraw) Draw(false, 0.0f, 0.0f, 1.0f, 1.0f);
        table_->ResetTarget();
        renderer_->SetBlendEnable(c.blend ? 1 : 0);
        renderer_->SetBlendFactors(kTxBlendSourceAlpha, c.destination, kTxBlendSourceAlpha, c.destination);
        renderer_->SetRepeat(c.repeat);
        SetTarget(into);
        const size_t before = Uniforms().size();
        gml::draw_surface_ext_exec(id, 3.0f, 4.0f, 2.0f, 2.0f, 0.0f, gml::GMLColor(1.0, 1.0, 1.0), 1.0f);
        table_->ResetTarget();
        EXPECT_EQ(Uniforms().size() > before, c.drawn);
        if (c.drawn) {
            EXPECT_EQ(LastQuad()[1], (std::vector<float>{3.0f, 4.0f, 128.0f, 96.0f}));
        }
        renderer_->SetRepeat(0);
        gml::GMLValue v = Real(id);
        gml::surface_free(&v);
        graphics_->WaitUntilDrained();
        for (int i = 0; i < gml::SurfaceTable::kReleaseTicks; ++i) table_->Housekeeping();
    }
}

// Drawn scaled, the whole quad is drawn (every pixel samples what it did)
// with the scissor rectangle around the drawn part's pixels, a pixel more
// each side, in the rows the viewport counts on either back-end; the
// viewport's rectangle comes back after it.
TEST_F(SurfaceDrawnPart, AScaledSurfaceShadesOnlyThePixelsOverItsDrawnPart)
{
    const int wasDirect3D = TxUseDirect3D();
    for (const int direct3D : {1, 0}) {
        SCOPED_TRACE(direct3D ? "Direct3D" : "OpenGL");
        TxSetUseDirect3D(direct3D);
        const int32_t into = Create(1024, 1024);
        const int32_t id = Create(640, 480);
        SetTarget(id);
        gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), 0.0f);
        Draw(true, 100.0f, 50.0f, 200.0f, 80.0f);
        table_->ResetTarget();
        renderer_->SetBlendEnable(1);
        renderer_->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                                   kTxBlendInverseSourceAlpha);
        SetTarget(into);
        const size_t from = renderer_->GetRenderList()->GetData().commands.size();
        gml::draw_surface_ext_exec(id, 10.0f, 20.0f, 1.5f, 1.5f, 0.0f, gml::GMLColor(1.0, 1.0, 1.0), 1.0f);
        table_->ResetTarget();
        std::vector<std::vector<float>> rects;
        const TxRenderListData& data = renderer_->GetRenderList()->GetData();
        for (size_t i = from; i < data.commands.size(); ++i) {
            const TxRenderCommand& c = data.commands[i];
            if (c.type != kTxRenderScissorRect) continue;
            float r[4];
            std::memcpy(&r[0], &c.w1, sizeof(float));
            std::memcpy(&r[1], &c.w2, sizeof(float));
            std::memcpy(&r[2], &c.w3, sizeof(float));
            std::memcpy(&r[3], &c.w4, sizeof(float));
            rects.emplace_back(r, r + 4);
        }
        // The part (98, 48)-(202, 82) at (10, 20) times 1.5: pixels
        // (157, 92)-(313, 143), and a pixel more.
        ASSERT_GE(rects.size(), 2u);
        EXPECT_EQ(rects[0], (std::vector<float>{156.0f, 91.0f, 158.0f, 53.0f}));
        EXPECT_EQ(rects[1], (std::vector<float>{0.0f, 0.0f, 1024.0f, 1024.0f}));
        EXPECT_EQ(LastQuad()[1], (std::vector<float>{10.0f, 20.0f, 960.0f, 720.0f}));
        for (const int32_t surface : {id, into}) {
            gml::GMLValue v = Real(surface);
            gml::surface_free(&v);
        }
        graphics_->WaitUntilDrained();
        for (int i = 0; i < gml::SurfaceTable::kReleaseTicks; ++i) table_->Housekeeping();
    }
    TxSetUseDirect3D(wasDirect3D);
}

}  // namespace

namespace {

// Drawn scaled with two parts, the whole quad is drawn once for each part,
// its scissor rectangle around that part's pixels, when no pixel lies in
// both rectangles; parts whose pixel rectangles meet (four texels apart,
// widened by a pixel each side at 1.5 times) are drawn once, with the
// rectangle around both, so that no pixel blends twice.
TEST_F(SurfaceDrawnPart, AScaledSurfaceWithPartsApartShadesEachPartsPixelsOnce)
{
    using Rect = std::vector<float>;
    const struct {
        const char* what;
        std::vector<Rect> drawn;
        std::vector<Rect> scissors;  // in any order
    } cases[] = {
        {"two lines apart", {{100, 50, 200, 80}, {100, 300, 300, 340}}, {{156, 91, 158, 53}, {156, 466, 308, 68}}},
        {"pixels shared", {{100, 50, 200, 80}, {204, 50, 250, 80}}, {{156, 91, 233, 53}}},
    };
    const int wasDirect3D = TxUseDirect3D();
    for (const int direct3D : {1, 0}) {
        TxSetUseDirect3D(direct3D);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(direct3D ? "Direct3D, " : "OpenGL, ") + c.what);
            const int32_t into = Create(1024, 1024);
            const int32_t id = Create(640, 480);
            SetTarget(id);
            gml::draw_clear_alpha_exec(gml::GMLColor(0.0, 0.0, 0.0), 0.0f);
            for (const Rect& b : c.drawn) Draw(true, b[0], b[1], b[2], b[3]);
            table_->ResetTarget();
            renderer_->SetBlendEnable(1);
            renderer_->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                                       kTxBlendInverseSourceAlpha);
            SetTarget(into);
            const size_t from = renderer_->GetRenderList()->GetData().commands.size();
            const size_t before = Uniforms().size();
            gml::draw_surface_ext_exec(id, 10.0f, 20.0f, 1.5f, 1.5f, 0.0f, gml::GMLColor(1.0, 1.0, 1.0), 1.0f);
            table_->ResetTarget();
            std::vector<Rect> scissors;
            const TxRenderListData& data = renderer_->GetRenderList()->GetData();
            for (size_t i = from; i < data.commands.size(); ++i) {
                const TxRenderCommand& command = data.commands[i];
                if (command.type != kTxRenderScissorRect) continue;
                float r[4];
                std::memcpy(&r[0], &command.w1, sizeof(float));
                std::memcpy(&r[1], &command.w2, sizeof(float));
                std::memcpy(&r[2], &command.w3, sizeof(float));
                std::memcpy(&r[3], &command.w4, sizeof(float));
                // The viewport's rectangle, put back after each quad.
                if (Rect(r, r + 4) != Rect{0.0f, 0.0f, 1024.0f, 1024.0f}) scissors.emplace_back(r, r + 4);
            }
            std::vector<Rect> expected = c.scissors;
            std::sort(scissors.begin(), scissors.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(scissors, expected);
            const std::vector<Rect> places = PlacesSince(before);
            EXPECT_EQ(places, std::vector<Rect>(expected.size(), Rect{10.0f, 20.0f, 960.0f, 720.0f}))
                << "the whole quad each time";
            for (const int32_t surface : {id, into}) {
                gml::GMLValue v = Real(surface);
                gml::surface_free(&v);
            }
            graphics_->WaitUntilDrained();
            for (int i = 0; i < gml::SurfaceTable::kReleaseTicks; ++i) table_->Housekeeping();
        }
    }
    TxSetUseDirect3D(wasDirect3D);
}

}  // namespace

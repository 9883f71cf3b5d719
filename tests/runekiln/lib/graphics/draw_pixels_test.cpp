// The draw built-ins end to end on the OpenGL back-end: recorded on the
// game thread, executed by the graphics command thread into render lists,
// handed over at the end of the tick and presented; the pictures are read
// back on the render thread.
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

#include <initializer_list>
#include <vector>

namespace {

using gml::GMLValue;
using namespace pixeltest;

PixelReadBack* g_readBack = nullptr;
TxPointer<TxTexture2d>* g_fanTexture = nullptr;

// Command thread: reads the default target once the list has run up to here.
void QueueTargetReadBack() { queue_read_back(*g_readBack, gml::RunekilnGraphics::Instance()->GetDefaultTarget()); }

// Command thread: a fan of four vertices over (2, 40) to (18, 56) with a
// one-texel cyan texture, through the primitive renderer's textured batch.
void DrawTexturedFan()
{
    gml::PrimitiveRenderer* primitives = gml::PrimitiveRenderer::Instance();
    primitives->BeginTexturedBatch(kTxPrimitiveTriangleFan, *g_fanTexture, gml::TextureRect{0.0f, 0.0f, 1.0f, 1.0f});
    primitives->AddTexturedVertexCurrentColour(2.0f, 40.0f, 0.0f, 0.0f);
    primitives->AddTexturedVertexCurrentColour(18.0f, 40.0f, 1.0f, 0.0f);
    primitives->AddTexturedVertexCurrentColour(18.0f, 56.0f, 1.0f, 1.0f);
    primitives->AddTexturedVertexCurrentColour(2.0f, 56.0f, 0.0f, 1.0f);
    primitives->FlushTexturedBatch();
}

class DrawPixels : public rendertest::GLRenderFixture {
protected:
    void SetUp() override
    {
        GLRenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(gml::RunekilnGraphics::Create(context_));
        ASSERT_TRUE(gml::PrimitiveRenderer::Create());
        auto* cyan = new uint8_t[4]{0, 255, 255, 255};
        fanTexture_ = CreateTextureFromStream(TxPointer<TxStream>(new TxMemoryStream(cyan, 4, true)), 0, 1, 1, 0);
        g_fanTexture = &fanTexture_;
        readBack_.width = rendertest::kWindowSize;
        readBack_.height = rendertest::kWindowSize;
        g_readBack = &readBack_;
    }

    void TearDown() override
    {
        end_rendering();
        fanTexture_.Release();
        gml::PrimitiveRenderer::Destroy();
        gml::RunekilnGraphics::Destroy();
        g_fanTexture = nullptr;
        g_readBack = nullptr;
        GLRenderFixture::TearDown();
    }

    TxPointer<TxTexture2d> fanTexture_;
    PixelReadBack readBack_;
};

TEST_F(DrawPixels, RecordedShapesCoverTheirPixelsAfterTheTicksHandOverAndPresent)
{
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    ASSERT_EQ(graphics->BaseWidth(), static_cast<uint32_t>(rendertest::kWindowSize));
    graphics->StartRendering();

    // One tick of drawing, recorded on this (the game) thread.
    gml::draw_clear(RealArgs{0}[0]);
    gml::draw_set_alpha(RealArgs{1}[0]);
    gml::draw_set_colour(RealArgs{kRed}[0]);
    const RealArgs line{0, 0, 10, 0, 2};
    gml::draw_line_width(line[0], line[1], line[2], line[3], line[4]);
    gml::draw_set_colour(RealArgs{kGreen}[0]);
    const RealArgs outline{10, 10, 15, 15, 1};
    gml::draw_rectangle(outline[0], outline[1], outline[2], outline[3], outline[4]);
    const RealArgs filled{30, 10, 20, 0, kBlue, kBlue, kBlue, kBlue, 0};
    gml::draw_rectangle_colour(filled[0], filled[1], filled[2], filled[3], filled[4], filled[5], filled[6], filled[7],
                               filled[8]);
    const RealArgs triangle{40, 0, 60, 0, 40, 20, kWhite, kWhite, kWhite, 0};
    gml::draw_triangle_colour(triangle[0], triangle[1], triangle[2], triangle[3], triangle[4], triangle[5], triangle[6],
                              triangle[7], triangle[8], triangle[9]);
    const RealArgs circle{50, 40, 8, kBlue, kBlue, 0};
    gml::draw_circle_colour(circle[0], circle[1], circle[2], circle[3], circle[4], circle[5]);
    gml::draw_set_colour(RealArgs{kWhite}[0]);
    gml::record_frame_command(&DrawTexturedFan);
    const RealArgs plain{30, 30, 34, 30};
    gml::draw_line(plain[0], plain[1], plain[2], plain[3]);
    gml::record_frame_command(&QueueTargetReadBack);
    gml::screen_refresh(0);

    // The tick's end: drained, the command block starts over, the list is
    // handed to the render thread.
    graphics->EndCommandFrame();
    graphics->WaitRenderIdle();
    ASSERT_FALSE(readBack_.pixels.empty()) << "the read-back never ran";

    using Case = PixelCase;
    const Case cases[] = {
        {5, 0, kRedPixel, "width-2 line, first row"},
        {5, 1, kRedPixel, "width-2 line, second row"},
        {5, 2, kBlackPixel, "below the width-2 line"},
        {12, 0, kBlackPixel, "past the line's end"},
        {10, 12, kGreenPixel, "outline, left edge x 10"},
        {14, 12, kGreenPixel, "outline, right edge x 14"},
        {12, 10, kGreenPixel, "outline, top edge y 10"},
        {12, 14, kGreenPixel, "outline, bottom edge y 14"},
        {12, 12, kBlackPixel, "outline, inside"},
        {15, 12, kBlackPixel, "outline, right of it"},
        {20, 0, kBluePixel, "filled rectangle, corner given second"},
        {29, 9, kBluePixel, "filled rectangle, far corner"},
        {30, 5, kBlackPixel, "filled rectangle, right of it"},
        {42, 2, kWhitePixel, "triangle, inside"},
        {58, 18, kBlackPixel, "triangle, beyond its slope"},
        {50, 40, kBluePixel, "circle, centre"},
        {50, 46, kBluePixel, "circle, inside the rim"},
        {50, 50, kBlackPixel, "circle, outside"},
        {10, 48, kCyanPixel, "textured fan, inside"},
        {20, 48, kBlackPixel, "textured fan, outside"},
        {32, 30, kWhitePixel, "width-1 line"},
        {32, 31, kBlackPixel, "below the width-1 line"},
    };
    expect_pixels(readBack_, cases);

    // The present drew the target onto the window's back buffer, top row
    // first, and swapped; the software driver of the test display keeps the
    // back buffer's contents across the swap, so it shows the same picture.
    rendertest::FramePixels window;
    rendertest::OnRenderThread readWindow{[&window] { window.Read(); }};
    TxPointer<TxRenderList> list(new TxRenderList());
    Call(*list, readWindow);
    RunAndWait(list);
    ASSERT_FALSE(window.pixels.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t* got = window.At(c.x, c.y);
        EXPECT_NEAR(got[0], c.expected.r, 1) << "window at " << c.x << ", " << c.y;
        EXPECT_NEAR(got[1], c.expected.g, 1) << "window at " << c.x << ", " << c.y;
        EXPECT_NEAR(got[2], c.expected.b, 1) << "window at " << c.x << ", " << c.y;
    }
}

}  // namespace

// Run-time sprites made from pictures, on the OpenGL back-end: a surface
// (or the frame drawn so far) with a known pattern is copied into a sprite,
// the sprite is drawn into another surface, and that surface is read back
// on the render thread.
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/SpriteManager.h"

#include <initializer_list>
#include <vector>

namespace {

using gml::GMLValue;
using namespace pixeltest;

PixelReadBack* g_copyReadBack = nullptr;

// Command thread: reads the surface's target once the list has run up to
// here.
void QueueSurfaceReadBack() { queue_surface_read_back(*g_copyReadBack); }

class SpriteCopyPixels : public rendertest::GLRenderFixture {
protected:
    void SetUp() override
    {
        GLRenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(gml::HandleRegistry::Create());
        ASSERT_TRUE(gml::RunekilnGraphics::Create(context_));
        ASSERT_TRUE(gml::PrimitiveRenderer::Create());
        ASSERT_TRUE(gml::SurfaceTable::Create());
        ASSERT_TRUE(gml::SpriteManager::Create(0));
        g_copyReadBack = &readBack_;
    }

    void TearDown() override
    {
        end_rendering();
        gml::SpriteManager::Destroy();
        gml::SurfaceTable::Destroy();
        gml::PrimitiveRenderer::Destroy();
        gml::RunekilnGraphics::Destroy();
        gml::HandleRegistry::Destroy();
        g_copyReadBack = nullptr;
        GLRenderFixture::TearDown();
    }

    static int32_t CreateSurface(int32_t size)
    {
        GMLValue result;
        const RealArgs wh{static_cast<double>(size), static_cast<double>(size)};
        gml::surface_create(&result, wh[0], wh[1]);
        return static_cast<int32_t>(gml::value_number(&result));
    }
    static void SetTarget(int32_t surface) { gml::surface_set_target(RealArgs{static_cast<double>(surface)}[0]); }
    static void Fill(double x1, double y1, double x2, double y2, double colour)
    {
        const RealArgs a{x1, y1, x2, y2, colour, colour, colour, colour, 0};
        gml::draw_rectangle_colour(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    }
    // Four quadrants of a square of side 2h at (x, y): red, green above;
    // blue, white below.
    static void Quadrants(double x, double y, double h)
    {
        Fill(x, y, x + h, y + h, kRed);
        Fill(x + h, y, x + 2 * h, y + h, kGreen);
        Fill(x, y + h, x + h, y + 2 * h, kBlue);
        Fill(x + h, y + h, x + 2 * h, y + 2 * h, kWhite);
    }
    // Draws the sprite into a new black surface of the given size at (x, y)
    // and reads that surface back at the end of the tick.
    void DrawIntoSurfaceAndRead(int32_t sprite, int32_t size, double x, double y)
    {
        const int32_t surface = CreateSurface(size);
        ASSERT_GE(surface, 0);
        SetTarget(surface);
        gml::draw_clear(RealArgs{0}[0]);
        const RealArgs d{static_cast<double>(sprite), 0, x, y};
        gml::draw_sprite(d[0], d[1], d[2], d[3]);
        gml::surface_reset_target();
        readBack_.surface = surface;
        readBack_.width = size;
        readBack_.height = size;
        gml::record_frame_command(&QueueSurfaceReadBack);
        gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
        graphics->EndCommandFrame();
        graphics->WaitRenderIdle();
        ASSERT_FALSE(readBack_.pixels.empty()) << "the read-back never ran";
    }

    void ExpectPixels(std::initializer_list<PixelCase> cases) const { expect_pixels(readBack_, cases); }

    PixelReadBack readBack_;
};

// The centre 8 x 8 of a 16 x 16 surface of four 8 x 8 quadrants becomes a
// sprite of four 4 x 4 quadrants with origin (2, 3); drawn at (10, 10) it
// covers (8, 7) to (15, 14).
TEST_F(SpriteCopyPixels, ASurfaceAreaBecomesASpriteThatDrawsItAtItsOrigin)
{
    gml::RunekilnGraphics::Instance()->StartRendering();
    const int32_t source = CreateSurface(16);
    ASSERT_GE(source, 0);
    SetTarget(source);
    gml::draw_clear(RealArgs{0}[0]);
    gml::draw_set_alpha(RealArgs{1}[0]);
    Quadrants(0, 0, 8);
    gml::surface_reset_target();

    GMLValue made;
    const RealArgs c{static_cast<double>(source), 4, 4, 8, 8, 0, 1, 0, 1, 2, 3, 0};
    gml::sprite_create_from_surface(&made, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]);
    const int32_t sprite = static_cast<int32_t>(gml::value_number(&made));
    ASSERT_GE(sprite, 0);

    DrawIntoSurfaceAndRead(sprite, 32, 10, 10);
    ExpectPixels({
        {8, 7, kRedPixel, "top-left corner"},
        {11, 10, kRedPixel, "end of the red quadrant"},
        {12, 7, kGreenPixel, "green quadrant, top"},
        {15, 10, kGreenPixel, "green quadrant, far corner"},
        {8, 11, kBluePixel, "blue quadrant"},
        {11, 14, kBluePixel, "blue quadrant, far corner"},
        {12, 11, kWhitePixel, "white quadrant"},
        {15, 14, kWhitePixel, "bottom-right corner"},
        {7, 10, kBlackPixel, "left of the sprite"},
        {16, 10, kBlackPixel, "right of the sprite"},
        {10, 6, kBlackPixel, "above the sprite"},
        {10, 15, kBlackPixel, "below the sprite"},
    });

    GMLValue offset;
    const RealArgs s{static_cast<double>(sprite)};
    gml::sprite_get_xoffset(&offset, s[0]);
    EXPECT_EQ(gml::value_number(&offset), 2.0);
    gml::sprite_get_yoffset(&offset, s[0]);
    EXPECT_EQ(gml::value_number(&offset), 3.0);
}

// The frame drawn so far (the whole 64 x 64 screen) becomes a named sprite;
// drawn at (0, 0) into a black surface it shows the frame as it was.
TEST_F(SpriteCopyPixels, TheScreenBecomesASpriteOfTheFrameDrawnSoFar)
{
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    ASSERT_EQ(graphics->BaseWidth(), static_cast<uint32_t>(rendertest::kWindowSize));
    graphics->StartRendering();
    gml::draw_clear(RealArgs{0}[0]);
    gml::draw_set_alpha(RealArgs{1}[0]);
    Quadrants(16, 16, 8);

    GMLValue made;
    GMLValue name;
    gml::value_init_string(&name, TxString("capture"));
    gml::sprite_create_from_screen(&made, &name);
    const int32_t sprite = static_cast<int32_t>(gml::value_number(&made));
    gml::value_release(&name);
    ASSERT_GE(sprite, 0);
    // Drawn over after the capture: the sprite does not show it.
    Fill(0, 0, 8, 8, kWhite);

    DrawIntoSurfaceAndRead(sprite, rendertest::kWindowSize, 0, 0);
    ExpectPixels({
        {16, 16, kRedPixel, "red quadrant"},
        {24, 16, kGreenPixel, "green quadrant"},
        {16, 24, kBluePixel, "blue quadrant"},
        {31, 31, kWhitePixel, "white quadrant"},
        {15, 16, kBlackPixel, "left of the pattern"},
        {32, 20, kBlackPixel, "right of the pattern"},
        {2, 2, kBlackPixel, "drawn after the capture"},
    });
}

}  // namespace

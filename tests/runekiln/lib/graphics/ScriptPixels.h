// What the pixel tests of the script graphics on the OpenGL back-end share:
// script arguments made of reals, colours as scripts give them and as the
// read-back pixels hold them, reading a render target back on the render
// thread once the command list has run up to that point, checking pixels
// against a table of cases, and ending the frame in progress.
#pragma once

#include "engine/render/opengl/GLRenderFixture.h"

#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/value/GMLValue.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace pixeltest {

// Script arguments: reals.
struct RealArgs {
    std::vector<gml::GMLValue> values;
    RealArgs(std::initializer_list<double> numbers) : values(numbers.size())
    {
        size_t i = 0;
        for (double n : numbers) gml::value_init_real(&values[i++], n);
    }
    const gml::GMLValue* operator[](size_t i) const { return &values[i]; }
};

// Colours as scripts give them (0xBBGGRR).
constexpr double kRed = 0x0000FF;
constexpr double kGreen = 0x00FF00;
constexpr double kBlue = 0xFF0000;
constexpr double kWhite = 0xFFFFFF;

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb kRedPixel{255, 0, 0};
constexpr Rgb kGreenPixel{0, 255, 0};
constexpr Rgb kBluePixel{0, 0, 255};
constexpr Rgb kWhitePixel{255, 255, 255};
constexpr Rgb kCyanPixel{0, 255, 255};
constexpr Rgb kBlackPixel{0, 0, 0};

// What the command thread hands the render thread to read: a width x height
// target (a surface's, when surface names one), rows as the target holds
// them (y = row), bytes R, G, B, A.
struct PixelReadBack {
    rendertest::OnRenderThread work;
    std::vector<uint8_t> pixels;
    int32_t surface = -1;
    int32_t width = 0;
    int32_t height = 0;

    Rgb At(int x, int y) const
    {
        const uint8_t* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
        return Rgb{p[0], p[1], p[2]};
    }
};

// Command thread: reads the target into readBack once the list has run up
// to here.
// Without a target (frames drawn straight into the window) the window is
// read, its top rows, turned into the target's order.
inline void queue_read_back(PixelReadBack& readBack, TxPointer<TxTexture2d> target)
{
    const int32_t width = readBack.width, height = readBack.height;
    const auto rows = static_cast<int32_t>(gml::RunekilnGraphics::Instance()->BaseHeight());
    PixelReadBack* into = &readBack;
    readBack.work.work = [into, target, width, height, rows] {
        into->pixels.resize(static_cast<size_t>(width * height * 4));
        if (target) {
            target->GetPlatformTexture()->BindFramebuffer();
            glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into->pixels.data());
            return;
        }
        glBindFramebufferEXT(GL_FRAMEBUFFER, 0);
        std::vector<uint8_t> window(into->pixels.size());
        glReadPixels(0, rows - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
        const size_t row = static_cast<size_t>(width) * 4;
        for (int32_t y = 0; y < height; ++y)
            std::copy_n(&window[static_cast<size_t>(height - 1 - y) * row], row,
                        &into->pixels[static_cast<size_t>(y) * row]);
    };
    gml::BrasswingRenderer::Instance()->List().AddCallback(&readBack.work, &rendertest::OnRenderThread::Invoke, 0, 0);
}

// Command thread: queue_read_back of readBack.surface's target; nothing
// when the surface has none.
inline void queue_surface_read_back(PixelReadBack& readBack)
{
    TxPointer<TxTexture2d> target = gml::SurfaceTable::Instance()->GetSlotTarget(readBack.surface);
    if (!target) return;
    queue_read_back(readBack, target);
}

struct PixelCase {
    int x, y;
    Rgb expected;
    const char* what;
};

// Each case's pixel, within 1 in every channel.
template <typename Cases>
void expect_pixels(const PixelReadBack& readBack, const Cases& cases)
{
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Rgb got = readBack.At(c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, 1) << "at " << c.x << ", " << c.y;
        EXPECT_NEAR(got.g, c.expected.g, 1) << "at " << c.x << ", " << c.y;
        EXPECT_NEAR(got.b, c.expected.b, 1) << "at " << c.x << ", " << c.y;
    }
}

// Ends the frame in progress and waits for the render thread, so that the
// graphics can be destroyed.
inline void end_rendering()
{
    if (gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance()) {
        graphics->EndRendering();
        graphics->EndCommandFrame();
        graphics->WaitRenderIdle();
    }
}

}  // namespace pixeltest

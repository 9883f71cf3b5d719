// The same render lists on both back-ends, each on a window and device of
// its own: the OpenGL processor on an SDL window's context, and the
// Direct3D processor on the Direct3D-shaped device. The pictures are read
// back (through OpenGL and through the device) and compared.
#include "tests/engine/render/BackEndRig.h"

#include "engine/files/FileTestSupport.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderInputs.h"
#include "platform/window/TestDisplay.h"

#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/graphics/TxGraphicsDevice.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxResourceManager.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "engine/render/d3d/TxResourceTexture2dD3D.h"
#include "engine/render/opengl/TxResourceTexture2dOpenGL.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxDisplayManager.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using backendrig::BackEndRig;
using backendrig::kSize;
using backendrig::kTargetSize;
using backendrig::Picture;
using backendrig::RenderThreadWork;

using rendertest::kIdentity;
using rendertest::Memory;
using rendertest::Ortho;

std::vector<uint8_t> SpriteTexels()
{
    std::vector<uint8_t> rgba(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * 8 + x) * 4)];
            p[0] = static_cast<uint8_t>(x * 32);
            p[1] = static_cast<uint8_t>(y * 32);
            p[2] = 200;
            p[3] = 255;
        }
    return rgba;
}

// The pictures one back-end drew.
struct Drawn {
    Picture frame;
    Picture target;
};

// Builds and runs the lists on the rig's back-end: a clear, a sprite drawn
// 1:1 with nearest sampling, a half-transparent quad blended over the clear
// colour, a quad cut by a scissor rectangle, and a render target drawn into
// and then drawn 1:1 onto the window. On Direct3D the drawing code passes its
// half-pixel offsets, and render targets keep row 0 at the top.
Drawn DrawScene(BackEndRig& rig)
{
    const bool d3d = rig.Direct3D();
    auto program = [](const char* name) {
        TxPointer<TxShaderProgram> p = CreateShaderProgram(TxString("archive:Shaders/") + TxString(name));
        p->SetConstantsBuffer(CreateConstantsBuffer(TxPointer<TxStream>()));
        return p;
    };
    TxPointer<TxShaderProgram> sprite = program("sprite");
    TxPointer<TxShaderProgram> shape = program("shape");
    TxPointer<TxShaderProgram> surface = program("surface");
    const std::vector<uint8_t> png = rendertest::MakePng(8, 8, SpriteTexels());
    TxPointer<TxTexture2d> texture = CreateTextureFromStream(Memory(png.data(), png.size()), 0, 0, 0, 0);
    TxPointer<TxTexture2d> target = CreateTexture(0, kTargetSize, kTargetSize, 1);

    auto uniform = [](TxRenderList& list, const TxPointer<TxShaderProgram>& p, const char* name,
                      std::vector<float> values) {
        list.SetShaderUniformByName(p->GetConstantsBuffer(), name, values.data(), static_cast<uint16_t>(values.size()));
    };
    // The program with its matrices, and on Direct3D the half-pixel offsets
    // of the target being drawn into (texel offsets only for the surface
    // program drawing into a target).
    auto use = [&](TxRenderList& list, const TxPointer<TxShaderProgram>& p, float width, float height,
                   bool intoTarget) {
        list.SetShaderProgram(p);
        uniform(list, p, "uniform_Transform", kIdentity);
        uniform(list, p, "uniform_Projection", Ortho(width, height, intoTarget && !d3d));
        if (d3d) {
            // Half a pixel toward the top left, as the runtime's renderer
            // gives it (a fraction of the target, y down; the content's
            // shaders turn it into clip space): Direct3D 9 samples pixels at
            // their integer coordinates, OpenGL at their centres.
            uniform(list, p, "uniform_TexelOffset", {0.0f, 0.0f});
            uniform(list, p, "uniform_PixelOffset", {-0.5f / width, -0.5f / height});
        }
    };
    auto quad = [](float x0, float y0, float x1, float y1, const float c[4], bool textured) {
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
        if (textured) format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
        format.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
        std::vector<float> v;
        const float corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x0, y1, 0, 1}, {x1, y1, 1, 1}};
        for (const auto& corner : corners) {
            v.insert(v.end(), {corner[0], corner[1], 0.0f});
            if (textured) v.insert(v.end(), {corner[2], corner[3]});
            v.insert(v.end(), c, c + 4);
        }
        return CreateVertexBufferFromStream(Memory(v.data(), v.size() * sizeof(float)), 4, format);
    };
    auto draw = [](TxRenderList& list, const TxPointer<TxShaderProgram>& p, const TxPointer<TxVertexBuffer>& b) {
        list.BindVertexBuffer(b);
        list.SetConstantsBuffer(p->GetConstantsBuffer());
        list.DrawArrays(kTxPrimitiveTriangleStrip, 0, 4);
    };
    auto sampling = [](TxRenderList& list, uint32_t stage) {
        for (uint32_t type : {kTxRenderMagFilter, kTxRenderMinFilter}) list.AppendCommand({type, 0, 0, stage, 0});
        for (uint32_t type : {kTxRenderAddressU, kTxRenderAddressV}) list.AppendCommand({type, 0, 1, stage, 0});
    };
    const float white[4] = {1, 1, 1, 1};
    const float blue[4] = {0, 0, 1, 1};
    const float green[4] = {0, 1, 0, 1};
    const float red[4] = {1, 0, 0, 1};
    const float halfRed[4] = {1, 0, 0, 0.5f};
    const float yellow[4] = {1, 1, 0, 1};
    const float size = static_cast<float>(kSize);
    const float targetSize = static_cast<float>(kTargetSize);

    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetViewport(0, 0, kSize, kSize);
    list->Clear(kTxClearColour, blue, 1.0f, 0);
    // The sprite at (8, 8), 1:1.
    use(*list, sprite, size, size, false);
    list->BindTexture(texture, 0);
    sampling(*list, 0);
    draw(*list, sprite, quad(8, 8, 16, 16, white, true));
    // Half-transparent red over blue.
    list->SetBlendEnable(true);
    list->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendOne, kTxBlendZero);
    use(*list, shape, size, size, false);
    draw(*list, shape, quad(32, 8, 48, 16, halfRed, false));
    list->SetBlendEnable(false);
    // A yellow quad over (24, 24)-(56, 56) cut to rows and columns 32-39
    // (the same rectangle whichever way its rows are counted).
    list->SetScissorTest(true);
    list->SetScissorRect(32.0f, 28.0f, 8.0f, 8.0f);
    draw(*list, shape, quad(24, 24, 56, 56, yellow, false));
    list->SetScissorTest(false);
    // Into the target: green, red over its top half.
    list->SetRenderTarget(target);
    list->SetViewport(0, 0, kTargetSize, kTargetSize);
    list->Clear(kTxClearColour, green, 1.0f, 0);
    use(*list, shape, targetSize, targetSize, true);
    draw(*list, shape, quad(0, 0, 16, 8, red, false));
    // Back to the window: the target at (8, 40), 1:1.
    list->SetRenderTarget(TxPointer<TxTexture2d>());
    list->SetViewport(0, 0, kSize, kSize);
    use(*list, surface, size, size, false);
    uniform(*list, surface, "uniform_PositionSize", {8, 40, 16, 16});
    uniform(*list, surface, "uniform_TextureCoords", {0, 0, 1, 1});
    uniform(*list, surface, "uniform_Color", {1, 1, 1, 1});
    list->BindTexture(target, 0);
    sampling(*list, 0);
    VertexFormat unitFormat;
    unitFormat.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    unitFormat.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
    const float unit[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
    draw(*list, surface, CreateVertexBufferFromStream(Memory(unit, sizeof unit), 4, unitFormat));

    Drawn drawn;
    RenderThreadWork read{[&] {
        drawn.frame = rig.ReadBackBuffer();
        drawn.target = rig.ReadTarget(target);
    }};
    list->AddCallback(&read, &RenderThreadWork::Invoke, 0, 0);
    rig.RunFrame(list);
    rig.Context().WaitIdle();
    return drawn;
}

// --- blending -----------------------------------------------------------------------

// What a blended case draws: a quad with the colour at every corner (the
// shape program), a filled circle with the colour at centre and rim (the
// circle program, its weights in a texture coordinate), or a quad of white
// texels tinted by the colour (the sprite program).
enum class BlendShape { Quad, Circle, Sprite };

struct BlendCase {
    const char* name;
    BlendShape shape;
    const uint32_t* factors;  // colour source, colour destination, alpha source, alpha destination
    float colour[4];
};

// The scripts' blend modes as the renderer sets them: 0 normal, 1 additive,
// 2 subtractive, 3 the white cover of the loading screen.
constexpr uint32_t kModeNormal[4] = {kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                                     kTxBlendInverseSourceAlpha};
constexpr uint32_t kModeAdd[4] = {kTxBlendSourceAlpha, kTxBlendOne, kTxBlendSourceAlpha, kTxBlendOne};
constexpr uint32_t kModeSubtract[4] = {kTxBlendZero, kTxBlendInverseSourceColour, kTxBlendZero,
                                       kTxBlendInverseSourceAlpha};
constexpr uint32_t kModeCover[4] = {kTxBlendSourceAlpha, kTxBlendInverseSourceColour, kTxBlendSourceAlpha,
                                    kTxBlendInverseSourceAlpha};

const BlendCase kBlendCases[] = {
    {"quad, normal", BlendShape::Quad, kModeNormal, {1.0f, 0.5f, 0.25f, 0.5f}},
    {"quad, additive", BlendShape::Quad, kModeAdd, {0.5f, 0.25f, 0.0f, 0.5f}},
    {"quad, subtractive", BlendShape::Quad, kModeSubtract, {0.75f, 0.25f, 0.5f, 1.0f}},
    {"quad, cover", BlendShape::Quad, kModeCover, {1.0f, 0.5f, 0.25f, 1.0f}},
    {"circle, normal", BlendShape::Circle, kModeNormal, {1.0f, 0.5f, 0.25f, 0.5f}},
    {"circle, additive", BlendShape::Circle, kModeAdd, {0.5f, 0.25f, 0.0f, 0.5f}},
    {"circle, subtractive", BlendShape::Circle, kModeSubtract, {0.75f, 0.25f, 0.5f, 1.0f}},
    {"circle, cover", BlendShape::Circle, kModeCover, {1.0f, 0.5f, 0.25f, 1.0f}},
    {"sprite, normal", BlendShape::Sprite, kModeNormal, {1.0f, 0.5f, 0.25f, 0.5f}},
    {"sprite, additive", BlendShape::Sprite, kModeAdd, {0.5f, 0.25f, 0.0f, 0.5f}},
    {"sprite, subtractive", BlendShape::Sprite, kModeSubtract, {0.75f, 0.25f, 0.5f, 1.0f}},
    {"sprite, cover", BlendShape::Sprite, kModeCover, {1.0f, 0.5f, 0.25f, 1.0f}},
};

constexpr int kBlendCell = 16;
constexpr float kBlendBackground[4] = {0.4f, 0.6f, 0.8f, 1.0f};

// The target case: its alpha factors differ from its colour factors (the
// renderer's starting state), so the target's alpha shows whether they are
// used for alpha.
constexpr uint32_t kTargetFactors[4] = {kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendOne, kTxBlendZero};
constexpr float kTargetColour[4] = {1.0f, 0.0f, 0.0f, 0.5f};
constexpr float kTargetBackground[4] = {0.0f, 1.0f, 0.0f, 1.0f};

// One channel of a blend factor, for a source and destination colour.
float BlendFactorChannel(uint32_t factor, const float s[4], const float d[4], int c)
{
    switch (factor) {
    case kTxBlendZero:
        return 0.0f;
    case kTxBlendOne:
        return 1.0f;
    case kTxBlendSourceAlpha:
        return s[3];
    case kTxBlendInverseSourceAlpha:
        return 1.0f - s[3];
    case kTxBlendDestinationAlpha:
        return d[3];
    case kTxBlendInverseDestinationAlpha:
        return 1.0f - d[3];
    case kTxBlendSourceColour:
        return s[c];
    case kTxBlendInverseSourceColour:
        return 1.0f - s[c];
    case kTxBlendDestinationColour:
        return d[c];
    case kTxBlendInverseDestinationColour:
        return 1.0f - d[c];
    default:
        return 1.0f;
    }
}

// The blended pixel as bytes R, G, B, A (adding, clamped).
std::array<int, 4> Blended(const uint32_t factors[4], const float s[4], const float d[4])
{
    std::array<int, 4> out{};
    for (int c = 0; c < 4; ++c) {
        const uint32_t source = c < 3 ? factors[0] : factors[2];
        const uint32_t destination = c < 3 ? factors[1] : factors[3];
        const float v = s[c] * BlendFactorChannel(source, s, d, c) + d[c] * BlendFactorChannel(destination, s, d, c);
        out[static_cast<size_t>(c)] = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    return out;
}

// Draws every blend case into its own cell of the window over a grey-blue
// clear, then the target case into the render target.
Drawn DrawBlendCases(BackEndRig& rig)
{
    const bool d3d = rig.Direct3D();
    auto program = [](const char* name) {
        TxPointer<TxShaderProgram> p = CreateShaderProgram(TxString("archive:Shaders/") + TxString(name));
        p->SetConstantsBuffer(CreateConstantsBuffer(TxPointer<TxStream>()));
        return p;
    };
    TxPointer<TxShaderProgram> programs[3] = {program("shape"), program("circle"), program("sprite")};
    const std::vector<uint8_t> whiteTexels(8 * 8 * 4, 255);
    const std::vector<uint8_t> png = rendertest::MakePng(8, 8, whiteTexels);
    TxPointer<TxTexture2d> white = CreateTextureFromStream(Memory(png.data(), png.size()), 0, 0, 0, 0);
    TxPointer<TxTexture2d> target = CreateTexture(0, kTargetSize, kTargetSize, 1);

    auto uniform = [](TxRenderList& list, const TxPointer<TxShaderProgram>& p, const char* name,
                      std::vector<float> values) {
        list.SetShaderUniformByName(p->GetConstantsBuffer(), name, values.data(), static_cast<uint16_t>(values.size()));
    };
    auto use = [&](TxRenderList& list, const TxPointer<TxShaderProgram>& p, float size, bool intoTarget) {
        list.SetShaderProgram(p);
        uniform(list, p, "uniform_Transform", kIdentity);
        uniform(list, p, "uniform_Projection", Ortho(size, size, intoTarget && !d3d));
        if (d3d) {
            uniform(list, p, "uniform_TexelOffset", {0.0f, 0.0f});
            uniform(list, p, "uniform_PixelOffset", {-0.5f / size, -0.5f / size});
        }
    };
    // A quad (strip) from (x0, y0) to (x1, y1), colour at every corner,
    // texture coordinates when textured.
    auto quad = [](float x0, float y0, float x1, float y1, const float c[4], bool textured) {
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, textured ? 3 : 2);
        if (textured) format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
        format.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
        std::vector<float> v;
        const float corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x0, y1, 0, 1}, {x1, y1, 1, 1}};
        for (const auto& corner : corners) {
            v.insert(v.end(), {corner[0], corner[1]});
            if (textured) v.insert(v.end(), {0.0f, corner[2], corner[3]});
            v.insert(v.end(), c, c + 4);
        }
        return CreateVertexBufferFromStream(Memory(v.data(), v.size() * sizeof(float)), 4, format);
    };
    // A unit circle as a fan: the centre weighs colour 1, the rim colour 2.
    VertexFormat circleFormat;
    circleFormat.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    circleFormat.AddElement(2, kTxVertexTexCoord, kTxComponentFloats, 2);
    std::vector<float> fan = {0, 0, 1, 0};
    constexpr int kRim = 24;
    for (int i = 0; i <= kRim; ++i) {
        const double angle = 6.283185307179586 * i / kRim;
        fan.insert(fan.end(), {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0, 1});
    }
    TxPointer<TxVertexBuffer> circle =
        CreateVertexBufferFromStream(Memory(fan.data(), fan.size() * sizeof(float)), kRim + 2, circleFormat);

    auto sampling = [](TxRenderList& list, uint32_t stage) {
        for (uint32_t type : {kTxRenderMagFilter, kTxRenderMinFilter}) list.AppendCommand({type, 0, 0, stage, 0});
        for (uint32_t type : {kTxRenderAddressU, kTxRenderAddressV}) list.AppendCommand({type, 0, 1, stage, 0});
    };
    auto draw = [](TxRenderList& list, const TxPointer<TxShaderProgram>& p, const TxPointer<TxVertexBuffer>& b,
                   uint32_t primitive, uint32_t count) {
        list.BindVertexBuffer(b);
        list.SetConstantsBuffer(p->GetConstantsBuffer());
        list.DrawArrays(primitive, 0, count);
    };
    const float size = static_cast<float>(kSize);

    TxPointer<TxRenderList> list(new TxRenderList());
    list->SetViewport(0, 0, kSize, kSize);
    list->Clear(kTxClearColour, kBlendBackground, 1.0f, 0);
    list->SetBlendEnable(true);
    int cell = 0;
    for (const BlendCase& c : kBlendCases) {
        const float x = static_cast<float>(cell % (kSize / kBlendCell) * kBlendCell);
        const float y = static_cast<float>(cell / (kSize / kBlendCell) * kBlendCell);
        ++cell;
        list->SetBlendFactors(c.factors[0], c.factors[1], c.factors[2], c.factors[3]);
        const TxPointer<TxShaderProgram>& p = programs[static_cast<int>(c.shape)];
        use(*list, p, size, false);
        switch (c.shape) {
        case BlendShape::Quad:
            draw(*list, p, quad(x + 2, y + 2, x + 14, y + 14, c.colour, false), kTxPrimitiveTriangleStrip, 4);
            break;
        case BlendShape::Circle:
            uniform(*list, p, "uniform_PositionSize", {x + 8, y + 8, 6, 6});
            uniform(*list, p, "uniform_Color1", {c.colour[0], c.colour[1], c.colour[2], c.colour[3]});
            uniform(*list, p, "uniform_Color2", {c.colour[0], c.colour[1], c.colour[2], c.colour[3]});
            draw(*list, p, circle, kTxPrimitiveTriangleFan, kRim + 2);
            break;
        case BlendShape::Sprite:
            list->BindTexture(white, 0);
            sampling(*list, 0);
            draw(*list, p, quad(x + 2, y + 2, x + 14, y + 14, c.colour, true), kTxPrimitiveTriangleStrip, 4);
            break;
        }
    }
    // The target case.
    list->SetRenderTarget(target);
    list->SetViewport(0, 0, kTargetSize, kTargetSize);
    list->SetBlendEnable(false);
    list->Clear(kTxClearColour, kTargetBackground, 1.0f, 0);
    list->SetBlendEnable(true);
    list->SetBlendFactors(kTargetFactors[0], kTargetFactors[1], kTargetFactors[2], kTargetFactors[3]);
    use(*list, programs[0], static_cast<float>(kTargetSize), true);
    draw(*list, programs[0], quad(0, 0, 16, 16, kTargetColour, false), kTxPrimitiveTriangleStrip, 4);
    list->SetBlendEnable(false);
    list->SetRenderTarget(TxPointer<TxTexture2d>());

    Drawn drawn;
    RenderThreadWork read{[&] {
        drawn.frame = rig.ReadBackBuffer();
        drawn.target = rig.ReadTarget(target);
    }};
    list->AddCallback(&read, &RenderThreadWork::Invoke, 0, 0);
    rig.RunFrame(list);
    rig.Context().WaitIdle();
    return drawn;
}

// The share of pixels whose channels (the first `channels` of R, G, B, A)
// agree within the tolerance.
double Agreement(const Picture& a, const Picture& b, int channels, int tolerance, std::string& firstMismatch)
{
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 0.0;
    size_t agree = 0;
    const size_t pixels = a.rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
        bool same = true;
        for (int c = 0; c < channels; ++c) same = same && std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]) <= tolerance;
        if (same) {
            ++agree;
        } else if (firstMismatch.empty()) {
            firstMismatch = "pixel " + std::to_string(i % static_cast<size_t>(a.width)) + "," +
                            std::to_string(i / static_cast<size_t>(a.width)) + ": " + std::to_string(a.rgba[i * 4]) +
                            " " + std::to_string(a.rgba[i * 4 + 1]) + " " + std::to_string(a.rgba[i * 4 + 2]) + " vs " +
                            std::to_string(b.rgba[i * 4]) + " " + std::to_string(b.rgba[i * 4 + 1]) + " " +
                            std::to_string(b.rgba[i * 4 + 2]);
        }
    }
    return static_cast<double>(agree) / static_cast<double>(pixels);
}

TEST(BackEnds, DrawTheSameListsAlike)
{
    REQUIRE_TEST_DISPLAY();
    filetest::TempFolder content;
    const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                content.Path() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    Drawn drawn[2];
    for (int backEnd = 0; backEnd < 2; ++backEnd) {
        SCOPED_TRACE(backEnd == 1 ? "Direct3D" : "OpenGL");
        BackEndRig rig(backEnd == 1);
        rig.Start(content.Path());
        ASSERT_FALSE(HasFatalFailure());
        drawn[backEnd] = DrawScene(rig);
        rig.Stop();
    }
    const Picture& gl = drawn[0].frame;
    ASSERT_EQ(gl.rgba.size(), static_cast<size_t>(kSize * kSize * 4));
    // The scene itself, on OpenGL: what the comparison stands on.
    auto at = [&](int x, int y, int c) {
        return static_cast<int>(gl.rgba[static_cast<size_t>((y * kSize + x) * 4 + c)]);
    };
    EXPECT_EQ(at(0, 0, 2), 255) << "cleared blue";
    EXPECT_NEAR(at(40, 12, 0), 128, 2) << "half red over blue";
    EXPECT_EQ(at(35, 35, 0), 255) << "yellow inside the scissor rectangle";
    EXPECT_EQ(at(35, 35, 1), 255);
    EXPECT_EQ(at(30, 30, 1), 0) << "nothing outside it";
    EXPECT_EQ(at(12, 44, 0), 255) << "the target's top half, red";
    EXPECT_EQ(at(12, 52, 1), 255) << "its bottom half, green";

    std::string mismatch;
    EXPECT_GE(Agreement(gl, drawn[1].frame, 3, 2, mismatch), 0.99) << mismatch;
    mismatch.clear();
    EXPECT_GE(Agreement(drawn[0].target, drawn[1].target, 4, 2, mismatch), 0.99) << mismatch;
}

}  // namespace

namespace {

// Every blend case, on each back-end, gives the pixel the blend equation
// gives: the colour a primitive carries reaches the blend, and the factors
// mean the same on both back-ends.
TEST(BackEnds, BlendPrimitivesAlike)
{
    REQUIRE_TEST_DISPLAY();
    filetest::TempFolder content;
    const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                content.Path() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    for (int backEnd = 0; backEnd < 2; ++backEnd) {
        SCOPED_TRACE(backEnd == 1 ? "Direct3D" : "OpenGL");
        BackEndRig rig(backEnd == 1);
        rig.Start(content.Path());
        ASSERT_FALSE(HasFatalFailure());
        const Drawn drawn = DrawBlendCases(rig);
        rig.Stop();
        ASSERT_EQ(drawn.frame.rgba.size(), static_cast<size_t>(kSize * kSize * 4));
        int cell = 0;
        for (const BlendCase& c : kBlendCases) {
            SCOPED_TRACE(c.name);
            const int x = cell % (kSize / kBlendCell) * kBlendCell + kBlendCell / 2;
            const int y = cell / (kSize / kBlendCell) * kBlendCell + kBlendCell / 2;
            ++cell;
            const std::array<int, 4> want = Blended(c.factors, c.colour, kBlendBackground);
            const uint8_t* got = &drawn.frame.rgba[static_cast<size_t>((y * kSize + x) * 4)];
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(got[channel], want[static_cast<size_t>(channel)], 3) << "channel " << channel;
        }
        ASSERT_EQ(drawn.target.rgba.size(), static_cast<size_t>(kTargetSize * kTargetSize * 4));
        const std::array<int, 4> want = Blended(kTargetFactors, kTargetColour, kTargetBackground);
        const uint8_t* got = &drawn.target.rgba[static_cast<size_t>((8 * kTargetSize + 8) * 4)];
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(got[channel], want[static_cast<size_t>(channel)], 3) << "target channel " << channel;
    }
}

}  // namespace

namespace {

// The text program colours a glyph from four colours, rows of a matrix
// constant, weighed by the glyph's corner. Each back-end draws three quads
// whose corners all pick one colour; the quad shows that colour itself, not
// a mix of the other colours' channels.
TEST(BackEnds, TextColoursAreTheMatrixRowsTheyName)
{
    REQUIRE_TEST_DISPLAY();
    filetest::TempFolder content;
    const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                content.Path() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // Colours 1 to 4 (top left, top right, bottom right, bottom left), no
    // two sharing a channel value.
    const std::vector<float> colours = {0.2f, 0.4f, 0.6f, 1.0f, 0.8f, 0.1f, 0.3f, 1.0f,
                                        0.5f, 0.9f, 0.0f, 1.0f, 0.7f, 0.3f, 1.0f, 1.0f};
    struct Case {
        const char* name;
        float blockX, blockY;
        int colour;  // 0-3
    };
    const Case cases[] = {
        {"top left", 0, 0, 0},
        {"top right", 1, 0, 1},
        {"bottom right", 1, 1, 2},
        {"bottom left", 0, 1, 3},
    };

    for (int backEnd = 0; backEnd < 2; ++backEnd) {
        SCOPED_TRACE(backEnd == 1 ? "Direct3D" : "OpenGL");
        const bool d3d = backEnd == 1;
        BackEndRig rig(d3d);
        rig.Start(content.Path());
        ASSERT_FALSE(HasFatalFailure());
        Picture frame;
        {
            TxPointer<TxShaderProgram> font = CreateShaderProgram(TxString("archive:Shaders/font"));
            font->SetConstantsBuffer(CreateConstantsBuffer(TxPointer<TxStream>()));
            const std::vector<uint8_t> png = rendertest::MakePng(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
            TxPointer<TxTexture2d> white = CreateTextureFromStream(Memory(png.data(), png.size()), 0, 0, 0, 0);
            auto uniform = [&](TxRenderList& list, const char* name, std::vector<float> values) {
                list.SetShaderUniformByName(font->GetConstantsBuffer(), name, values.data(),
                                            static_cast<uint16_t>(values.size()));
            };
            VertexFormat format;
            format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
            format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
            format.AddElement(2, kTxVertexColour, kTxComponentFloats, 2);
            const float size = static_cast<float>(kSize);

            TxPointer<TxRenderList> list(new TxRenderList());
            list->SetViewport(0, 0, kSize, kSize);
            const float black[4] = {0, 0, 0, 1};
            list->Clear(kTxClearColour, black, 1.0f, 0);
            list->SetShaderProgram(font);
            uniform(*list, "uniform_Transform", kIdentity);
            uniform(*list, "uniform_Projection", Ortho(size, size, false));
            uniform(*list, "uniform_FontTransform", kIdentity);
            uniform(*list, "uniform_ColorMatrix", colours);
            if (d3d) {
                uniform(*list, "uniform_TexelOffset", {0.0f, 0.0f});
                uniform(*list, "uniform_PixelOffset", {-0.5f / size, -0.5f / size});
            }
            list->BindTexture(white, 0);
            for (uint32_t type : {kTxRenderMagFilter, kTxRenderMinFilter}) list->AppendCommand({type, 0, 0, 0, 0});
            for (uint32_t type : {kTxRenderAddressU, kTxRenderAddressV}) list->AppendCommand({type, 0, 1, 0, 0});
            int cell = 0;
            for (const Case& c : cases) {
                const float x0 = static_cast<float>(cell * 16 + 2);
                const float x1 = x0 + 12;
                ++cell;
                std::vector<float> v;
                const float corners[4][4] = {{x0, 2, 0, 0}, {x1, 2, 1, 0}, {x0, 14, 0, 1}, {x1, 14, 1, 1}};
                for (const auto& corner : corners)
                    v.insert(v.end(), {corner[0], corner[1], corner[2], corner[3], c.blockX, c.blockY});
                list->BindVertexBuffer(
                    CreateVertexBufferFromStream(Memory(v.data(), v.size() * sizeof(float)), 4, format));
                list->SetConstantsBuffer(font->GetConstantsBuffer());
                list->DrawArrays(kTxPrimitiveTriangleStrip, 0, 4);
            }
            RenderThreadWork read{[&] { frame = rig.ReadBackBuffer(); }};
            list->AddCallback(&read, &RenderThreadWork::Invoke, 0, 0);
            rig.RunFrame(list);
            rig.Context().WaitIdle();
        }
        rig.Stop();
        ASSERT_EQ(frame.rgba.size(), static_cast<size_t>(kSize * kSize * 4));
        int cell = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const int x = cell * 16 + 8;
            ++cell;
            const uint8_t* got = &frame.rgba[static_cast<size_t>((8 * kSize + x) * 4)];
            for (int channel = 0; channel < 3; ++channel) {
                const float want = colours[static_cast<size_t>(c.colour * 4 + channel)] * 255.0f;
                EXPECT_NEAR(got[channel], want, 3) << "channel " << channel;
            }
        }
    }
}

}  // namespace

namespace {

// The sprite program, an 8 x 8 sprite and two quads of it: 1:1 at (8, 4)
// and stretched over the bottom rows, so that no two rows are alike and a
// picture turned over shows.
struct FramePicture {
    TxPointer<TxShaderProgram> sprite;
    TxPointer<TxTexture2d> texture;
    TxPointer<TxVertexBuffer> quads;

    FramePicture()
    {
        sprite = CreateShaderProgram(TxString("archive:Shaders/sprite"));
        sprite->SetConstantsBuffer(CreateConstantsBuffer(TxPointer<TxStream>()));
        const std::vector<uint8_t> png = rendertest::MakePng(8, 8, SpriteTexels());
        texture = CreateTextureFromStream(Memory(png.data(), png.size()), 0, 0, 0, 0);
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
        format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
        format.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
        std::vector<float> v;
        for (const auto& q : {std::array<float, 4>{8, 4, 16, 12}, std::array<float, 4>{0, 32, 64, 64}}) {
            const float corners[6][4] = {{q[0], q[1], 0, 0}, {q[2], q[1], 1, 0}, {q[0], q[3], 0, 1},
                                         {q[2], q[1], 1, 0}, {q[2], q[3], 1, 1}, {q[0], q[3], 0, 1}};
            for (const auto& c : corners) v.insert(v.end(), {c[0], c[1], 0.0f, c[2], c[3], 1, 1, 1, 1});
        }
        quads = CreateVertexBufferFromStream(Memory(v.data(), v.size() * sizeof(float)), 12, format);
    }

    // Draws `vertices` of the quads from `first` on into the bound target
    // or window, as into a render target (top row first) over a viewport of
    // `size` pixels.
    void Draw(TxRenderList& list, bool d3d, float size, uint32_t first, uint32_t vertices) const
    {
        auto uniform = [&](const char* name, std::vector<float> values) {
            list.SetShaderUniformByName(sprite->GetConstantsBuffer(), name, values.data(),
                                        static_cast<uint16_t>(values.size()));
        };
        list.SetShaderProgram(sprite);
        uniform("uniform_Transform", kIdentity);
        uniform("uniform_Projection", Ortho(size, size, !d3d));
        if (d3d) {
            uniform("uniform_TexelOffset", {0.0f, 0.0f});
            uniform("uniform_PixelOffset", {-0.5f / size, -0.5f / size});
        }
        list.BindTexture(texture, 0);
        for (uint32_t type : {kTxRenderMagFilter, kTxRenderMinFilter}) list.AppendCommand({type, 0, 0, 0, 0});
        for (uint32_t type : {kTxRenderAddressU, kTxRenderAddressV}) list.AppendCommand({type, 0, 1, 0, 0});
        list.BindVertexBuffer(quads);
        list.SetConstantsBuffer(sprite->GetConstantsBuffer());
        list.DrawArrays(kTxPrimitiveTriangleList, first, vertices);
    }
};

// The content archive (shaders) in a folder of the test's own.
void PrepareContent(const filetest::TempFolder& content)
{
    const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                content.Path() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// One pixel of a picture, a channel of it.
int PixelChannel(const Picture& picture, int x, int y, int channel)
{
    return static_cast<int>(picture.rgba[static_cast<size_t>((y * picture.width + x) * 4 + channel)]);
}

// The sprite's texels where FramePicture put them: texel (1, 0) at the 1:1
// sprite's top row, texel (1, 7) at its bottom row, the stretched sprite's
// last row at the bottom.
void ExpectFramePicture(const Picture& picture)
{
    ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(kSize * kSize * 4));
    EXPECT_EQ(PixelChannel(picture, 9, 4, 0), 32) << "texel (1, 0) at the sprite's top row";
    EXPECT_EQ(PixelChannel(picture, 9, 4, 1), 0);
    EXPECT_EQ(PixelChannel(picture, 9, 11, 1), 224) << "texel (1, 7) at its bottom row";
    EXPECT_EQ(PixelChannel(picture, 63, 63, 1), 224) << "the stretched sprite's last row at the bottom";
}

// A render target of the window's size, copied into the window
// (CopyToWindow): OpenGL copies it into the window, Direct3D into the back
// buffer; both show the target's pixels unchanged, its top row on top.
TEST(BackEnds, CopyATargetIntoTheWindowAlike)
{
    REQUIRE_TEST_DISPLAY();
    filetest::TempFolder content;
    PrepareContent(content);
    ASSERT_FALSE(HasFatalFailure());

    Picture frames[2];
    for (int backEnd = 0; backEnd < 2; ++backEnd) {
        SCOPED_TRACE(backEnd == 1 ? "Direct3D" : "OpenGL");
        const bool d3d = backEnd == 1;
        BackEndRig rig(d3d);
        rig.Start(content.Path());
        ASSERT_FALSE(HasFatalFailure());
        {
            const FramePicture picture;
            TxPointer<TxTexture2d> target = CreateTexture(0, kSize, kSize, 1);
            const float blue[4] = {0, 0, 1, 1};

            TxPointer<TxRenderList> list(new TxRenderList());
            list->SetRenderTarget(target);
            list->SetViewport(0, 0, kSize, kSize);
            list->Clear(kTxClearColour, blue, 1.0f, 0);
            picture.Draw(*list, d3d, static_cast<float>(kSize), 0, 12);
            list->SetRenderTarget(TxPointer<TxTexture2d>());
            list->SetViewport(0, 0, kSize, kSize);
            const float black[4] = {0, 0, 0, 1};
            list->Clear(kTxClearColour, black, 1.0f, 0);
            ASSERT_TRUE(list->CopyToWindow(target, kSize, kSize));
            Picture drawn;
            RenderThreadWork read{[&] { drawn = rig.ReadBackBuffer(); }};
            list->AddCallback(&read, &RenderThreadWork::Invoke, 0, 0);
            rig.RunFrame(list);
            rig.Context().WaitIdle();
            frames[backEnd] = drawn;
        }
        rig.Stop();
        ExpectFramePicture(frames[backEnd]);
        if (HasFatalFailure()) return;
        EXPECT_EQ(PixelChannel(frames[backEnd], 0, 0, 2), 255) << "the target's blue, not the window's black";
        EXPECT_EQ(PixelChannel(frames[backEnd], 0, 0, 0), 0);
    }
    std::string mismatch;
    EXPECT_EQ(Agreement(frames[0], frames[1], 3, 0, mismatch), 1.0) << mismatch;
}

// On each back-end, a frame drawn straight into the window as into a
// render target (after SetWindowRows, which Direct3D's back buffer, top row
// first, does not need): the window shows it the right way up, a scissor
// rectangle and a viewport counted from the top cut and place draws there,
// and CopyFromWindow copies it out unchanged and opaque, before the present
// and after it (the presented frame).
TEST(BackEnds, EachDrawsAFrameStraightIntoTheWindowTopRowFirst)
{
    REQUIRE_TEST_DISPLAY();
    filetest::TempFolder content;
    PrepareContent(content);
    ASSERT_FALSE(HasFatalFailure());

    for (const bool d3d : {false, true}) {
        SCOPED_TRACE(d3d ? "Direct3D" : "OpenGL");
        enum { kDrawn, kCopied, kPresented, kPictures };
        Picture pictures[kPictures];
        BackEndRig rig(d3d);
        rig.Start(content.Path());
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(rig.Context().GetProcessor()->DrawsIntoWindow()) << "the window's back buffer keeps its frame";
        {
            const FramePicture picture;
            TxPointer<TxTexture2d> copies[2] = {CreateTexture(0, kSize, kSize, 1), CreateTexture(0, kSize, kSize, 1)};
            // The clear leaves the window's alpha at 0: the copies still
            // come out opaque.
            const float blue[4] = {0, 0, 1, 0};
            Picture* out = pictures;
            RenderThreadWork read{[&] { out[kDrawn] = rig.ReadBackBuffer(); }};
            RenderThreadWork readCopy{[&] { out[kCopied] = rig.ReadTarget(copies[0], kSize, kSize); }};
            RenderThreadWork readPresented{[&] { out[kPresented] = rig.ReadTarget(copies[1], kSize, kSize); }};

            TxPointer<TxRenderList> list(new TxRenderList());
            list->SetWindowRows(kSize);
            list->SetRenderTarget(TxPointer<TxTexture2d>());
            list->SetViewport(0, 0, kSize, kSize);
            list->Clear(kTxClearColour, blue, 1.0f, 0);
            // The 1:1 sprite cut to its top left (8, 4) to (12, 8), the
            // stretched one whole, and the 1:1 one again in a viewport at the
            // window's top right.
            list->SetScissorTest(true);
            list->SetScissorRect(0.0f, 0.0f, 12.0f, 8.0f);
            picture.Draw(*list, d3d, static_cast<float>(kSize), 0, 6);
            list->SetScissorTest(false);
            picture.Draw(*list, d3d, static_cast<float>(kSize), 6, 6);
            list->SetViewport(32, 0, 32, 32);
            picture.Draw(*list, d3d, 32.0f, 0, 6);
            list->SetViewport(0, 0, kSize, kSize);
            list->AddCallback(&read, &RenderThreadWork::Invoke, 0, 0);
            ASSERT_TRUE(list->CopyFromWindow(copies[0], kSize, kSize));
            list->AddCallback(&readCopy, &RenderThreadWork::Invoke, 0, 0);
            rig.RunFrame(list);

            TxPointer<TxRenderList> next(new TxRenderList());
            ASSERT_TRUE(next->CopyFromWindow(copies[1], kSize, kSize));
            next->AddCallback(&readPresented, &RenderThreadWork::Invoke, 0, 0);
            rig.RunFrame(next);
            rig.Context().WaitIdle();
        }
        rig.Stop();
        const Picture& drawn = pictures[kDrawn];
        ASSERT_EQ(drawn.rgba.size(), static_cast<size_t>(kSize * kSize * 4));
        const struct {
            const char* what;
            int x, y, channel, value;
        } pixels[] = {
            {"texel (1, 0) at the top left of the cut sprite", 9, 4, 0, 32},
            {"texel (3, 3) at its cut corner", 11, 7, 1, 96},
            {"the clear right of the scissor rectangle", 12, 4, 2, 255},
            {"the clear below it", 9, 8, 2, 255},
            {"the clear at the window's top left", 0, 0, 2, 255},
            {"the stretched sprite's first row under the middle", 0, 32, 1, 0},
            {"its last row at the bottom", 63, 63, 1, 224},
            {"the viewport's sprite, texel (1, 0), at the top right", 41, 4, 0, 32},
            {"its texel (1, 7)", 41, 11, 1, 224},
        };
        for (const auto& p : pixels) EXPECT_EQ(PixelChannel(drawn, p.x, p.y, p.channel), p.value) << p.what;
        for (int copy : {kCopied, kPresented}) {
            SCOPED_TRACE(copy == kCopied ? "copied before the present" : "copied after the present");
            std::string mismatch;
            EXPECT_EQ(Agreement(drawn, pictures[copy], 3, 0, mismatch), 1.0) << mismatch;
            ASSERT_EQ(pictures[copy].rgba.size(), drawn.rgba.size());
            EXPECT_EQ(PixelChannel(pictures[copy], 20, 20, 3), 255) << "opaque";
        }
    }
}

}  // namespace

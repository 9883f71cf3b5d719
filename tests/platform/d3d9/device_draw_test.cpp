#include "tests/platform/d3d9/DeviceRig.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using namespace devicerig;

class DeviceDraw : public DeviceRig {};

uint32_t At(const std::vector<uint32_t>& pixels, uint32_t x, uint32_t y, uint32_t width = kWidth)
{
    return pixels[static_cast<size_t>(y) * width + x];
}

// Counts the pixels of [x0, x1) x [y0, y1) that are near the colour, and
// those outside that are near the other one.
size_t Mismatches(const std::vector<uint32_t>& pixels, int x0, int y0, int x1, int y1, uint32_t inside,
                  uint32_t outside, uint32_t width = kWidth, uint32_t height = kHeight, bool alpha = false)
{
    size_t wrong = 0;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const bool in = static_cast<int>(x) >= x0 && static_cast<int>(x) < x1 && static_cast<int>(y) >= y0 &&
                            static_cast<int>(y) < y1;
            if (!Near(At(pixels, x, y, width), in ? inside : outside, 2, alpha)) ++wrong;
        }
    return wrong;
}

// The window's own pixels as 0xAARRGGBB, turned to the back buffer's rows
// (top row first); empty when the window is not of the back buffer's size.
std::vector<uint32_t> WindowPixels()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    EXPECT_EQ(width, static_cast<int>(kWidth));
    EXPECT_EQ(height, static_cast<int>(kHeight));
    if (width != static_cast<int>(kWidth) || height != static_cast<int>(kHeight)) return {};
    std::vector<uint32_t> window(static_cast<size_t>(kWidth) * kHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, window.data());
    std::vector<uint32_t> shown(window.size());
    for (uint32_t y = 0; y < kHeight; ++y)
        std::memcpy(&shown[static_cast<size_t>(y) * kWidth], &window[static_cast<size_t>(kHeight - 1 - y) * kWidth],
                    kWidth * 4);
    return shown;
}

TEST_F(DeviceDraw, ClearCoversTheViewportAndOnlyTheScissorRectangleWhileScissoring)
{
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    D3DVIEWPORT9 viewport{8, 4, 20, 10, 0.0f, 1.0f};
    ASSERT_EQ(device_->SetViewport(&viewport), D3D_OK);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000u, 1.0f, 0), D3D_OK);
    EXPECT_EQ(Mismatches(ReadBack(backBuffer_), 8, 4, 28, 14, 0xFFFF0000u, 0xFF000000u), 0u);

    // Rectangles are cut to the viewport; the scissor rectangle cuts both.
    const D3DRECT rects[] = {{0, 0, 12, 12}, {26, 12, 40, 40}};
    ASSERT_EQ(device_->Clear(2, rects, D3DCLEAR_TARGET, 0xFF00FF00u, 1.0f, 0), D3D_OK);
    std::vector<uint32_t> pixels = ReadBack(backBuffer_);
    EXPECT_TRUE(Near(At(pixels, 8, 4), 0xFF00FF00u));
    EXPECT_TRUE(Near(At(pixels, 11, 11), 0xFF00FF00u));
    EXPECT_TRUE(Near(At(pixels, 12, 11), 0xFFFF0000u));
    EXPECT_TRUE(Near(At(pixels, 27, 13), 0xFF00FF00u));
    EXPECT_TRUE(Near(At(pixels, 7, 4), 0xFF000000u));
    EXPECT_TRUE(Near(At(pixels, 27, 14), 0xFF000000u));

    const RECT scissor{10, 6, 14, 9};
    ASSERT_EQ(device_->SetScissorRect(&scissor), D3D_OK);
    ASSERT_EQ(device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FFu, 1.0f, 0), D3D_OK);
    pixels = ReadBack(backBuffer_);
    EXPECT_TRUE(Near(At(pixels, 10, 6), 0xFF0000FFu));
    EXPECT_TRUE(Near(At(pixels, 13, 8), 0xFF0000FFu));
    EXPECT_TRUE(Near(At(pixels, 14, 8), 0xFF00FF00u) || Near(At(pixels, 14, 8), 0xFFFF0000u));
    EXPECT_TRUE(Near(At(pixels, 13, 9), 0xFFFF0000u));
}

// Quads placed with the half-pixel shift cover exactly their pixels, and
// blend with what is there.
TEST_F(DeviceDraw, BlendedColouredQuadsCoverExactlyTheirPixels)
{
    SetPixelSpace(kWidth, kHeight);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000080u, 1.0f, 0), D3D_OK);
    ASSERT_EQ(FillQuad(4, 6, 20, 30, 1, 0, 0, 1), D3D_OK);
    std::vector<uint32_t> pixels = ReadBack(backBuffer_);
    EXPECT_EQ(Mismatches(pixels, 4, 6, 20, 30, 0xFFFF0000u, 0xFF000080u), 0u);

    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    ASSERT_EQ(FillQuad(12, 10, 40, 20, 0, 1, 0, 0.5f), D3D_OK);
    pixels = ReadBack(backBuffer_);
    EXPECT_TRUE(Near(At(pixels, 15, 15), 0xFF808000u)) << std::hex << At(pixels, 15, 15);
    EXPECT_TRUE(Near(At(pixels, 30, 15), 0xFF008040u)) << std::hex << At(pixels, 30, 15);
    EXPECT_TRUE(Near(At(pixels, 11, 15), 0xFFFF0000u));
    EXPECT_TRUE(Near(At(pixels, 40, 15), 0xFF000080u));
    EXPECT_TRUE(Near(At(pixels, 30, 9), 0xFF000080u));
    EXPECT_TRUE(Near(At(pixels, 30, 20), 0xFF000080u));

    // Reverse subtraction: destination - source.
    device_->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_REVSUBTRACT);
    device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    ASSERT_EQ(FillQuad(0, 40, 8, 48, 0, 0, 0.25f, 1), D3D_OK);
    EXPECT_TRUE(Near(At(ReadBack(backBuffer_), 2, 44), 0xFF000040u));
}

// Direct3D culls counter-clockwise triangles (as seen on the screen) by
// default; D3DCULL_CW culls the others.
TEST_F(DeviceDraw, CullModesDropTheWindingDirect3DNames)
{
    SetPixelSpace(kWidth, kHeight);
    struct Case {
        uint32_t cull;
        bool clockwiseDrawn;
        bool counterDrawn;
    } cases[] = {{D3DCULL_CCW, true, false}, {D3DCULL_CW, false, true}, {D3DCULL_NONE, true, true}};
    for (const Case& c : cases) {
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
        device_->SetRenderState(D3DRS_CULLMODE, c.cull);
        const ColourVertex white{0, 0, 0.5f, 1, 1, 1, 1};
        std::vector<ColourVertex> list;
        // Clockwise on the screen (y down): right, then down.
        for (auto [x, y] : {std::pair{0.f, 0.f}, {20.f, 0.f}, {0.f, 20.f}}) list.push_back({x, y, 0.5f, 1, 1, 1, 1});
        for (auto [x, y] : {std::pair{40.f, 0.f}, {40.f, 20.f}, {60.f, 0.f}}) list.push_back({x, y, 0.5f, 1, 1, 1, 1});
        (void)white;
        ASSERT_EQ(DrawList(list), D3D_OK);
        const std::vector<uint32_t> pixels = ReadBack(backBuffer_);
        EXPECT_EQ(Near(At(pixels, 4, 4), 0xFFFFFFFFu), c.clockwiseDrawn) << c.cull;
        EXPECT_EQ(Near(At(pixels, 44, 4), 0xFFFFFFFFu), c.counterDrawn) << c.cull;
    }
}

TEST_F(DeviceDraw, ScissorRectangleLimitsDrawing)
{
    SetPixelSpace(kWidth, kHeight);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    const RECT scissor{5, 7, 33, 21};
    ASSERT_EQ(device_->SetScissorRect(&scissor), D3D_OK);
    ASSERT_EQ(device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
    ASSERT_EQ(FillQuad(0, 0, kWidth, kHeight, 1, 1, 0, 1), D3D_OK);
    EXPECT_EQ(Mismatches(ReadBack(backBuffer_), 5, 7, 33, 21, 0xFFFFFF00u, 0xFF000000u), 0u);
    ASSERT_EQ(device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 0), D3D_OK);
    ASSERT_EQ(FillQuad(0, 0, kWidth, kHeight, 0, 1, 1, 1), D3D_OK);
    EXPECT_EQ(Mismatches(ReadBack(backBuffer_), 0, 0, kWidth, kHeight, 0xFF00FFFFu, 0), 0u);
}

// Depth and stencil clears take effect for the draws that test them, with
// the values of the last clear of each part of the buffers: whole clears,
// a clear of a part after a whole one, and the stencil value. A second
// draw at the same depth is held back by the depth the first one wrote.
TEST_F(DeviceDraw, DepthAndStencilTestsSeeTheLastClears)
{
    SetPixelSpace(kWidth, kHeight);
    struct Clear {
        bool leftHalf;
        uint32_t flags;
        float z;
        uint32_t stencil;
    };
    struct Case {
        const char* name;
        std::vector<Clear> clears;
        bool depthTest;
        int stencilReference;  // -1: no stencil test
        int drawnRight;        // the red quad's pixels end there (0: none)
    };
    const uint32_t depthAndStencil = D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL;
    const Case cases[] = {
        {"the later whole clear",
         {{false, D3DCLEAR_ZBUFFER, 0.25f, 0}, {false, D3DCLEAR_ZBUFFER, 1.0f, 0}},
         true,
         -1,
         static_cast<int>(kWidth)},
        {"a part after a whole one",
         {{false, D3DCLEAR_ZBUFFER, 0.25f, 0}, {true, D3DCLEAR_ZBUFFER, 1.0f, 0}},
         true,
         -1,
         static_cast<int>(kWidth / 2)},
        {"the whole one after a part",
         {{true, D3DCLEAR_ZBUFFER, 1.0f, 0}, {false, D3DCLEAR_ZBUFFER, 0.25f, 0}},
         true,
         -1,
         0},
        {"the stencil value", {{false, depthAndStencil, 0.25f, 3}}, false, 3, static_cast<int>(kWidth)},
        {"another stencil value", {{false, depthAndStencil, 1.0f, 3}}, false, 2, 0},
    };
    for (const Case& c : cases) {
        device_->SetRenderState(D3DRS_ZENABLE, 0);
        device_->SetRenderState(D3DRS_STENCILENABLE, 0);
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
        for (const Clear& clear : c.clears) {
            const D3DRECT left{0, 0, static_cast<int32_t>(kWidth / 2), static_cast<int32_t>(kHeight)};
            ASSERT_EQ(device_->Clear(clear.leftHalf ? 1 : 0, clear.leftHalf ? &left : nullptr, clear.flags, 0, clear.z,
                                     clear.stencil),
                      D3D_OK)
                << c.name;
        }
        device_->SetRenderState(D3DRS_ZENABLE, c.depthTest ? 1 : 0);
        device_->SetRenderState(D3DRS_ZWRITEENABLE, 1);
        device_->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
        device_->SetRenderState(D3DRS_STENCILENABLE, c.stencilReference >= 0 ? 1 : 0);
        device_->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
        device_->SetRenderState(D3DRS_STENCILREF, static_cast<uint32_t>(std::max(c.stencilReference, 0)));
        ASSERT_EQ(FillQuad(0, 0, kWidth, kHeight, 1, 0, 0, 1), D3D_OK);
        EXPECT_EQ(Mismatches(ReadBack(backBuffer_), 0, 0, c.drawnRight, kHeight, 0xFFFF0000u, 0xFF000000u), 0u)
            << c.name;
        if (!c.depthTest) continue;
        ASSERT_EQ(FillQuad(0, 0, kWidth, kHeight, 0, 1, 0, 1), D3D_OK);
        EXPECT_EQ(Mismatches(ReadBack(backBuffer_), 0, 0, c.drawnRight, kHeight, 0xFFFF0000u, 0xFF000000u), 0u)
            << c.name << ", drawn again";
    }
    device_->SetRenderState(D3DRS_ZENABLE, 0);
    device_->SetRenderState(D3DRS_STENCILENABLE, 0);
}

// The window has no depth or stencil buffer of its own: the back buffer is
// drawn in the window until a draw tests depth, which moves it into a
// texture drawn with the bound surface. The pixels drawn before stay, the
// whole depth clear that waited holds there, the present shows the texture,
// and the back buffer does not go back into the window.
TEST_F(DeviceDraw, TheFirstDepthTestMovesTheBackBufferOutOfTheWindowWithItsPixels)
{
    const auto drawFramebuffer = [] {
        GLint name = -1;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name);
        return name;
    };
    const auto attachment = [](GLenum buffer) {
        GLint type = -1;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, buffer, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                              &type);
        return type;
    };
    const float half = kWidth / 2.0f;
    SetPixelSpace(kWidth, kHeight);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000u, 1.0f, 0),
              D3D_OK);
    device_->SetRenderState(D3DRS_ZENABLE, 0);
    ASSERT_EQ(FillQuad(0, 0, half, kHeight, 1, 0, 0, 1), D3D_OK);
    ASSERT_EQ(drawFramebuffer(), 0) << "drawn in the window";
    EXPECT_EQ(attachment(GL_DEPTH), GL_NONE);
    EXPECT_EQ(attachment(GL_STENCIL), GL_NONE);

    device_->SetRenderState(D3DRS_ZENABLE, 1);
    device_->SetRenderState(D3DRS_ZWRITEENABLE, 1);
    device_->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    ASSERT_EQ(FillQuad(half, 0, kWidth, kHeight, 0, 1, 0, 1), D3D_OK);
    device_->SetRenderState(D3DRS_ZENABLE, 0);
    EXPECT_NE(drawFramebuffer(), 0);
    EXPECT_EQ(Mismatches(ReadBack(backBuffer_), 0, 0, kWidth / 2, kHeight, 0xFFFF0000u, 0xFF00FF00u), 0u);

    ASSERT_EQ(device_->PresentEx(nullptr, nullptr, 0, nullptr, 0), D3D_OK);
    EXPECT_EQ(Mismatches(WindowPixels(), 0, 0, kWidth / 2, kHeight, 0xFFFF0000u, 0xFF00FF00u), 0u) << "presented";
    ASSERT_EQ(FillQuad(0, 0, 1, 1, 0, 0, 1, 1), D3D_OK);
    EXPECT_NE(drawFramebuffer(), 0) << "after the present";
}

// A texture filled through a system-memory staging texture, drawn 1:1 with
// nearest sampling and the half-pixel shift, lands texel for pixel; its
// row 0 is the top row. Only the rectangles locked since the last update
// are copied.
TEST_F(DeviceDraw, NearestSampledTextureLandsTexelForPixel)
{
    constexpr uint32_t size = 16;
    IDirect3DTexture9* texture = nullptr;
    IDirect3DTexture9* staging = nullptr;
    ASSERT_EQ(device_->CreateTexture(size, size, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture, nullptr), D3D_OK);
    ASSERT_EQ(
        device_->CreateTexture(size, size, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &staging, nullptr),
        D3D_OK);
    auto texel = [](uint32_t x, uint32_t y) { return 0xFF000000u | (x * 16) << 16 | (y * 16) << 8 | 0x40u; };
    D3DLOCKED_RECT locked;
    ASSERT_EQ(staging->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD), D3D_OK);
    for (uint32_t y = 0; y < size; ++y)
        for (uint32_t x = 0; x < size; ++x) {
            // Bytes B, G, R, A.
            const uint32_t c = texel(x, y);
            uint8_t* p = static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch + x * 4;
            p[0] = c & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = (c >> 16) & 0xFF;
            p[3] = c >> 24;
        }
    ASSERT_EQ(staging->UnlockRect(0), D3D_OK);
    ASSERT_EQ(device_->UpdateTexture(staging, texture), D3D_OK);

    SetPixelSpace(kWidth, kHeight);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device_->SetTexture(0, texture), D3D_OK);
    std::vector<TextureVertex> list;
    Quad(list, 10, 7, 10 + size, 7 + size, TextureVertex{});
    ASSERT_EQ(DrawList(list), D3D_OK);
    std::vector<uint32_t> pixels = ReadBack(backBuffer_);
    size_t wrong = 0;
    for (uint32_t y = 0; y < size; ++y)
        for (uint32_t x = 0; x < size; ++x) wrong += Near(At(pixels, 10 + x, 7 + y), texel(x, y), 0) ? 0 : 1;
    EXPECT_EQ(wrong, 0u);
    EXPECT_TRUE(Near(At(pixels, 9, 7), 0xFF000000u));
    EXPECT_TRUE(Near(At(pixels, 10 + size, 7 + size - 1), 0xFF000000u));

    // One rectangle locked: only it reaches the texture.
    ASSERT_EQ(staging->LockRect(0, &locked, nullptr, D3DLOCK_NO_DIRTY_UPDATE), D3D_OK);
    for (uint32_t y = 0; y < size; ++y)
        std::memset(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, 0xFF, size * 4);
    ASSERT_EQ(staging->UnlockRect(0), D3D_OK);
    const RECT part{2, 3, 5, 4};
    ASSERT_EQ(staging->LockRect(0, &locked, &part, 0), D3D_OK);
    ASSERT_EQ(staging->UnlockRect(0), D3D_OK);
    ASSERT_EQ(device_->UpdateTexture(staging, texture), D3D_OK);
    ASSERT_EQ(DrawList(list), D3D_OK);
    pixels = ReadBack(backBuffer_);
    EXPECT_TRUE(Near(At(pixels, 12, 10), 0xFFFFFFFFu, 0));
    EXPECT_TRUE(Near(At(pixels, 14, 10), 0xFFFFFFFFu, 0));
    EXPECT_TRUE(Near(At(pixels, 15, 10), texel(5, 3), 0));
    EXPECT_TRUE(Near(At(pixels, 12, 11), texel(2, 4), 0));

    device_->SetTexture(0, nullptr);
    texture->Release();
    staging->Release();
}

// Drawing into a render target and then drawing it 1:1 into the back
// buffer: both keep row 0 at the top, and setting the target resets the
// viewport to the whole of it.
TEST_F(DeviceDraw, RenderTargetRoundTrip)
{
    constexpr uint32_t size = 16;
    IDirect3DTexture9* target = nullptr;
    ASSERT_EQ(device_->CreateTexture(size, size, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target,
                                     nullptr),
              D3D_OK);
    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &surface), D3D_OK);
    D3DVIEWPORT9 small{1, 1, 4, 4, 0.0f, 1.0f};
    ASSERT_EQ(device_->SetViewport(&small), D3D_OK);
    ASSERT_EQ(device_->SetRenderTarget(0, surface), D3D_OK);
    D3DVIEWPORT9 now;
    ASSERT_EQ(device_->GetViewport(&now), D3D_OK);
    EXPECT_EQ(now.X, 0u);
    EXPECT_EQ(now.Width, size);
    EXPECT_EQ(now.Height, size);
    D3DVIEWPORT9 outside{0, 0, size + 1, size, 0.0f, 1.0f};
    EXPECT_EQ(device_->SetViewport(&outside), D3DERR_INVALIDCALL);

    // The target has no depth: draw without the back buffer's surface.
    ASSERT_EQ(device_->SetDepthStencilSurface(nullptr), D3D_OK);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0x80102030u, 1.0f, 0), D3D_OK);
    SetPixelSpace(size, size);
    ASSERT_EQ(FillQuad(0, 0, size, 4, 1, 1, 1, 1), D3D_OK);
    const std::vector<uint32_t> inTarget = ReadBack(surface);
    EXPECT_EQ(Mismatches(inTarget, 0, 0, size, 4, 0xFFFFFFFFu, 0x80102030u, size, size, true), 0u);

    ASSERT_EQ(device_->SetRenderTarget(0, backBuffer_), D3D_OK);
    ASSERT_EQ(device_->GetViewport(&now), D3D_OK);
    EXPECT_EQ(now.Width, kWidth);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    SetPixelSpace(kWidth, kHeight);
    ASSERT_EQ(device_->SetTexture(0, target), D3D_OK);
    std::vector<TextureVertex> list;
    Quad(list, 20, 10, 20 + size, 10 + size, TextureVertex{});
    ASSERT_EQ(DrawList(list), D3D_OK);
    const std::vector<uint32_t> pixels = ReadBack(backBuffer_);
    EXPECT_TRUE(Near(At(pixels, 20, 10), 0xFFFFFFFFu, 2, false));
    EXPECT_TRUE(Near(At(pixels, 35, 13), 0xFFFFFFFFu, 2, false));
    EXPECT_TRUE(Near(At(pixels, 20, 14), 0xFF102030u, 2, false));
    EXPECT_TRUE(Near(At(pixels, 35, 25), 0xFF102030u, 2, false));
    EXPECT_TRUE(Near(At(pixels, 19, 10), 0xFF000000u, 2, false));

    device_->SetTexture(0, nullptr);
    surface->Release();
    target->Release();
}

// ResetEx gives the back buffer the new size; while it is the render target
// the viewport covers all of it again.
TEST_F(DeviceDraw, ResetResizesTheBackBuffer)
{
    D3DVIEWPORT9 part{2, 2, 10, 10, 0.0f, 1.0f};
    ASSERT_EQ(device_->SetViewport(&part), D3D_OK);
    D3DPRESENT_PARAMETERS presentation;
    ASSERT_EQ(device_->GetPresentParameters(&presentation), D3D_OK);
    presentation.BackBufferWidth = 40;
    presentation.BackBufferHeight = 30;
    ASSERT_EQ(device_->ResetEx(&presentation, nullptr), D3D_OK);
    D3DSURFACE_DESC desc;
    ASSERT_EQ(backBuffer_->GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Width, 40u);
    EXPECT_EQ(desc.Height, 30u);
    D3DVIEWPORT9 now;
    ASSERT_EQ(device_->GetViewport(&now), D3D_OK);
    EXPECT_EQ(now.Width, 40u);
    EXPECT_EQ(now.Height, 30u);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00u, 1.0f, 0), D3D_OK);
    const std::vector<uint32_t> pixels = ReadBack(backBuffer_);
    ASSERT_EQ(pixels.size(), 40u * 30u);
    EXPECT_TRUE(Near(pixels.back(), 0xFF00FF00u));
}

// PresentEx shows the back buffer upright in the window.
TEST_F(DeviceDraw, PresentShowsTheBackBufferUpright)
{
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    const D3DRECT top{0, 0, static_cast<int32_t>(kWidth), 8};
    ASSERT_EQ(device_->Clear(1, &top, D3DCLEAR_TARGET, 0xFFFF0000u, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device_->PresentEx(nullptr, nullptr, 0, nullptr, 0), D3D_OK);
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    ASSERT_GT(height, 8);
    // The window's buffer, whose row 0 is the bottom row. (Mesa's software
    // drivers keep the presented picture in the back buffer after the swap.)
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    uint8_t topPixel[4] = {};
    uint8_t bottomPixel[4] = {};
    glReadPixels(1, height - 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, topPixel);
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bottomPixel);
    EXPECT_EQ(topPixel[0], 255);
    EXPECT_EQ(bottomPixel[0], 0);
}

// Each pixel of the back buffer reaches the window's pixel in its mirrored
// row, exactly: the present at the window's size takes texel for texel, with
// no pixel shifted, filtered or left out at the edges. A draw after it goes
// into the back buffer with the device's states, and the next present is as
// exact.
TEST_F(DeviceDraw, PresentCopiesEveryPixelToItsMirroredRow)
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    ASSERT_EQ(width, static_cast<int>(kWidth));
    ASSERT_EQ(height, static_cast<int>(kHeight));
    const auto colourAt = [](uint32_t x, uint32_t y) {
        return 0xFF000000u | (x * 4) << 16 | (y * 5) << 8 | ((x * 7 + y * 3) & 0xFFu);
    };
    const auto paint = [&](uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
        for (uint32_t y = y0; y < y1; ++y)
            for (uint32_t x = x0; x < x1; ++x) {
                const D3DRECT pixel{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x + 1),
                                    static_cast<int32_t>(y + 1)};
                ASSERT_EQ(device_->Clear(1, &pixel, D3DCLEAR_TARGET, colourAt(x, y), 1.0f, 0), D3D_OK);
            }
    };
    paint(0, 0, kWidth, kHeight);
    SetPixelSpace(kWidth, kHeight);
    for (int present = 0; present < 2; ++present) {
        ASSERT_EQ(device_->PresentEx(nullptr, nullptr, 0, nullptr, 0), D3D_OK);
        std::vector<uint8_t> window(static_cast<size_t>(kWidth) * kHeight * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
        size_t wrong = 0;
        for (uint32_t y = 0; y < kHeight; ++y)
            for (uint32_t x = 0; x < kWidth; ++x) {
                const uint8_t* shown = &window[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
                const uint32_t rgb = static_cast<uint32_t>(shown[0]) << 16 | shown[1] << 8 | shown[2];
                if (rgb != (colourAt(x, y) & 0xFFFFFFu)) ++wrong;
            }
        EXPECT_EQ(wrong, 0u) << "present " << present;

        ASSERT_EQ(FillQuad(2, 2, 4, 4, 0, 0, 1, 1), D3D_OK);
        const std::vector<uint32_t> drawn = ReadBack(backBuffer_);
        for (const auto& [x, y] : {std::pair{2u, 2u}, std::pair{3u, 3u}})
            EXPECT_TRUE(Near(At(drawn, x, y), 0xFF0000FFu)) << x << "," << y << " " << std::hex << At(drawn, x, y);
        for (const auto& [x, y] : {std::pair{1u, 1u}, std::pair{4u, 4u}, std::pair{4u, 2u}})
            EXPECT_TRUE(Near(At(drawn, x, y), colourAt(x, y))) << x << "," << y << " " << std::hex << At(drawn, x, y);
        paint(2, 2, 4, 4);
    }
}

// What lands in the window after the present, row for row: drawn quads,
// viewports, scissor rectangles, clears and culling put their pixels on
// the rows the back buffer names (the window's row 0 is its bottom row),
// and the back buffer reads back and copies out with its top row first.
TEST_F(DeviceDraw, TheWindowShowsEachRowWhereTheBackBufferHasIt)
{
    struct Case {
        const char* name;
        D3DVIEWPORT9 viewport;
        RECT scissor;  // scissoring when not empty
        bool clear;    // a clear instead of the quad
        uint32_t cull;
        RECT quad;   // in the viewport's pixels
        RECT shown;  // in the back buffer's pixels; empty: nothing
    };
    const RECT none{0, 0, 0, 0};
    const Case cases[] = {
        {"quad near the top", {0, 0, kWidth, kHeight, 0, 1}, none, false, D3DCULL_NONE, {3, 1, 20, 6}, {3, 1, 20, 6}},
        {"viewport on upper rows", {4, 2, 30, 12, 0, 1}, none, false, D3DCULL_NONE, {0, 0, 10, 5}, {4, 2, 14, 7}},
        {"viewport on lower rows", {8, 30, 40, 16, 0, 1}, none, false, D3DCULL_NONE, {2, 10, 12, 16}, {10, 40, 20, 46}},
        {"scissor on lower rows",
         {0, 0, kWidth, kHeight, 0, 1},
         {10, 33, 21, 41},
         false,
         D3DCULL_NONE,
         {0, 0, kWidth, kHeight},
         {10, 33, 21, 41}},
        {"scissored clear", {0, 0, kWidth, kHeight, 0, 1}, {40, 5, 50, 9}, true, D3DCULL_NONE, none, {40, 5, 50, 9}},
        {"clear of a viewport", {5, 36, 7, 3, 0, 1}, none, true, D3DCULL_NONE, none, {5, 36, 12, 39}},
        {"clockwise quad kept",
         {0, 0, kWidth, kHeight, 0, 1},
         none,
         false,
         D3DCULL_CCW,
         {6, 20, 16, 30},
         {6, 20, 16, 30}},
        {"clockwise quad culled", {0, 0, kWidth, kHeight, 0, 1}, none, false, D3DCULL_CW, {6, 20, 16, 30}, none},
    };
    IDirect3DTexture9* copy = nullptr;
    ASSERT_EQ(device_->CreateTexture(kWidth, kHeight, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &copy,
                                     nullptr),
              D3D_OK);
    IDirect3DSurface9* copySurface = nullptr;
    ASSERT_EQ(copy->GetSurfaceLevel(0, &copySurface), D3D_OK);
    ASSERT_EQ(device_->SetDepthStencilSurface(nullptr), D3D_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(device_->SetRenderTarget(0, backBuffer_), D3D_OK);
        ASSERT_EQ(device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 0), D3D_OK);
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000040u, 1.0f, 0), D3D_OK);
        ASSERT_EQ(device_->SetViewport(&c.viewport), D3D_OK);
        if (c.scissor.right > c.scissor.left) {
            ASSERT_EQ(device_->SetScissorRect(&c.scissor), D3D_OK);
            ASSERT_EQ(device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
        }
        ASSERT_EQ(device_->SetRenderState(D3DRS_CULLMODE, c.cull), D3D_OK);
        SetPixelSpace(c.viewport.Width, c.viewport.Height);
        if (c.clear) ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF8000u, 1.0f, 0), D3D_OK);
        else
            ASSERT_EQ(FillQuad(static_cast<float>(c.quad.left), static_cast<float>(c.quad.top),
                               static_cast<float>(c.quad.right), static_cast<float>(c.quad.bottom), 1, 0.5f, 0, 1),
                      D3D_OK);
        ASSERT_EQ(device_->PresentEx(nullptr, nullptr, 0, nullptr, 0), D3D_OK);

        const auto [x0, y0, x1, y1] = c.shown;
        const std::vector<uint32_t> window = WindowPixels();
        ASSERT_EQ(window.size(), static_cast<size_t>(kWidth) * kHeight);
        EXPECT_EQ(Mismatches(window, x0, y0, x1, y1, 0xFFFF8000u, 0xFF000040u), 0u) << "in the window";
        EXPECT_EQ(Mismatches(ReadBack(backBuffer_), x0, y0, x1, y1, 0xFFFF8000u, 0xFF000040u), 0u) << "read back";
        ASSERT_EQ(device_->StretchRect(backBuffer_, nullptr, copySurface, nullptr, D3DTEXF_NONE), D3D_OK);
        EXPECT_EQ(Mismatches(ReadBack(copySurface), x0, y0, x1, y1, 0xFFFF8000u, 0xFF000040u), 0u) << "copied out";
    }
    ASSERT_EQ(device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 0), D3D_OK);
    ASSERT_EQ(device_->SetRenderTarget(0, backBuffer_), D3D_OK);
    copySurface->Release();
    copy->Release();
}

}  // namespace

/*
 * Checks StretchRect on a Direct3D 9 device by comparing surfaces pixel by pixel after a copy.
 * StretchRect::SetUp paints a small render target with a colour that depends on the position, then
 * makes the black back buffer the target again. A pixel that was shifted, flipped or left out
 * therefore shows as a wrong colour. The tests cover exact and enlarged copies, refused arguments,
 * and a whole frame that must outlive its source after a present.
 */
#include "tests/platform/d3d9/DeviceRig.h"

namespace {

using namespace devicerig;

constexpr uint32_t kStretchSourceWidth = 16;
constexpr uint32_t kStretchSourceHeight = 12;

// A colour of its own for every pixel of the source, alpha opaque.
uint32_t StretchPattern(uint32_t x, uint32_t y)
{
    // Each channel stays within 8 bits for x below 16 and y below 12: red ends at 248, green at
    // 224 and blue at 183. A larger source would spill one channel into the next. Pixel (3, 2)
    // gives red 56, green 44 and blue 36, so 0xFF382C24.
    return 0xFF000000u | (x * 16 + 8) << 16 | (y * 20 + 4) << 8 | ((x + y) * 7 + 1);
}

// Drops alpha, so that checks on the back buffer compare colour only.
uint32_t StretchRgb(uint32_t colour) { return colour & 0x00FFFFFFu; }

// A render target filled with the pattern, and the back buffer black.
class StretchRect : public DeviceRig {
protected:
    void SetUp() override
    {
        DeviceRig::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(device_->CreateTexture(kStretchSourceWidth, kStretchSourceHeight, 1, D3DUSAGE_RENDERTARGET,
                                         D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &source_, nullptr),
                  D3D_OK);
        ASSERT_EQ(source_->GetSurfaceLevel(0, &sourceSurface_), D3D_OK);
        // The source is painted without a depth surface. The rig's own one goes back on below,
        // once the back buffer is the target again.
        ASSERT_EQ(device_->SetDepthStencilSurface(nullptr), D3D_OK);
        ASSERT_EQ(device_->SetRenderTarget(0, sourceSurface_), D3D_OK);
        for (uint32_t y = 0; y < kStretchSourceHeight; ++y)
            for (uint32_t x = 0; x < kStretchSourceWidth; ++x) {
                const D3DRECT pixel{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x + 1),
                                    static_cast<int32_t>(y + 1)};
                // A clear of one pixel writes the exact colour without shaders, blending or
                // filtering. It is limited by the viewport, which SetRenderTarget has just reset
                // to the whole source.
                ASSERT_EQ(device_->Clear(1, &pixel, D3DCLEAR_TARGET, StretchPattern(x, y), 1.0f, 0), D3D_OK);
            }
        ASSERT_EQ(device_->SetRenderTarget(0, backBuffer_), D3D_OK);
        ASSERT_EQ(device_->SetDepthStencilSurface(depth_), D3D_OK);
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
    }

    void TearDown() override
    {
        // The pointers are still null when SetUp stopped early. Both objects came from the device,
        // so they are released before the rig's own tear-down runs.
        if (sourceSurface_ != nullptr) sourceSurface_->Release();
        if (source_ != nullptr) source_->Release();
        DeviceRig::TearDown();
    }

    IDirect3DTexture9* source_ = nullptr;
    IDirect3DSurface9* sourceSurface_ = nullptr;
};

TEST_F(StretchRect, CopiesTheRectangleExactlyTopRowOnTopAndNothingElse)
{
    // The scissor rectangle and the viewport do not cut the copy.
    const RECT scissor{0, 0, 2, 2};
    ASSERT_EQ(device_->SetScissorRect(&scissor), D3D_OK);
    ASSERT_EQ(device_->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
    // Both limits lie in the top left corner, far from the destination at (40, 30), so a copy that
    // obeyed either of them would write nothing there.
    D3DVIEWPORT9 viewport{0, 0, 4, 4, 0.0f, 1.0f};
    ASSERT_EQ(device_->SetViewport(&viewport), D3D_OK);

    // Both rectangles are 8 by 7, so nothing is scaled. Pixel (40, 30) must show source pixel (3,
    // 2), and (47, 36) must show (10, 8). A copy turned upside down would put source row 8 at the
    // top.
    const RECT from{3, 2, 11, 9};
    const RECT to{40, 30, 48, 37};
    ASSERT_EQ(device_->StretchRect(sourceSurface_, &from, backBuffer_, &to, D3DTEXF_NONE), D3D_OK);
    const std::vector<uint32_t> pixels = ReadBack(backBuffer_);
    size_t wrong = 0;
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) {
            const bool in = x >= 40 && x < 48 && y >= 30 && y < 37;
            const uint32_t expected = in ? StretchPattern(x - 40 + 3, y - 30 + 2) : 0xFF000000u;
            if (StretchRgb(pixels[y * kWidth + x]) != StretchRgb(expected)) ++wrong;
        }
    EXPECT_EQ(wrong, 0u);

    // Drawing afterwards goes to the bound target again, inside the scissor
    // rectangle.
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00u, 1.0f, 0), D3D_OK);
    const std::vector<uint32_t> after = ReadBack(backBuffer_);
    EXPECT_EQ(StretchRgb(after[0]), 0x00FF00u);
    // Pixel 2 of the top row is inside the 4-wide viewport but outside the 2-wide scissor
    // rectangle. Its staying black shows that the copy put the scissor test back, not just the
    // viewport.
    EXPECT_EQ(StretchRgb(after[2]), 0u);
    EXPECT_EQ(StretchRgb(after[30 * kWidth + 40]), StretchRgb(StretchPattern(3, 2)));
}

TEST_F(StretchRect, NullRectanglesAreWholeSurfacesAndPointFilteringRepeatsPixels)
{
    IDirect3DTexture9* copy = nullptr;
    ASSERT_EQ(device_->CreateTexture(kStretchSourceWidth * 2, kStretchSourceHeight * 2, 1, D3DUSAGE_RENDERTARGET,
                                     D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &copy, nullptr),
              D3D_OK);
    IDirect3DSurface9* copySurface = nullptr;
    ASSERT_EQ(copy->GetSurfaceLevel(0, &copySurface), D3D_OK);
    // The target is twice the source in both directions, so each source pixel must fill a block of
    // 2 by 2: target pixels (4, 2) to (5, 3) all show source pixel (2, 1). Alpha is compared here
    // too, as both surfaces are A8R8G8B8.
    ASSERT_EQ(device_->StretchRect(sourceSurface_, nullptr, copySurface, nullptr, D3DTEXF_POINT), D3D_OK);
    const std::vector<uint32_t> pixels = ReadBack(copySurface);
    size_t wrong = 0;
    for (uint32_t y = 0; y < kStretchSourceHeight * 2; ++y)
        for (uint32_t x = 0; x < kStretchSourceWidth * 2; ++x)
            if (pixels[y * kStretchSourceWidth * 2 + x] != StretchPattern(x / 2, y / 2)) ++wrong;
    EXPECT_EQ(wrong, 0u);
    copySurface->Release();
    copy->Release();
}

TEST_F(StretchRect, RefusedArgumentsFailAsDirect3DDoesAndCopyNothing)
{
    IDirect3DTexture9* memory = nullptr;
    ASSERT_EQ(device_->CreateTexture(kStretchSourceWidth, kStretchSourceHeight, 1, 0, D3DFMT_A8R8G8B8,
                                     D3DPOOL_SYSTEMMEM, &memory, nullptr),
              D3D_OK);
    IDirect3DSurface9* memorySurface = nullptr;
    ASSERT_EQ(memory->GetSurfaceLevel(0, &memorySurface), D3D_OK);
    const RECT whole{0, 0, static_cast<int32_t>(kStretchSourceWidth), static_cast<int32_t>(kStretchSourceHeight)};
    // The source is 16 by 12 with exclusive right and bottom edges, so 17 and 13 are each one
    // pixel too far.
    const RECT pastRight{8, 0, static_cast<int32_t>(kStretchSourceWidth) + 1, 4};
    const RECT pastBottom{0, 8, 4, static_cast<int32_t>(kStretchSourceHeight) + 1};
    const RECT negative{-1, 0, 4, 4};
    const RECT empty{4, 4, 4, 8};
    const RECT turned{8, 8, 4, 4};
    const RECT corner{0, 0, 4, 4};
    // The row that overruns the destination copies from the back buffer into the source texture,
    // because the rectangle ends at 17 and has to go past the edge of the smaller surface. The
    // filter is kept as a plain number and cast at the call.
    const struct {
        const char* name;
        IDirect3DSurface9* from;
        const RECT* fromRect;
        IDirect3DSurface9* to;
        const RECT* toRect;
        uint32_t filter;
    } cases[] = {
        {"no source", nullptr, nullptr, backBuffer_, nullptr, D3DTEXF_NONE},
        {"no destination", sourceSurface_, nullptr, nullptr, nullptr, D3DTEXF_NONE},
        {"same surface", backBuffer_, &corner, backBuffer_, &whole, D3DTEXF_NONE},
        {"source past the right edge", sourceSurface_, &pastRight, backBuffer_, &corner, D3DTEXF_NONE},
        {"source past the bottom edge", sourceSurface_, &pastBottom, backBuffer_, &corner, D3DTEXF_NONE},
        {"negative corner", sourceSurface_, &negative, backBuffer_, &corner, D3DTEXF_NONE},
        {"empty source", sourceSurface_, &empty, backBuffer_, &corner, D3DTEXF_NONE},
        {"turned destination", sourceSurface_, &corner, backBuffer_, &turned, D3DTEXF_NONE},
        {"destination past its right edge", backBuffer_, &corner, sourceSurface_, &pastRight, D3DTEXF_NONE},
        {"anisotropic filter", sourceSurface_, nullptr, backBuffer_, &whole, 3},
        {"system-memory source", memorySurface, nullptr, backBuffer_, &whole, D3DTEXF_NONE},
        {"system-memory destination", sourceSurface_, nullptr, memorySurface, nullptr, D3DTEXF_NONE},
        {"depth-stencil destination", sourceSurface_, &corner, depth_, &corner, D3DTEXF_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(device_->StretchRect(c.from, c.fromRect, c.to, c.toRect, static_cast<D3DTEXTUREFILTERTYPE>(c.filter)),
                  D3DERR_INVALIDCALL)
            << c.name;
    }
    // One check after all the cases is enough, since a copy from the patterned source would leave
    // colour that no later case clears. ASSERT stops at the first such pixel instead of reporting
    // every one.
    for (uint32_t p : ReadBack(backBuffer_)) ASSERT_EQ(StretchRgb(p), 0u) << "nothing copied";
    memorySurface->Release();
    memory->Release();
}

// The game draws its frame into a target of the back buffer's size, copies
// it whole into the back buffer and presents; a screen capture taken later
// in the next step (the pause screen's kept picture) reads the back buffer.
// It must still hold the presented frame, whatever happens to the source
// after the present.
TEST_F(StretchRect, AFrameCopiedWholeAndPresentedStaysInTheBackBuffer)
{
    IDirect3DTexture9* frame = nullptr;
    ASSERT_EQ(device_->CreateTexture(kWidth, kHeight, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT,
                                     &frame, nullptr),
              D3D_OK);
    IDirect3DSurface9* frameSurface = nullptr;
    ASSERT_EQ(frame->GetSurfaceLevel(0, &frameSurface), D3D_OK);
    ASSERT_EQ(device_->SetDepthStencilSurface(nullptr), D3D_OK);
    ASSERT_EQ(device_->SetRenderTarget(0, frameSurface), D3D_OK);
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF204060u, 1.0f, 0), D3D_OK);
    // One pixel in another colour, at (5, 7), gives the otherwise plain frame a position, so that
    // a shifted or flipped copy is noticed.
    const D3DRECT marked{5, 7, 6, 8};
    ASSERT_EQ(device_->Clear(1, &marked, D3DCLEAR_TARGET, 0xFFA0C0E0u, 1.0f, 0), D3D_OK);

    ASSERT_EQ(device_->StretchRect(frameSurface, nullptr, backBuffer_, nullptr, D3DTEXF_NONE), D3D_OK);
    // The frame texture is still the render target here; only the copy has touched the back
    // buffer. The device is held to keeping the back buffer's content across the present.
    ASSERT_EQ(device_->PresentEx(nullptr, nullptr, 0, nullptr, 0), D3D_OK);
    // The next frame starts in the source.
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);

    // The source is black by now, so a back buffer that shared its storage, or a copy put off
    // until it is read, would give black instead of the frame.
    const std::vector<uint32_t> kept = ReadBack(backBuffer_);
    size_t wrong = 0;
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) {
            const uint32_t expected = (x == 5 && y == 7) ? 0xA0C0E0u : 0x204060u;
            if (StretchRgb(kept[y * kWidth + x]) != expected) ++wrong;
        }
    EXPECT_EQ(wrong, 0u) << "the back buffer lost the presented frame";
    // The back buffer becomes the target again before the releases, so that the device no longer
    // holds the frame's surface.
    ASSERT_EQ(device_->SetRenderTarget(0, backBuffer_), D3D_OK);
    frameSurface->Release();
    frame->Release();
}

}  // namespace

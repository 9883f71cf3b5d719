// A device on its own window for drawing tests: attached to the test's
// thread, with the fixtures' shaders compiled, a depth-stencil surface, and
// helpers to draw quads in pixel coordinates and to read pixels back.
#pragma once

#include "platform/d3d9/D3DX9Shader.h"
#include "platform/d3d9/Direct3D9.h"
#include "platform/window/TestDisplay.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"
#include "tests/platform/d3d9/ShaderFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace devicerig {

using namespace d3d9;

// The window, the back buffer and the depth surface share this size, so a pixel coordinate means
// the same in each of them.
constexpr uint32_t kWidth = 64;
constexpr uint32_t kHeight = 48;

inline platform::LRESULT Default(platform::WindowHandle w, uint32_t m, platform::WPARAM p, platform::LPARAM l)
{
    return platform::DefWindowProc(w, m, p, l);
}

// Compiled code of an HLSL source; empty when it does not compile.
inline std::vector<uint32_t> CompileCode(const char* source, const char* profile)
{
    // Both pointers start as null because the result of the compile call is not looked at: a code
    // buffer that is still null means there is no code.
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    D3DXCompileShader(source, static_cast<uint32_t>(std::strlen(source)), nullptr, nullptr, "main", profile, 0, &code,
                      &errors, nullptr);
    std::vector<uint32_t> words;
    if (code != nullptr) {
        // The buffer size is in bytes and shader code is made of 32-bit words, hence the division
        // by 4.
        words.resize(code->GetBufferSize() / 4);
        std::memcpy(words.data(), code->GetBufferPointer(), words.size() * 4);
        code->Release();
    }
    // Any message fails the running test, even when code was produced as well. The words are still
    // returned, so the caller carries on.
    if (errors != nullptr) {
        ADD_FAILURE() << static_cast<const char*>(errors->GetBufferPointer());
        errors->Release();
    }
    return words;
}

// The layout must match the colour declaration made in SetUp(): position at byte 0, colour at byte
// 12, 28 bytes in all.
struct ColourVertex {
    float x, y, z;
    float r, g, b, a;
};

// At 20 bytes it differs in size from ColourVertex. Quad() and DrawList() tell the two apart by
// sizeof alone, so the sizes must stay different.
struct TextureVertex {
    float x, y, z;
    float u, v;
};

class DeviceRig : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        ASSERT_TRUE(platform::InitVideo());
        // Set as soon as video runs, so TearDown() also cleans up when a later step of SetUp()
        // fails.
        videoStarted_ = true;
        platform::WindowClass windowClass;
        windowClass.name = "DeviceRig";
        windowClass.procedure = &Default;
        platform::RegisterWindowClass(windowClass);
        window_ = platform::CreateWindowExW(0, "DeviceRig", u"rig", platform::WS_VISIBLE | platform::WS_CAPTION, 0, 0,
                                            kWidth, kHeight);
        ASSERT_NE(window_, 0u);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &factory_), D3D_OK);
        D3DPRESENT_PARAMETERS presentation;
        presentation.BackBufferWidth = kWidth;
        presentation.BackBufferHeight = kHeight;
        presentation.Windowed = 1;
        presentation.hDeviceWindow = window_;
        // Presents do not wait for the display's refresh, which keeps tests that present many
        // times quick.
        presentation.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        ASSERT_EQ(factory_->CreateDeviceEx(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                           D3DCREATE_HARDWARE_VERTEXPROCESSING, &presentation, nullptr, &device_),
                  D3D_OK);
        // The rig attaches the device before it creates or draws anything with it; TearDown()
        // detaches it again before the last release.
        ASSERT_EQ(device_->AttachToThread(), D3D_OK);
        ASSERT_EQ(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer_), D3D_OK);
        ASSERT_EQ(device_->CreateDepthStencilSurface(kWidth, kHeight, D3DFMT_D24S8, D3DMULTISAMPLE_NONE, 0, 1, &depth_,
                                                     nullptr),
                  D3D_OK);
        ASSERT_EQ(device_->SetDepthStencilSurface(depth_), D3D_OK);
        MakeShaders();
        // An ASSERT inside MakeShaders() returns only from that function. Without this check
        // SetUp() would go on with shaders that are null.
        ASSERT_FALSE(HasFatalFailure());
        // The colour starts at byte 12, after three floats of 4 bytes. A change to ColourVertex
        // has to be repeated here.
        const D3DVERTEXELEMENT9 colour[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
                                            {0, 12, D3DDECLTYPE_FLOAT4, 0, D3DDECLUSAGE_COLOR, 0},
                                            D3DDECL_END};
        const D3DVERTEXELEMENT9 textured[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
                                              {0, 12, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 0},
                                              D3DDECL_END};
        ASSERT_EQ(device_->CreateVertexDeclaration(colour, &colourDeclaration_), D3D_OK);
        ASSERT_EQ(device_->CreateVertexDeclaration(textured, &textureDeclaration_), D3D_OK);
        ASSERT_EQ(device_->CreateVertexBuffer(kVertexBytes, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT,
                                              &vertices_, nullptr),
                  D3D_OK);
    }

    void TearDown() override
    {
        // TearDown() also runs after a failed SetUp(), so any of these may still be null. They go
        // before the device, whose reference count is checked next.
        for (IUnknownLike* o :
             std::initializer_list<IUnknownLike*>{vertices_, colourDeclaration_, textureDeclaration_, colourVertex_,
                                                  colourPixel_, textureVertex_, texturePixel_, depth_, backBuffer_})
            if (o != nullptr) o->Release();
        if (device_ != nullptr) {
            device_->DetachFromThread();
            // Release() returns the references that remain. A test that creates its own textures
            // or surfaces must release them, or this check fails for it.
            EXPECT_EQ(device_->Release(), 0u) << "every child released";
        }
        if (factory_) factory_->Release();
        // Without video there is no window or window class to remove, and no matching QuitVideo()
        // to make.
        if (!videoStarted_) return;
        platform::DestroyWindow(window_);
        platform::UnregisterWindowClass("DeviceRig");
        platform::ReleaseThreadVideoState();
        platform::QuitVideo();
    }

    void MakeShaders()
    {
        std::vector<uint32_t> code = CompileCode(shaderfixtures::kColourVertex, "vs_2_0");
        ASSERT_EQ(device_->CreateVertexShader(code.data(), &colourVertex_), D3D_OK);
        code = CompileCode(shaderfixtures::kColourPixel, "ps_2_0");
        ASSERT_EQ(device_->CreatePixelShader(code.data(), &colourPixel_), D3D_OK);
        code = CompileCode(shaderfixtures::kTextureVertex, "vs_2_0");
        ASSERT_EQ(device_->CreateVertexShader(code.data(), &textureVertex_), D3D_OK);
        code = CompileCode(shaderfixtures::kTexturePixel, "ps_2_0");
        ASSERT_EQ(device_->CreatePixelShader(code.data(), &texturePixel_), D3D_OK);
    }

    // Registers c0-c3: pixels of a target of the given size to clip space;
    // c4: the half-pixel shift toward the top left that Direct3D drawing
    // code applies; pixel c0: a colour factor of 1.
    void SetPixelSpace(uint32_t width, uint32_t height)
    {
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        // Each group of four is one register. For a width of 64, c0 gives x * 2 / 64 - 1, so x = 0
        // becomes -1 and x = 64 becomes 1; c1 flips y, so row 0 lands at 1. In c4, -1 / w is half
        // of the 2 / w that one pixel spans. The values fit one target size only, so call this
        // again after changing the target or viewport size.
        const float registers[] = {2 / w, 0, 0, -1, 0, -2 / h, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, -1 / w, 1 / h, 0, 0};
        ASSERT_EQ(device_->SetVertexShaderConstantF(0, registers, 5), D3D_OK);
        // The colour pixel shader multiplies by this register, so vertex colours come out
        // unchanged. The texture pixel shader does not read it.
        const float white[] = {1, 1, 1, 1};
        ASSERT_EQ(device_->SetPixelShaderConstantF(0, white, 1), D3D_OK);
    }

    // A quad over pixels [x0, x1) x [y0, y1) as two clockwise triangles.
    template <class Vertex>
    static void Quad(std::vector<Vertex>& out, float x0, float y0, float x1, float y1, Vertex model)
    {
        auto at = [&](float x, float y, float s, float t) {
            Vertex v = model;
            v.x = x;
            v.y = y;
            // Depth 0.5 passes a less-than test against a buffer cleared to 1.0 and fails against
            // one cleared to 0.25.
            v.z = 0.5f;
            // ColourVertex has no u and v, so this branch has to be discarded at compile time; a
            // plain if would not compile for it.
            if constexpr (sizeof(Vertex) == sizeof(TextureVertex)) {
                v.u = s;
                v.v = t;
            }
            return v;
        };
        // Top left, top right, bottom right, then top left, bottom right, bottom left: with y
        // pointing down both triangles run clockwise, so culling counter-clockwise triangles keeps
        // them.
        out.push_back(at(x0, y0, 0, 0));
        out.push_back(at(x1, y0, 1, 0));
        out.push_back(at(x1, y1, 1, 1));
        out.push_back(at(x0, y0, 0, 0));
        out.push_back(at(x1, y1, 1, 1));
        out.push_back(at(x0, y1, 0, 1));
    }

    template <class Vertex>
    HRESULT DrawList(const std::vector<Vertex>& list)
    {
        void* data = nullptr;
        const auto bytes = static_cast<uint32_t>(list.size() * sizeof(Vertex));
        // A list that is too long is refused before any state changes. The 65536 bytes hold 2340
        // colour vertices or 3276 textured ones.
        if (bytes > kVertexBytes) return E_FAIL;
        // Every draw rewrites the buffer from its start, and discarding lets it do so without
        // keeping the vertices of earlier draws.
        EXPECT_EQ(vertices_->Lock(0, bytes, &data, D3DLOCK_DISCARD), D3D_OK);
        if (bytes > 0) std::memcpy(data, list.data(), bytes);
        EXPECT_EQ(vertices_->Unlock(), D3D_OK);
        // Declaration, stride and both shaders are chosen together, so a test can mix the two
        // vertex types freely. Blending, culling, viewport and scissor stay as the test set them.
        const bool textured = sizeof(Vertex) == sizeof(TextureVertex);
        device_->SetVertexDeclaration(textured ? textureDeclaration_ : colourDeclaration_);
        device_->SetStreamSource(0, vertices_, 0, sizeof(Vertex));
        device_->SetVertexShader(textured ? textureVertex_ : colourVertex_);
        device_->SetPixelShader(textured ? texturePixel_ : colourPixel_);
        // Three vertices make a triangle, so the six of a quad give two; vertices left over after
        // the division are not drawn.
        return device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, static_cast<uint32_t>(list.size() / 3));
    }

    HRESULT FillQuad(float x0, float y0, float x1, float y1, float r, float g, float b, float a)
    {
        std::vector<ColourVertex> list;
        Quad(list, x0, y0, x1, y1, ColourVertex{0, 0, 0, r, g, b, a});
        return DrawList(list);
    }

    // The pixels of a colour target as 0xAARRGGBB, row 0 first.
    std::vector<uint32_t> ReadBack(IDirect3DSurface9* target)
    {
        D3DSURFACE_DESC desc;
        EXPECT_EQ(target->GetDesc(&desc), D3D_OK);
        IDirect3DTexture9* staging = nullptr;
        // Render target data is copied into a system-memory surface, which must have the target's
        // size and format.
        EXPECT_EQ(
            device_->CreateTexture(desc.Width, desc.Height, 1, 0, desc.Format, D3DPOOL_SYSTEMMEM, &staging, nullptr),
            D3D_OK);
        std::vector<uint32_t> pixels;
        if (staging == nullptr) return pixels;
        IDirect3DSurface9* level = nullptr;
        staging->GetSurfaceLevel(0, &level);
        EXPECT_EQ(device_->GetRenderTargetData(target, level), D3D_OK);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(level->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        pixels.resize(static_cast<size_t>(desc.Width) * desc.Height);
        // Rows are copied one at a time because the pitch may be larger than the 4 * Width bytes
        // of pixels in a row. The copy assumes four bytes per pixel.
        for (uint32_t y = 0; y < desc.Height; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * desc.Width],
                        static_cast<const uint8_t*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch,
                        desc.Width * 4);
        // The surface is unlocked only after the last row is copied, as locked.pBits is valid just
        // while the lock holds.
        level->UnlockRect();
        level->Release();
        staging->Release();
        return pixels;
    }

    static constexpr uint32_t kVertexBytes = 64 * 1024;

    bool videoStarted_ = false;
    platform::WindowHandle window_ = 0;
    IDirect3D9Ex* factory_ = nullptr;
    IDirect3DDevice9Ex* device_ = nullptr;
    IDirect3DSurface9* backBuffer_ = nullptr;
    IDirect3DSurface9* depth_ = nullptr;
    IDirect3DVertexShader9* colourVertex_ = nullptr;
    IDirect3DPixelShader9* colourPixel_ = nullptr;
    IDirect3DVertexShader9* textureVertex_ = nullptr;
    IDirect3DPixelShader9* texturePixel_ = nullptr;
    IDirect3DVertexDeclaration9* colourDeclaration_ = nullptr;
    IDirect3DVertexDeclaration9* textureDeclaration_ = nullptr;
    IDirect3DVertexBuffer9* vertices_ = nullptr;
};

// Whether two 0xAARRGGBB colours agree within the tolerance per channel
// (alpha only when withAlpha).
inline bool Near(uint32_t a, uint32_t b, int tolerance = 2, bool withAlpha = true)
{
    // Shifts 0, 8 and 16 compare blue, green and red; 24 is reached only with alpha.
    for (int shift = 0; shift < (withAlpha ? 32 : 24); shift += 8) {
        // The channels become signed before the subtraction, so a negative difference stays
        // negative. With tolerance 2, 0x80 matches 0x7E but not 0x7D.
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

}  // namespace devicerig

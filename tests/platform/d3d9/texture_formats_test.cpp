/*
 * Checks which texture formats the device takes and where each keeps its channels. The first test
 * fills a system-memory texture with one texel value, copies it to a default-pool texture, draws
 * that as a quad and compares a pixel of the back buffer with the expected colour. The second asks
 * for textures that must be refused and checks that no object comes back. The device, drawing and
 * read-back helpers come from DeviceRig.
 */
#include "tests/platform/d3d9/DeviceRig.h"

#include <cstdint>

namespace {

using namespace devicerig;

class TextureFormats : public DeviceRig {};

uint16_t Half(float value)
{
    // The values used here are exact in half precision.
    if (value == 0.0f) return 0;
    // A half has a 5-bit exponent with a bias of 15 above 10 fraction bits. So 1.0 is 15 << 10 =
    // 0x3C00, and each halving takes 0x400 off.
    if (value == 1.0f) return 0x3C00;
    if (value == 0.5f) return 0x3800;
    return 0x3400;  // 0.25
}

// A texel written in each format's Direct3D layout reads back as its colour.
TEST_F(TextureFormats, EachFormatHoldsItsChannelsWhereDirect3DPutsThem)
{
    // Texel bytes are in memory order, lowest first. For A4R4G4B4, 0x42 0xF8 is the word 0xF842:
    // alpha F, red 8, green 4, blue 2, which widen to 0x88, 0x44, 0x22.
    struct Case {
        const char* what;
        D3DFORMAT format;
        std::vector<uint8_t> texel;
        uint32_t colour;  // 0x00RRGGBB
    } cases[] = {
        {"A8R8G8B8", D3DFMT_A8R8G8B8, {0x30, 0x20, 0x10, 0xFF}, 0x102030u},
        {"A4R4G4B4", D3DFMT_A4R4G4B4, {0x42, 0xF8}, 0x884422u},
        {"A1R5G5B5", D3DFMT_A1R5G5B5, {0x00, 0xFC}, 0xFF0000u},
        {"A16B16G16R16F", D3DFMT_A16B16G16R16F, {}, 0xFF8000u},
        {"A32B32G32R32F", D3DFMT_A32B32G32R32F, {}, 0x4080FFu},
    };
    const uint16_t halves[] = {Half(1.0f), Half(0.5f), Half(0.0f), Half(1.0f)};
    // Fills the float rows by position, so 3 and 4 must follow any change in the order of the
    // cases. Their channels run red, green, blue, alpha.
    cases[3].texel.assign(reinterpret_cast<const uint8_t*>(halves), reinterpret_cast<const uint8_t*>(halves) + 8);
    const float floats[] = {0.25f, 0.5f, 1.0f, 1.0f};
    cases[4].texel.assign(reinterpret_cast<const uint8_t*>(floats), reinterpret_cast<const uint8_t*>(floats) + 16);

    SetPixelSpace(kWidth, kHeight);
    for (const Case& c : cases) {
        IDirect3DTexture9* staging = nullptr;
        IDirect3DTexture9* texture = nullptr;
        ASSERT_EQ(device_->CreateTexture(4, 4, 1, 0, c.format, D3DPOOL_SYSTEMMEM, &staging, nullptr), D3D_OK) << c.what;
        ASSERT_EQ(device_->CreateTexture(4, 4, 1, 0, c.format, D3DPOOL_DEFAULT, &texture, nullptr), D3D_OK) << c.what;
        D3DLOCKED_RECT locked;
        ASSERT_EQ(staging->LockRect(0, &locked, nullptr, 0), D3D_OK);
        // Rows are Pitch bytes apart, which may be more than four texels take.
        for (uint32_t y = 0; y < 4; ++y)
            for (uint32_t x = 0; x < 4; ++x)
                std::memcpy(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch + x * c.texel.size(), c.texel.data(),
                            c.texel.size());
        ASSERT_EQ(staging->UnlockRect(0), D3D_OK);
        ASSERT_EQ(device_->UpdateTexture(staging, texture), D3D_OK);
        // Black matches none of the expected colours, so a quad that was not drawn fails the test.
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
        ASSERT_EQ(device_->SetTexture(0, texture), D3D_OK);
        std::vector<TextureVertex> list;
        Quad(list, 0, 0, 4, 4, TextureVertex{});
        ASSERT_EQ(DrawList(list), D3D_OK);
        // The pixel in column 1 of row 1, inside the 4 by 4 quad.
        const uint32_t got = ReadBack(backBuffer_)[kWidth + 1];
        EXPECT_TRUE(Near(got, 0xFF000000u | c.colour, 2, false)) << c.what << ": " << std::hex << got;
        device_->SetTexture(0, nullptr);
        texture->Release();
        staging->Release();
    }
}

TEST_F(TextureFormats, TexturesTheDeviceCannotHoldAreRefused)
{
    // Each row spoils a request that would otherwise be plain. Zero levels asks for a full mip
    // chain.
    struct Case {
        const char* what;
        uint32_t width, height, levels, usage;
        D3DFORMAT format;
        D3DPOOL pool;
    } cases[] = {
        {"depth format", 4, 4, 1, 0, D3DFMT_D24S8, D3DPOOL_DEFAULT},
        {"index format", 4, 4, 1, 0, D3DFMT_INDEX16, D3DPOOL_DEFAULT},
        {"mip chain", 4, 4, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT},
        {"empty", 0, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT},
        {"huge", 1u << 20, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM},
        {"system-memory render target", 4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM},
        {"managed pool", 4, 4, 1, 0, D3DFMT_A8R8G8B8, static_cast<D3DPOOL>(1)},
    };
    for (const Case& c : cases) {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(device_->CreateTexture(c.width, c.height, c.levels, c.usage, c.format, c.pool, &texture, nullptr),
                  D3DERR_INVALIDCALL)
            << c.what;
        EXPECT_EQ(texture, nullptr) << c.what;
    }
}

}  // namespace

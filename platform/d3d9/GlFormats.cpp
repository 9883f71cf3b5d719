#include "platform/d3d9/GlFormats.h"

namespace d3d9 {

namespace {

struct ColourRow {
    D3DFORMAT format;
    GlColourFormat gl;
};

// A8R8G8B8 is the 32-bit word 0xAARRGGBB, in memory the bytes B, G, R, A;
// the 16-bit formats keep blue in the low bits; the float formats hold R,
// G, B, A in that order.
constexpr ColourRow kColourFormats[] = {
    {D3DFMT_A8R8G8B8, {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4}},
    {D3DFMT_X8R8G8B8, {GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE, 4}},
    {D3DFMT_A4R4G4B4, {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2}},
    {D3DFMT_A1R5G5B5, {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2}},
    {D3DFMT_A16B16G16R16F, {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8}},
    {D3DFMT_A32B32G32R32F, {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16}},
};

struct DepthRow {
    D3DFORMAT format;
    GlDepthFormat gl;
};

constexpr DepthRow kDepthFormats[] = {
    {D3DFMT_D16, {GL_DEPTH_COMPONENT16, false}}, {D3DFMT_D24X8, {GL_DEPTH_COMPONENT24, false}},
    {D3DFMT_D32, {GL_DEPTH_COMPONENT32, false}}, {D3DFMT_D32F_LOCKABLE, {GL_DEPTH_COMPONENT32F, false}},
    {D3DFMT_D24S8, {GL_DEPTH24_STENCIL8, true}},
};

}  // namespace

bool ColourFormatOf(D3DFORMAT format, GlColourFormat& out)
{
    for (const ColourRow& row : kColourFormats) {
        if (row.format != format) continue;
        out = row.gl;
        return true;
    }
    return false;
}

bool DepthFormatOf(D3DFORMAT format, GlDepthFormat& out)
{
    for (const DepthRow& row : kDepthFormats) {
        if (row.format != format) continue;
        out = row.gl;
        return true;
    }
    return false;
}

uint32_t IndexSizeOf(D3DFORMAT format)
{
    if (format == D3DFMT_INDEX16) return 2;
    if (format == D3DFMT_INDEX32) return 4;
    return 0;
}

}  // namespace d3d9

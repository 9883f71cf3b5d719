// Result codes, numbers and records of the Direct3D 9-style device layer.
// The layer is our own, implemented on OpenGL; it has the shape the engine's
// device code was written against, and only the parts that code uses.
#pragma once

#include "platform/d3d9/D3D9RenderStates.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>

namespace d3d9 {

using HRESULT = int32_t;
using D3DCOLOR = uint32_t;  // 0xAARRGGBB

constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_DEVICELOST = static_cast<HRESULT>(0x88760868u);
constexpr HRESULT D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086Au);
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

// The failure codes have the top bit set, so as int32_t they are negative: 0x80004005 becomes
// -2147467259.
constexpr bool Succeeded(HRESULT result) { return result >= 0; }

constexpr uint32_t D3D_SDK_VERSION = 32;
constexpr uint32_t D3DADAPTER_DEFAULT = 0;

enum D3DDEVTYPE : int32_t { D3DDEVTYPE_HAL = 1 };

// The colour names list channels from the highest bits down, so on a little-endian machine
// A8R8G8B8 lies in memory as B, G, R, A. An X marks bits that carry no data.
enum D3DFORMAT : int32_t {
    D3DFMT_UNKNOWN = 0,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
    D3DFMT_D32 = 71,
    D3DFMT_D24S8 = 75,
    // The same 32 bits as D24S8, but the last 8 are unused, so there is no stencil.
    D3DFMT_D24X8 = 77,
    D3DFMT_D16 = 80,
    D3DFMT_D32F_LOCKABLE = 82,
    // Two bytes an index, which reaches vertex 65535 at most; INDEX32 takes four.
    D3DFMT_INDEX16 = 101,
    D3DFMT_INDEX32 = 102,
    // Half floats with red in the lowest bits, so memory order is R, G, B, A, unlike A8R8G8B8. A
    // pixel takes 8 bytes, and 16 in the 32-bit format below.
    D3DFMT_A16B16G16R16F = 113,
    D3DFMT_A32B32G32R32F = 116,
};

enum D3DPOOL : int32_t {
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_SYSTEMMEM = 2,
};

// Resource usage bits.
constexpr uint32_t D3DUSAGE_RENDERTARGET = 0x1;
constexpr uint32_t D3DUSAGE_DEPTHSTENCIL = 0x2;
constexpr uint32_t D3DUSAGE_WRITEONLY = 0x8;
constexpr uint32_t D3DUSAGE_DYNAMIC = 0x200;

// Lock flags.
constexpr uint32_t D3DLOCK_READONLY = 0x10;
// BufferStore::Lock tests READONLY alone, so this flag and the three below change nothing for
// vertex and index buffers.
constexpr uint32_t D3DLOCK_NOSYSLOCK = 0x800;
constexpr uint32_t D3DLOCK_NOOVERWRITE = 0x1000;
constexpr uint32_t D3DLOCK_DISCARD = 0x2000;
constexpr uint32_t D3DLOCK_NO_DIRTY_UPDATE = 0x8000;

enum D3DBACKBUFFER_TYPE : int32_t { D3DBACKBUFFER_TYPE_MONO = 0 };

// Present flags.
constexpr uint32_t D3DPRESENT_FORCEIMMEDIATE = 0x100;

enum D3DMULTISAMPLE_TYPE : int32_t { D3DMULTISAMPLE_NONE = 0 };

enum D3DSWAPEFFECT : int32_t {
    // The back buffer's contents can't be relied on after a present, so a frame can't build on the
    // one before.
    D3DSWAPEFFECT_DISCARD = 1,
    D3DSWAPEFFECT_FLIPEX = 5,
};

enum D3DSCANLINEORDERING : int32_t { D3DSCANLINEORDERING_PROGRESSIVE = 1 };

// Vertex declarations.
enum D3DDECLTYPE : uint8_t {
    D3DDECLTYPE_FLOAT1 = 0,
    D3DDECLTYPE_FLOAT2 = 1,
    D3DDECLTYPE_FLOAT3 = 2,
    D3DDECLTYPE_FLOAT4 = 3,
    // Four unsigned bytes that reach the shader as 0.0 to 255.0, not scaled to 0-1, as suits blend
    // indices.
    D3DDECLTYPE_UBYTE4 = 5,
    D3DDECLTYPE_UNUSED = 17,
};

enum D3DDECLMETHOD : uint8_t { D3DDECLMETHOD_DEFAULT = 0 };

enum D3DDECLUSAGE : uint8_t {
    D3DDECLUSAGE_POSITION = 0,
    D3DDECLUSAGE_BLENDWEIGHT = 1,
    D3DDECLUSAGE_BLENDINDICES = 2,
    D3DDECLUSAGE_NORMAL = 3,
    D3DDECLUSAGE_TEXCOORD = 5,
    D3DDECLUSAGE_TANGENT = 6,
    D3DDECLUSAGE_BINORMAL = 7,
    D3DDECLUSAGE_COLOR = 10,
};

// The two 16-bit fields and four bytes pack into 8 bytes without padding. Offset counts bytes from
// the start of the vertex: after a FLOAT3 at 0 the next element can start at 12.
struct D3DVERTEXELEMENT9 {
    uint16_t Stream = 0;
    uint16_t Offset = 0;
    uint8_t Type = D3DDECLTYPE_UNUSED;
    uint8_t Method = D3DDECLMETHOD_DEFAULT;
    // Usage and UsageIndex together match a shader input's semantic: TEXCOORD with index 1 feeds
    // TEXCOORD1.
    uint8_t Usage = 0;
    uint8_t UsageIndex = 0;
};

// The end marker of a declaration's element list.
constexpr D3DVERTEXELEMENT9 D3DDECL_END{0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0};

struct D3DVIEWPORT9 {
    uint32_t X = 0;
    uint32_t Y = 0;
    uint32_t Width = 0;
    uint32_t Height = 0;
    // Projected depth 0-1 is mapped linearly onto MinZ-MaxZ: with 0.5 and 1, a depth of 0.5
    // becomes 0.75.
    float MinZ = 0.0f;
    float MaxZ = 1.0f;
};

// right and bottom are exclusive: 0, 0, 640, 480 covers 640 by 480 pixels.
struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct D3DLOCKED_RECT {
    // Bytes from one row to the next, which may exceed the bytes of a row's pixels. Step by Pitch,
    // not by width: row y starts at pBits + y * Pitch.
    int32_t Pitch = 0;
    void* pBits = nullptr;
};

// Register files of the shader model the shaders are compiled for.
constexpr uint32_t kVertexShaderConstantCount = 256;
// Counted in registers of four floats, so this file holds 896 floats.
constexpr uint32_t kPixelShaderConstantCount = 224;

// Device creation behaviour.
constexpr uint32_t D3DCREATE_PUREDEVICE = 0x10;
constexpr uint32_t D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr uint32_t D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;

// Presentation intervals.
constexpr uint32_t D3DPRESENT_INTERVAL_ONE = 0x00000001u;
// Presents without waiting for the display's refresh, where ONE waits for the next.
constexpr uint32_t D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000u;

// Clear flags.
constexpr uint32_t D3DCLEAR_TARGET = 0x1;
// The clear bits combine: colour, depth and stencil together are 7.
constexpr uint32_t D3DCLEAR_ZBUFFER = 0x2;
constexpr uint32_t D3DCLEAR_STENCIL = 0x4;

// Device capability bits.
constexpr uint32_t D3DDEVCAPS_HWTRANSFORMANDLIGHT = 0x00010000u;

struct D3DDISPLAYMODE {
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t RefreshRate = 0;
    D3DFORMAT Format = D3DFMT_UNKNOWN;
};

struct D3DDISPLAYMODEEX {
    // Six fields of 4 bytes make the 24; the default of 0 is not that size.
    uint32_t Size = 0;  // 24
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t RefreshRate = 0;
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    D3DSCANLINEORDERING ScanLineOrdering = D3DSCANLINEORDERING_PROGRESSIVE;
};

struct D3DPRESENT_PARAMETERS {
    uint32_t BackBufferWidth = 0;
    uint32_t BackBufferHeight = 0;
    D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
    uint32_t BackBufferCount = 0;
    D3DMULTISAMPLE_TYPE MultiSampleType = D3DMULTISAMPLE_NONE;
    uint32_t MultiSampleQuality = 0;
    D3DSWAPEFFECT SwapEffect = D3DSWAPEFFECT_DISCARD;
    platform::WindowHandle hDeviceWindow = 0;
    // A number used as a boolean. Its default, 0, means fullscreen, so a windowed caller has to
    // set it.
    int32_t Windowed = 0;
    int32_t EnableAutoDepthStencil = 0;
    D3DFORMAT AutoDepthStencilFormat = D3DFMT_UNKNOWN;
    uint32_t Flags = 0;
    uint32_t FullScreen_RefreshRateInHz = 0;
    uint32_t PresentationInterval = 0;
};

// The capabilities the engine reads.
struct D3DCAPS9 {
    D3DDEVTYPE DeviceType = D3DDEVTYPE_HAL;
    uint32_t AdapterOrdinal = 0;
    uint32_t DevCaps = 0;
};

// BackBuffer and DepthStencilSurface each keep one as the record of their size and format, and
// GetDesc copies it out.
struct D3DSURFACE_DESC {
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    uint32_t Usage = 0;
    D3DPOOL Pool = D3DPOOL_DEFAULT;
    D3DMULTISAMPLE_TYPE MultiSampleType = D3DMULTISAMPLE_NONE;
    uint32_t MultiSampleQuality = 0;
    uint32_t Width = 0;
    uint32_t Height = 0;
};

// Same layout as RECT but a separate type, so a pointer to one is not accepted for the other.
struct D3DRECT {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

}  // namespace d3d9

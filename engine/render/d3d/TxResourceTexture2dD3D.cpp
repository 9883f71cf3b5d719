/*
 * Creates Direct3D 9 textures with their render target and depth surfaces, and moves pixels into
 * them through shared staging textures. Create takes the device and its description from the
 * processor, makes the objects the format asks for and uploads the initial pixels. Upload writes
 * into a lockable system-memory texture, then has the device copy that to the default-pool
 * texture. Staging textures live in the description's map, where textures of equal size and colour
 * format find the same one. The remaining functions set these objects on the device or put the
 * defaults back.
 */
#include "engine/render/d3d/TxResourceTexture2dD3D.h"

#include "engine/graphics/TxDeviceDescription.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"

#include <cstring>

using namespace d3d9;

namespace {

// Takes the pointer by reference and clears it, so a second Destroy, such as the destructor's
// after an explicit call, releases nothing twice.
template <class T>
void ReleaseTextureObject(T*& object)
{
    if (object != nullptr) object->Release();
    object = nullptr;
}

}  // namespace

uint32_t TxD3DTextureFormat(uint32_t format)
{
    switch (format & 0xFFFFu) {
    case kTxTextureRGBA8:
        // This format lies in memory as B, G, R, A, which is why Upload swaps bytes for four-byte
        // pixels.
        return D3DFMT_A8R8G8B8;
    case kTxTextureRGBA4:
        return D3DFMT_A4R4G4B4;
    case kTxTextureRGB5A1:
        return D3DFMT_A1R5G5B5;
    case kTxTextureRGBA16F:
        return D3DFMT_A16B16G16R16F;
    case kTxTextureRGBA32F:
        return D3DFMT_A32B32G32R32F;
    default:
        return 0;
    }
}

uint32_t TxD3DDepthFormat(uint32_t format)
{
    switch (format & 0xFFFF0000u) {
    case kTxDepth16:
        return D3DFMT_D16;
    case kTxDepth24:
        return D3DFMT_D24X8;
    case kTxDepth32:
        return D3DFMT_D32;
    case kTxDepth32F:
        return D3DFMT_D32F_LOCKABLE;
    case kTxDepth24Stencil8:
        return D3DFMT_D24S8;
    default:
        return 0;
    }
}

// The format byte takes bits 0 to 7, the height starts at bit 8 and the width at bit 36. A 64 x 32
// texture gives 64 << 36 | 32 << 8 | format byte. Heights below 2^28 cannot reach the width's
// bits. The casts to uint32_t come first so that no sign is extended into the upper bits.
uint64_t TxStagingKey(int32_t width, int32_t height, uint32_t format)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(width)) << 36 |
           static_cast<uint64_t>(static_cast<uint32_t>(height)) << 8 | (format & 0xFFu);
}

IDirect3DTexture9* GetStagingTexture(IDirect3DDevice9Ex* device, TxDeviceDescription* description, int32_t width,
                                     int32_t height, uint32_t format)
{
    if (device == nullptr || description == nullptr || width <= 0 || height <= 0) return nullptr;
    const uint64_t key = TxStagingKey(width, height, format);
    auto found = description->stagingTextures.find(key);
    IDirect3DTexture9* staging = nullptr;
    if (found != description->stagingTextures.end()) {
        staging = static_cast<IDirect3DTexture9*>(found->second);
    } else {
        // UpdateTexture needs a source in system memory, hence the pool. A failed creation is not
        // entered in the map, so the next call tries again.
        if (!Succeeded(device->CreateTexture(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1,
                                             D3DUSAGE_DYNAMIC, static_cast<D3DFORMAT>(TxD3DTextureFormat(format)),
                                             D3DPOOL_SYSTEMMEM, &staging, nullptr)) ||
            staging == nullptr)
            return nullptr;
        description->stagingTextures[key] = staging;
    }
    // The map keeps the reference that came with creation, and each caller gets one more.
    // Releasing a texture's staging pointer therefore leaves the shared one alive.
    staging->AddRef();
    return staging;
}

void UnbindTextureStage(IDirect3DDevice9Ex* device, uint32_t stage)
{
    if (device != nullptr) device->SetTexture(stage, nullptr);
}

void RestoreDefaultRenderTarget(IDirect3DDevice9Ex* device, const TxDeviceDescription* description)
{
    if (device == nullptr) return;
    IDirect3DSurface9* backBuffer = nullptr;
    if (!Succeeded(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) || backBuffer == nullptr) {
        device->SetRenderTarget(0, nullptr);
    } else {
        device->SetRenderTarget(0, backBuffer);
        // GetBackBuffer added a reference for this function; the device holds its own on the
        // target it was given.
        backBuffer->Release();
    }
    device->SetDepthStencilSurface(description != nullptr ? description->depthStencil : nullptr);
}

TxResourceTexture2dD3D::~TxResourceTexture2dD3D() { Destroy(); }

bool TxResourceTexture2dD3D::Create(const TxPointer<TxStream>& data)
{
    // Set before the early return, so the row length is valid even without a device. Upload
    // replaces it with the real pitch.
    rowLength = width;
    const TxPointer<TxRenderListProcessor> owner = GetProcessor();
    auto* processor = dynamic_cast<TxRenderListProcessorD3D*>(owner.Get());
    IDirect3DDevice9Ex* made = processor != nullptr ? processor->GetDevice() : nullptr;
    if (made == nullptr) return true;
    device = made;
    device->AddRef();
    // The description is borrowed: no reference is taken, and Destroy just clears the pointer.
    description_ = processor->GetDeviceDescription();
    const uint32_t colour = TxD3DTextureFormat(format);
    const bool target = renderTarget == 1;
    if (colour != 0 && width > 0 && height > 0)
        device->CreateTexture(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1,
                              target ? D3DUSAGE_RENDERTARGET : 0, static_cast<D3DFORMAT>(colour), D3DPOOL_DEFAULT,
                              &texture, nullptr);
    if (target && texture != nullptr) texture->GetSurfaceLevel(0, &renderTargetSurface);
    // The depth flag sits in the upper half of the format word, apart from the colour format, so
    // one word can ask for both a texture and a depth surface.
    if (const uint32_t depth = TxD3DDepthFormat(format); depth != 0 && width > 0 && height > 0)
        device->CreateDepthStencilSurface(static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                                          static_cast<D3DFORMAT>(depth), D3DMULTISAMPLE_NONE, 0, 1,
                                          &depthStencilSurface, nullptr);
    // Initial pixels are uploaded only for plain textures. A failed upload does not change the
    // result of Create.
    if (!target && texture != nullptr) {
        const TxStreamMemory memory = TxGetStreamMemory(data);
        if (memory.data != nullptr) Upload(memory.data, memory.size, 0, 0, 0, width, height);
    }
    return true;
}

// The surfaces and textures go first, the device they were made on last.
void TxResourceTexture2dD3D::Destroy()
{
    ReleaseTextureObject(depthStencilSurface);
    ReleaseTextureObject(renderTargetSurface);
    ReleaseTextureObject(staging);
    ReleaseTextureObject(texture);
    ReleaseTextureObject(device);
    description_ = nullptr;
}

bool TxResourceTexture2dD3D::Update(const TxPointer<TxStream>& data, int32_t level, int32_t x, int32_t y,
                                    int32_t updateWidth, int32_t updateHeight)
{
    const TxStreamMemory memory = TxGetStreamMemory(data);
    return Upload(memory.data, memory.size, level, x, y, updateWidth, updateHeight);
}

bool TxResourceTexture2dD3D::Upload(const void* pixels, uint64_t bytes, int32_t level, int32_t x, int32_t y,
                                    int32_t updateWidth, int32_t updateHeight)
{
    if (pixels == nullptr || texture == nullptr) return false;
    if (x < 0 || y < 0 || updateWidth <= 0 || updateHeight <= 0 || level < 0) return false;
    // The sums are made in 64 bits so that large values cannot overflow past the test. In a
    // texture 256 wide, x = 200 with a width of 56 passes, and 57 fails.
    if (static_cast<int64_t>(x) + updateWidth > width || static_cast<int64_t>(y) + updateHeight > height) return false;
    const uint32_t bpp = TxTextureBytesPerPixel(format);
    // A 64 x 32 rectangle at 4 bytes per pixel has rows of 256 bytes and needs 8192 bytes of data.
    const uint64_t rowBytes = static_cast<uint64_t>(updateWidth) * bpp;
    // The copy takes no more than the data holds.
    if (bytes < rowBytes * static_cast<uint64_t>(updateHeight)) return false;
    const bool full = x == 0 && y == 0 && updateWidth == width && updateHeight == height;
    if (staging == nullptr) staging = GetStagingTexture(device, description_, width, height, format);
    if (staging == nullptr) return false;
    const RECT rect{x, y, x + updateWidth, y + updateHeight};
    D3DLOCKED_RECT locked;
    // A full upload locks the whole texture and lets its old contents go. A partial one locks just
    // its rectangle, whose right and bottom edges are exclusive.
    const uint32_t flags = full ? (D3DLOCK_DISCARD | D3DLOCK_NOSYSLOCK) : (D3DLOCK_NOOVERWRITE | D3DLOCK_NOSYSLOCK);
    if (!Succeeded(staging->LockRect(static_cast<uint32_t>(level), &locked, full ? nullptr : &rect, flags)))
        return false;
    const auto* source = static_cast<const uint8_t*>(pixels);
    auto* destination = static_cast<uint8_t*>(locked.pBits);
    // pBits points at the corner of the locked rectangle, so rows count from 0 and not from y.
    // Source rows are packed while staging rows are Pitch bytes apart, which may be more, so each
    // row is copied by itself.
    for (int32_t row = 0; row < updateHeight; ++row) {
        const uint8_t* from = source + static_cast<uint64_t>(row) * rowBytes;
        uint8_t* to = destination + static_cast<int64_t>(row) * locked.Pitch;
        if (bpp == 4) {
            // R, G, B, A to Direct3D's B, G, R, A.
            for (int32_t i = 0; i < updateWidth; ++i) {
                // Source bytes 10, 20, 30, 40 are written as 30, 20, 10, 40. Pixels of other sizes
                // are copied unchanged.
                to[4 * i] = from[4 * i + 2];
                to[4 * i + 1] = from[4 * i + 1];
                to[4 * i + 2] = from[4 * i];
                to[4 * i + 3] = from[4 * i + 3];
            }
        } else {
            std::memcpy(to, from, rowBytes);
        }
    }
    // The staging texture has to be unlocked before the device can copy from it.
    staging->UnlockRect(static_cast<uint32_t>(level));
    // The row length is in pixels: a pitch of 1024 bytes at 4 bytes per pixel gives 256. The test
    // of bpp avoids a division by zero.
    if (updateWidth == width && bpp != 0) rowLength = locked.Pitch / static_cast<int32_t>(bpp);
    device->UpdateTexture(staging, texture);
    return true;
}

void TxResourceTexture2dD3D::SetTexture(uint32_t stage)
{
    if (device != nullptr) device->SetTexture(stage, texture);
}

// The depth surface is set even when null, so the depth surface of the previous target does not
// stay bound. RestoreDefaultRenderTarget undoes this for index 0.
void TxResourceTexture2dD3D::SetAsRenderTarget(uint32_t index)
{
    if (device == nullptr) return;
    device->SetRenderTarget(index, renderTargetSurface);
    device->SetDepthStencilSurface(depthStencilSurface);
}

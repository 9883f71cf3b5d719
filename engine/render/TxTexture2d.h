// A 2D texture resource: atlas and font pages, loading-screen images and the
// render targets behind surfaces. Made from a file, a stream or a size;
// its back-end object decodes the image on the resource pool and creates the
// texture (and, for a render target, its framebuffer) on the render thread.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxStringView.h"
#include "engine/render/TxPlatformResourceTexture2dBase.h"
#include "engine/render/TxResource.h"

#include <cstdint>
#include <memory>

class TxTexture2d : public TxResource {
public:
    // No back-end description beyond its initial values (the factory's form).
    TxTexture2d();
    // The back-end object of the current back-end, with the description.
    TxTexture2d(const TxPointer<TxStream>& data, uint32_t format, int32_t width, int32_t height, int32_t renderTarget);

    // The back-end texture; null when the back-end has none.
    TxPlatformResourceTexture2d* GetPlatformTexture() const;

    // Read without waiting; meaningful once the texture is Loaded.
    uint32_t GetTextureFormat() const;
    int32_t GetTextureWidth() const;
    int32_t GetTextureHeight() const;
    int32_t GetMagFilter() const;
    int32_t GetMinFilter() const;
    int32_t GetAddressU() const;
    int32_t GetAddressV() const;
    // Once the texture is Loaded: which of its texels are not fully
    // transparent, handed over (the texture keeps it no longer); empty when
    // the pixels were not 8-bit R, G, B, A, or it was taken before.
    std::shared_ptr<const TxAlphaMask> TakeAlphaMask();
};

// Each makes the texture, requests its load and returns at once.
TxPointer<TxTexture2d> CreateTexture(uint32_t format, int32_t width, int32_t height, int32_t renderTarget);
TxPointer<TxTexture2d> CreateTextureFromStream(const TxPointer<TxStream>& data, uint32_t format, int32_t width,
                                               int32_t height, int32_t renderTarget);
// The path's separators are normalised; it is opened for reading without
// waiting (a path that cannot be opened gives a texture without data).
TxPointer<TxTexture2d> CreateTextureFromFile(TxStringView path, uint32_t format, int32_t width, int32_t height,
                                             int32_t renderTarget);

// Render thread, OpenGL: texture 0 on the unit.
void UnbindTextureUnit(uint32_t unit);

/*
 * Creates 2D texture resources and reads back their properties. The creation functions all end in
 * CreateTextureFromStream, which stores the description in the back-end object and requests the
 * load. That object is the only place the format, size, filters and address modes are kept, so the
 * getters read from it and fall back to fixed values when it is missing.
 */
#include "engine/render/TxTexture2d.h"

#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"
#include "engine/render/TxRenderBackEnd.h"
#include "engine/render/TxResourceManager.h"

#include <GL/glew.h>

#include <utility>

TxTexture2d::TxTexture2d()
    : TxResource(kTxResourceTexture2d, TxNewPlatformResource(&TxRenderBackEnd::newTexture2d), TxPointer<TxStream>())
{
}

TxTexture2d::TxTexture2d(const TxPointer<TxStream>& data, uint32_t format, int32_t width, int32_t height,
                         int32_t renderTarget)
    : TxResource(kTxResourceTexture2d, TxNewPlatformResource(&TxRenderBackEnd::newTexture2d), data)
{
    // Without a back-end object the description is dropped, and GetTextureWidth, for one, then
    // returns 0 whatever was passed in.
    if (TxPlatformResourceTexture2d* texture = GetPlatformTexture()) {
        texture->format = format;
        texture->width = width;
        texture->height = height;
        texture->renderTarget = renderTarget;
    }
}

TxPlatformResourceTexture2d* TxTexture2d::GetPlatformTexture() const
{
    return static_cast<TxPlatformResourceTexture2d*>(GetPlatformObject());
}

uint32_t TxTexture2d::GetTextureFormat() const
{
    const TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    return texture ? texture->format : 0;
}

int32_t TxTexture2d::GetTextureWidth() const
{
    const TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    return texture ? texture->width : 0;
}

int32_t TxTexture2d::GetTextureHeight() const
{
    const TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    return texture ? texture->height : 0;
}

int32_t TxTexture2d::GetMagFilter() const
{
    const TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    return texture ? texture->magFilter : 0;
}

int32_t TxTexture2d::GetMinFilter() const
{
    const TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    return texture ? texture->minFilter : 0;
}

int32_t TxTexture2d::GetAddressU() const
{
    const TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    // The address modes fall back to 1, unlike the size, format and filter getters, which fall
    // back to 0.
    return texture ? texture->addressU : 1;
}

int32_t TxTexture2d::GetAddressV() const
{
    const TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    return texture ? texture->addressV : 1;
}

// Moves the mask out rather than sharing it, so the texture no longer holds it and a second call
// returns null unless a new mask has been stored.
std::shared_ptr<const TxAlphaMask> TxTexture2d::TakeAlphaMask()
{
    TxPlatformResourceTexture2d* texture = GetPlatformTexture();
    return texture ? std::move(texture->alphaMask) : nullptr;
}

// Even with no data the texture goes through the load job and the upload queue, so it is not Ready
// when this returns.
TxPointer<TxTexture2d> CreateTexture(uint32_t format, int32_t width, int32_t height, int32_t renderTarget)
{
    return CreateTextureFromStream(TxPointer<TxStream>(), format, width, height, renderTarget);
}

TxPointer<TxTexture2d> CreateTextureFromStream(const TxPointer<TxStream>& data, uint32_t format, int32_t width,
                                               int32_t height, int32_t renderTarget)
{
    TxPointer<TxTexture2d> texture(new TxTexture2d(data, format, width, height, renderTarget));
    // Requested only after the constructor has stored the format and size, since a pool thread may
    // begin the load before this function returns.
    TxRequestLoad(texture);
    return texture;
}

TxPointer<TxTexture2d> CreateTextureFromFile(TxStringView path, uint32_t format, int32_t width, int32_t height,
                                             int32_t renderTarget)
{
    TxString normalised(path);
    normalised.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(normalised, kTxFileRead, false);
    return CreateTextureFromStream(TxPointer<TxStream>(file), format, width, height, renderTarget);
}

// Unit 3 selects GL_TEXTURE0 + 3 and binds texture 0 there, which removes its 2D texture. Needs a
// current GL context, and the unit stays the active one afterwards, so later binds go to it until
// another is selected.
void UnbindTextureUnit(uint32_t unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, 0);
}

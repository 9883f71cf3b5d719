/*
 * Turns state commands into shadow values plus dirty bits, without touching the device. Apart from
 * the viewport, a command is first compared with its shadow and dropped when nothing differs;
 * commands carrying several values compare and mark them as a group. Nothing here clears a dirty
 * bit, so changes pile up until the code that applies them resets the masks.
 */
#include "engine/render/TxPlatformRenderListProcessor_CacheStates.h"

namespace {

// Reduces any nonzero word to 1, so that words 1 and 5 compare as the same state and do not mark
// it dirty.
uint32_t CacheFlag(uint32_t word) { return word != 0 ? 1u : 0u; }

// Stores the value and sets the bit in the mask when it differs.
void CacheStore(uint32_t& field, uint32_t value, uint32_t& dirty, uint32_t bit)
{
    // The comparison is with the last value recorded, not the last one applied. Going 0, 1, 0
    // between two draws therefore leaves the bit set, and the state is applied once more with its
    // old value.
    if (field == value) return;
    field = value;
    dirty |= bit;
}

// The word carries a float; the conversion drops the fraction toward zero, so 12.9 gives 12 and
// -0.5 gives 0.
int32_t CacheTruncated(uint32_t word) { return static_cast<int32_t>(TxWordFloat(word)); }

}  // namespace

void TxPlatformRenderListProcessor_CacheStates::SetBlendEnable(TxRenderListData&, const TxRenderCommand& command)
{
    CacheStore(blend_.enabled, CacheFlag(command.w1), blend_.dirty, kBlendEnabled);
}

void TxPlatformRenderListProcessor_CacheStates::SetBlendOperation(TxRenderListData&, const TxRenderCommand& command)
{
    CacheStore(blend_.operation, command.w1, blend_.dirty, kBlendOperation);
}

void TxPlatformRenderListProcessor_CacheStates::SetBlendFactors(TxRenderListData&, const TxRenderCommand& command)
{
    // One changed factor is enough to store all four and mark both pairs, even if the other pair
    // stayed the same.
    if (command.w1 == blend_.colourSource && command.w2 == blend_.colourDestination &&
        command.w3 == blend_.alphaSource && command.w4 == blend_.alphaDestination)
        return;
    blend_.colourSource = command.w1;
    blend_.colourDestination = command.w2;
    blend_.alphaSource = command.w3;
    blend_.alphaDestination = command.w4;
    blend_.dirty |= kBlendColourFactors | kBlendAlphaFactors;
}

void TxPlatformRenderListProcessor_CacheStates::SetColourBlendFactors(TxRenderListData&, const TxRenderCommand& command)
{
    // The alpha pair is neither read from the command nor marked, so it keeps what the last
    // SetBlendFactors gave it.
    if (command.w1 == blend_.colourSource && command.w2 == blend_.colourDestination) return;
    blend_.colourSource = command.w1;
    blend_.colourDestination = command.w2;
    blend_.dirty |= kBlendColourFactors;
}

void TxPlatformRenderListProcessor_CacheStates::SetDepthTest(TxRenderListData&, const TxRenderCommand& command)
{
    CacheStore(depth_.test, CacheFlag(command.w1), depth_.dirty, kDepthTest);
}

void TxPlatformRenderListProcessor_CacheStates::SetDepthWrite(TxRenderListData&, const TxRenderCommand& command)
{
    CacheStore(depth_.write, CacheFlag(command.w1), depth_.dirty, kDepthWrite);
}

void TxPlatformRenderListProcessor_CacheStates::SetDepthFunction(TxRenderListData&, const TxRenderCommand& command)
{
    CacheStore(depth_.function, command.w1, depth_.dirty, kDepthFunction);
}

void TxPlatformRenderListProcessor_CacheStates::SetStencilTest(TxRenderListData&, const TxRenderCommand& command)
{
    CacheStore(stencil_.enabled, CacheFlag(command.w1), stencil_.dirty, kStencilEnabled);
}

void TxPlatformRenderListProcessor_CacheStates::SetStencilFunction(TxRenderListData&, const TxRenderCommand& command)
{
    // Function, reference and read mask are marked together, so a new reference value alone also
    // marks the other two.
    if (command.w1 == stencil_.function && command.w2 == stencil_.reference && command.w3 == stencil_.readMask) return;
    stencil_.function = command.w1;
    stencil_.reference = command.w2;
    stencil_.readMask = command.w3;
    stencil_.dirty |= kStencilFunction | kStencilReference | kStencilReadMask;
}

void TxPlatformRenderListProcessor_CacheStates::SetStencilOperations(TxRenderListData&, const TxRenderCommand& command)
{
    if (command.w1 == stencil_.passOperation && command.w2 == stencil_.depthFailOperation &&
        command.w3 == stencil_.failOperation)
        return;
    // The words arrive as pass, depth fail, fail, which is not the order of the record's fields or
    // of the bits.
    stencil_.passOperation = command.w1;
    stencil_.depthFailOperation = command.w2;
    stencil_.failOperation = command.w3;
    stencil_.dirty |= kStencilFailOperation | kStencilDepthFailOperation | kStencilPassOperation;
}

void TxPlatformRenderListProcessor_CacheStates::SetStencilWriteMask(TxRenderListData&, const TxRenderCommand& command)
{
    // Only whether the mask is zero is kept: 0x0F and 0xFF both become 1, and changing from one to
    // the other marks nothing.
    CacheStore(stencil_.writeFlag, CacheFlag(command.w1), stencil_.dirty, kStencilWriteFlag);
}

void TxPlatformRenderListProcessor_CacheStates::SetViewport(TxRenderListData&, const TxRenderCommand& command)
{
    // There is no comparison here: a viewport command marks the record even when it repeats the
    // same rectangle.
    viewport_.x = CacheTruncated(command.w1);
    viewport_.y = CacheTruncated(command.w2);
    viewport_.width = CacheTruncated(command.w3);
    viewport_.height = CacheTruncated(command.w4);
    viewport_.dirty = 1;
}

void TxPlatformRenderListProcessor_CacheStates::SetScissorTest(TxRenderListData&, const TxRenderCommand& command)
{
    CacheStore(scissor_.enabled, CacheFlag(command.w1), scissor_.dirty, kScissorEnabled);
}

void TxPlatformRenderListProcessor_CacheStates::SetScissorRect(TxRenderListData&, const TxRenderCommand& command)
{
    const int32_t x = CacheTruncated(command.w1);
    const int32_t y = CacheTruncated(command.w2);
    const int32_t width = CacheTruncated(command.w3);
    const int32_t height = CacheTruncated(command.w4);
    // Compared after truncation, so moving x from 10.2 to 10.9 counts as no change.
    if (x == scissor_.x && y == scissor_.y && width == scissor_.width && height == scissor_.height) return;
    scissor_.x = x;
    scissor_.y = y;
    scissor_.width = width;
    scissor_.height = height;
    scissor_.dirty |= kScissorRect;
}

void TxPlatformRenderListProcessor_CacheStates::SetCullMode(TxRenderListData&, const TxRenderCommand& command)
{
    // The raster record has a single state, so its bit is the plain value 1.
    CacheStore(raster_.cullMode, command.w1, raster_.dirty, 1);
}

// Shared body of the four sampler commands: the member pointer picks the field, and the bit must
// be the one that belongs to that field.
void TxPlatformRenderListProcessor_CacheStates::SetSampling(const TxRenderCommand& command, uint32_t Sampler::*field,
                                                            uint32_t bit)
{
    // This check must come before the array access and the shift below, which both use the stage
    // as it came in the command.
    if (command.w3 >= kTextureStages) return;
    Sampler& sampler = samplers_[command.w3];
    CacheStore(sampler.*field, command.w2, sampler.dirty, bit);
    // Tests the whole record, not just this command's change, so a stage with older unapplied bits
    // stays listed. Stage 3 sets bit value 8.
    if (sampler.dirty != 0) dirtySamplerStages_ |= 1u << command.w3;
}

void TxPlatformRenderListProcessor_CacheStates::SetMagFilter(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, &Sampler::magFilter, kSamplerMag);
}

void TxPlatformRenderListProcessor_CacheStates::SetMinFilter(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, &Sampler::minFilter, kSamplerMin);
}

void TxPlatformRenderListProcessor_CacheStates::SetAddressU(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, &Sampler::addressU, kSamplerU);
}

void TxPlatformRenderListProcessor_CacheStates::SetAddressV(TxRenderListData&, const TxRenderCommand& command)
{
    SetSampling(command, &Sampler::addressV, kSamplerV);
}

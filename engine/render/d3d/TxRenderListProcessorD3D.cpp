/*
 * Turns render-list commands into Direct3D 9 calls on one device, which GetDevice takes on first
 * need and holds with a reference. A draw selects the render target, lets FlushStates send the
 * dirty part of the inherited state cache, then issues its primitives. That order matters, because
 * selecting a target marks the viewport and scissor rectangle dirty. Clears and window copies act
 * at once, without a flush. After ReleaseAll has let the device go, GetDevice can take another.
 */
#include "engine/render/d3d/TxRenderListProcessorD3D.h"

#include "engine/graphics/TxGraphicsContext.h"
#include "engine/graphics/TxGraphicsDevice.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderStateTables.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxResource.h"
#include "engine/render/d3d/TxResourceIndexBufferD3D.h"
#include "engine/render/d3d/TxResourceShaderProgramD3D.h"
#include "engine/render/d3d/TxResourceTexture2dD3D.h"
#include "engine/render/d3d/TxResourceVertexBufferD3D.h"
#include "engine/system/TxDisplayManager.h"

#include <algorithm>

using namespace d3d9;

namespace {

// The colour of a clear block as 0xAARRGGBB, each channel x 255 truncated.
D3DCOLOR ClearColour(const TxRenderListData& data, uint32_t block)
{
    // A command naming a block that does not exist clears to 0, transparent black.
    if (block >= data.dataBlocks.size()) return 0;
    const float* c = data.dataBlocks[block].values;
    auto channel = [](float value) {
        // The first test below is a negated greater-than so that a NaN also gives 0.
        const float scaled = value * 255.0f;
        // Outside 0-255 the truncated value would not fit its byte.
        if (!(scaled > 0.0f)) return 0u;
        return scaled >= 255.0f ? 255u : static_cast<uint32_t>(scaled);
    };
    // Values come as R, G, B, A but pack as A, R, G, B: (1, 0.5, 0, 1) gives 255, 127, 0 and 255,
    // so 0xFFFF7F00.
    return channel(c[3]) << 24 | channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
}

}  // namespace

TxRenderListProcessorD3D::TxRenderListProcessorD3D()
{
    if (TxDisplayManager* displays = TxDisplayManager::Instance()) {
        if (TxPointer<TxGraphicsContext> graphics = displays->GetContext(0)) {
            viewport_.width = graphics->GetWidth();
            viewport_.height = graphics->GetHeight();
        }
    }
    // Marked dirty so that the first flush sends this size even if no viewport command came before
    // it.
    viewport_.dirty = 1;
}

TxRenderListProcessorD3D::~TxRenderListProcessorD3D()
{
    // Back-end objects still queued go first: they may hold the device.
    DestroyPending();
    // ReleaseAll nulls both pointers, so nothing is released twice when it ran before.
    if (device_ != nullptr) device_->Release();
    if (direct3D_ != nullptr) direct3D_->Release();
}

void TxRenderListProcessorD3D::UseGraphicsContext(const TxPointer<TxGraphicsContext>& graphics)
{
    // The first usable context wins: while a device is held, later calls change nothing, so the
    // processor does not switch devices midway.
    if (device_ != nullptr || !graphics) return;
    TxDeviceDescription* d = graphics->GetDeviceDescription();
    if (d == nullptr || d->device == nullptr) return;
    graphics_ = graphics;
    device_ = d->device;
    // These references, dropped in ReleaseAll or the destructor, keep both interfaces alive
    // independently of the context.
    device_->AddRef();
    direct3D_ = d->direct3D;
    if (direct3D_ != nullptr) direct3D_->AddRef();
}

// Tries the context of the running render context, then that of the current one, then the current
// graphics context, and stores the device for later calls. The pointer comes back without an added
// reference; a caller that keeps it must call AddRef, as the index buffer does.
IDirect3DDevice9Ex* TxRenderListProcessorD3D::GetDevice()
{
    if (device_ != nullptr) return device_;
    TxPointer<TxGraphicsContext> graphics;
    if (TxRenderContext* running = GetRunningContext()) graphics = running->GetGraphicsContext();
    if (!graphics) {
        TxPointer<TxRenderContext> current;
        GetCurrentRenderContext(current);
        if (current) graphics = current->GetGraphicsContext();
    }
    if (!graphics) graphics = TxGraphicsContext::GetCurrent();
    UseGraphicsContext(graphics);
    return device_;
}

TxDeviceDescription* TxRenderListProcessorD3D::GetDeviceDescription() const
{
    return device_ != nullptr && graphics_ ? graphics_->GetDeviceDescription() : nullptr;
}

void TxRenderListProcessorD3D::ReleaseAll()
{
    // Runs while the device is still held, before the bindings and the reference go.
    TxRenderListProcessor::ReleaseAll();
    if (device_ != nullptr) {
        // Nothing stays bound to a device the processor lets go of.
        for (uint32_t stage = 0; stage < kTextureStages; ++stage) UnbindTextureStage(device_, stage);
        UnbindVertexStream(device_);
        UnbindIndices(device_);
        UnbindShaders(device_);
        device_->Release();
    }
    if (direct3D_ != nullptr) direct3D_->Release();
    device_ = nullptr;
    direct3D_ = nullptr;
    graphics_.Release();
}

// Maps the engine's type to Direct3D's and derives the count from it. Seven vertices give 2
// triangles in a list, with the last vertex ignored, but 5 in a strip; a type outside these cases
// gives 0.
uint32_t TxRenderListProcessorD3D::PrimitiveCount(uint32_t primitive, uint32_t count)
{
    switch (TxD3DPrimitive(primitive)) {
    case D3DPT_POINTLIST:
        return count;
    case D3DPT_LINELIST:
        return count / 2;
    case D3DPT_TRIANGLELIST:
        return count / 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
        return count >= 3 ? count - 2 : 0;
    default:
        return 0;
    }
}

void TxRenderListProcessorD3D::BeginFrame(TxRenderListData&, const TxRenderCommand&)
{
    if (IDirect3DDevice9Ex* device = GetDevice()) device->BeginScene();
}

void TxRenderListProcessorD3D::EndFrame(TxRenderListData&, const TxRenderCommand&)
{
    // Takes no device of its own: without one held there is no scene to end and no frame to
    // present.
    if (device_ == nullptr) return;
    device_->EndScene();
    uint32_t flags = 0;
    if (const TxDeviceDescription* d = GetDeviceDescription())
        if ((d->presentation.Flags & 5u) != 0) flags = D3DPRESENT_FORCEIMMEDIATE;
    device_->PresentEx(nullptr, nullptr, 0, nullptr, flags);
}

// The kind check comes before the static_cast that relies on it, and EnsureReady before the
// surface is read. The surface is borrowed from the texture, so callers do not release it.
IDirect3DSurface9* TxRenderListProcessorD3D::RenderTargetSurfaceAt(TxRenderListData& data, uint32_t index)
{
    if (GetDevice() == nullptr) return nullptr;
    TxResource* resource = ResourceAt(data, index);
    if (resource == nullptr || resource->GetKind() != kTxResourceTexture2d) return nullptr;
    EnsureReady(*resource);
    auto* texture = static_cast<TxResourceTexture2dD3D*>(resource->GetPlatformObject());
    return texture != nullptr ? texture->renderTargetSurface : nullptr;
}

void TxRenderListProcessorD3D::CopyToWindow(TxRenderListData& data, const TxRenderCommand& command)
{
    IDirect3DSurface9* source = RenderTargetSurfaceAt(data, command.w1);
    if (source == nullptr) return;
    IDirect3DSurface9* backBuffer = nullptr;
    // GetBackBuffer adds a reference, which the Release at the end gives back even when GetDesc
    // fails.
    if (!Succeeded(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) || backBuffer == nullptr) return;
    D3DSURFACE_DESC desc;
    if (Succeeded(backBuffer->GetDesc(&desc))) {
        // One copy into the back buffer instead of a quad drawn into it: a
        // software renderer then makes a single pass more (PresentEx's).
        const RECT rect{0, 0, static_cast<int32_t>(std::min(command.w2, desc.Width)),
                        static_cast<int32_t>(std::min(command.w3, desc.Height))};
        // The same rectangle on both sides means no scaling: a 1920 wide request on a 1280 wide
        // back buffer copies columns 0 to 1279.
        device_->StretchRect(source, &rect, backBuffer, &rect, D3DTEXF_NONE);
    }
    backBuffer->Release();
}

void TxRenderListProcessorD3D::CopyFromWindow(TxRenderListData& data, const TxRenderCommand& command)
{
    IDirect3DSurface9* target = RenderTargetSurfaceAt(data, command.w1);
    if (target == nullptr) return;
    IDirect3DSurface9* backBuffer = nullptr;
    if (!Succeeded(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) || backBuffer == nullptr) return;
    D3DSURFACE_DESC from;
    D3DSURFACE_DESC to;
    // Both sizes limit the copy: a request of 1000 x 700 from an 800 x 600 back buffer into a 512
    // x 512 target copies 512 x 512.
    if (Succeeded(backBuffer->GetDesc(&from)) && Succeeded(target->GetDesc(&to))) {
        // The back buffer has no alpha: the copy comes out opaque.
        const RECT rect{0, 0, static_cast<int32_t>(std::min({command.w2, from.Width, to.Width})),
                        static_cast<int32_t>(std::min({command.w3, from.Height, to.Height}))};
        if (rect.right > 0 && rect.bottom > 0) device_->StretchRect(backBuffer, &rect, target, &rect, D3DTEXF_NONE);
    }
    backBuffer->Release();
}

void TxRenderListProcessorD3D::DrawArrays(TxRenderListData&, const TxRenderCommand& command)
{
    if (GetDevice() == nullptr) return;
    const uint32_t primitives = PrimitiveCount(command.w1, command.w3);
    // Target and states are applied even for a draw that turns out empty, so the dirty marks are
    // cleared either way.
    ApplyRenderTarget();
    FlushStates();
    // Too few vertices for one primitive draw nothing.
    if (primitives == 0) return;
    device_->DrawPrimitive(static_cast<D3DPRIMITIVETYPE>(TxD3DPrimitive(command.w1)), command.w2, primitives);
}

void TxRenderListProcessorD3D::DrawIndexed(TxRenderListData&, const TxRenderCommand& command)
{
    if (GetDevice() == nullptr) return;
    const uint32_t primitives = PrimitiveCount(command.w1, command.w3);
    ApplyRenderTarget();
    FlushStates();
    if (primitives == 0) return;
    // The two zeros are the base vertex and the lowest vertex index; w4 is the number of vertices
    // the indices may reach and w2 the first index.
    device_->DrawIndexedPrimitive(static_cast<D3DPRIMITIVETYPE>(TxD3DPrimitive(command.w1)), 0, 0, command.w4,
                                  command.w2, primitives);
}

void TxRenderListProcessorD3D::ApplyRenderTarget()
{
    if (device_ == nullptr) return;
    if (TxPlatformResourceTexture2d* target = GetBoundRenderTarget()) target->SetAsRenderTarget(0);
    else RestoreDefaultRenderTarget(device_, GetDeviceDescription());
    // Selecting a target resets the device's viewport to the whole target, so the cached one must
    // be sent again even if unchanged.
    viewport_.dirty = 1;
    // Or-ed in, so a pending change of the scissor enable flag is kept.
    scissor_.dirty |= kScissorRect;
}

// Works without FlushStates: cached states still wait for the next draw, and the target is
// selected first so that the clear covers all of it, not the last viewport.
void TxRenderListProcessorD3D::Clear(TxRenderListData& data, const TxRenderCommand& command)
{
    if (GetDevice() == nullptr) return;
    uint32_t flags = command.w1;
    // A target without a depth-stencil part has only colour to clear.
    if (TxPlatformResourceTexture2d* target = GetBoundRenderTarget())
        if ((target->format >> 16) == 0) flags &= ~(kTxClearDepth | kTxClearStencil);
    ApplyRenderTarget();
    if (flags & kTxClearDepth) device_->SetRenderState(D3DRS_ZWRITEENABLE, 1);
    if (flags & kTxClearStencil) device_->SetRenderState(D3DRS_STENCILMASK, 0xFFFFFFFFu);
    uint32_t clear = 0;
    if (flags & kTxClearColour) clear |= D3DCLEAR_TARGET;
    if (flags & kTxClearDepth) clear |= D3DCLEAR_ZBUFFER;
    if (flags & kTxClearStencil) clear |= D3DCLEAR_STENCIL;
    device_->Clear(0, nullptr, clear, ClearColour(data, command.w2), TxWordFloat(command.w3), command.w4);
    // The device was changed behind the cache, so the cached value goes back; a flush would not
    // restore it while its dirty bit is clear.
    if (flags & kTxClearDepth) device_->SetRenderState(D3DRS_ZWRITEENABLE, depth_.write);
    if (flags & kTxClearStencil) device_->SetRenderState(D3DRS_STENCILMASK, stencil_.readMask);
}

// Walks the state groups, sends those marked dirty and clears the marks, so a second call without
// changes in between sends nothing. Must run after ApplyRenderTarget, which adds marks of its own.
void TxRenderListProcessorD3D::FlushStates()
{
    IDirect3DDevice9Ex* device = device_;
    if (device == nullptr) return;
    if (viewport_.dirty != 0) {
        D3DVIEWPORT9 viewport;
        viewport.X = static_cast<uint32_t>(viewport_.x);
        viewport.Y = static_cast<uint32_t>(viewport_.y);
        viewport.Width = static_cast<uint32_t>(viewport_.width);
        viewport.Height = static_cast<uint32_t>(viewport_.height);
        viewport.MinZ = 0.0f;
        viewport.MaxZ = 1.0f;
        device->SetViewport(&viewport);
        viewport_.dirty = 0;
    }
    // Texture 0 changed and sampler 2 dirty give the stage mask 101 in binary. The count of
    // trailing zeros picks stage 0, stages & (stages - 1) drops that bit, and stage 2 follows.
    const uint32_t changed = GetTextureChangedMask();
    // Only stages with a changed texture or dirty sampler states, in order.
    for (uint32_t stages = (changed | dirtySamplerStages_) & ((1u << kTextureStages) - 1); stages != 0;
         stages &= stages - 1) {
        const auto stage = static_cast<uint32_t>(__builtin_ctz(stages));
        if (changed & (1u << stage)) {
            if (TxPlatformResourceTexture2d* texture = GetBoundTexture(stage)) texture->SetTexture(stage);
            else UnbindTextureStage(device, stage);
        }
        Sampler& s = samplers_[stage];
        // Direct3D 9 keeps sampler states with the stage and not with the texture, so a texture
        // change alone resends none of them here.
        if (s.dirty == 0) continue;
        if (s.dirty & kSamplerMag) device->SetSamplerState(stage, D3DSAMP_MAGFILTER, TxD3DFilter(s.magFilter));
        if (s.dirty & kSamplerMin) device->SetSamplerState(stage, D3DSAMP_MINFILTER, TxD3DFilter(s.minFilter));
        if (s.dirty & kSamplerU) device->SetSamplerState(stage, D3DSAMP_ADDRESSU, TxD3DAddress(s.addressU));
        if (s.dirty & kSamplerV) device->SetSamplerState(stage, D3DSAMP_ADDRESSV, TxD3DAddress(s.addressV));
        s.dirty = 0;
    }
    dirtySamplerStages_ = 0;
    ClearTextureChanged();
    if (raster_.dirty != 0) {
        device->SetRenderState(D3DRS_CULLMODE, TxD3DCull(raster_.cullMode));
        raster_.dirty = 0;
    }
    if (blend_.dirty != 0) {
        if (blend_.dirty & kBlendEnabled) device->SetRenderState(D3DRS_ALPHABLENDENABLE, blend_.enabled);
        if (blend_.dirty & kBlendOperation) {
            device->SetRenderState(D3DRS_BLENDOP, TxD3DBlendOperation(blend_.operation));
            device->SetRenderState(D3DRS_BLENDOPALPHA, TxD3DBlendOperation(blend_.operation));
        }
        if (blend_.dirty & kBlendColourFactors) {
            device->SetRenderState(D3DRS_SRCBLEND, TxD3DBlendFactor(blend_.colourSource));
            device->SetRenderState(D3DRS_DESTBLEND, TxD3DBlendFactor(blend_.colourDestination));
        }
        if (blend_.dirty & kBlendAlphaFactors) {
            device->SetRenderState(D3DRS_SRCBLENDALPHA, TxD3DBlendFactor(blend_.alphaSource));
            device->SetRenderState(D3DRS_DESTBLENDALPHA, TxD3DBlendFactor(blend_.alphaDestination));
        }
        blend_.dirty = 0;
    }
    if (depth_.dirty != 0) {
        if (depth_.dirty & kDepthTest) device->SetRenderState(D3DRS_ZENABLE, depth_.test);
        if (depth_.dirty & kDepthWrite) device->SetRenderState(D3DRS_ZWRITEENABLE, depth_.write);
        if (depth_.dirty & kDepthFunction) device->SetRenderState(D3DRS_ZFUNC, TxD3DCompare(depth_.function));
        depth_.dirty = 0;
    }
    if (stencil_.dirty != 0) {
        const uint32_t dirty = stencil_.dirty;
        if (dirty & kStencilEnabled) device->SetRenderState(D3DRS_STENCILENABLE, stencil_.enabled);
        if (dirty & kStencilFunction) device->SetRenderState(D3DRS_STENCILFUNC, TxD3DCompare(stencil_.function));
        if (dirty & kStencilReference) device->SetRenderState(D3DRS_STENCILREF, stencil_.reference);
        if (dirty & kStencilReadMask) device->SetRenderState(D3DRS_STENCILMASK, stencil_.readMask);
        if (dirty & kStencilFailOperation)
            device->SetRenderState(D3DRS_STENCILFAIL, TxD3DStencilOperation(stencil_.failOperation));
        if (dirty & kStencilDepthFailOperation)
            device->SetRenderState(D3DRS_STENCILZFAIL, TxD3DStencilOperation(stencil_.depthFailOperation));
        if (dirty & kStencilPassOperation)
            device->SetRenderState(D3DRS_STENCILPASS, TxD3DStencilOperation(stencil_.passOperation));
        if (dirty & kStencilWriteFlag) device->SetRenderState(D3DRS_STENCILWRITEMASK, stencil_.writeFlag);
        stencil_.dirty = 0;
    }
    if (scissor_.dirty != 0) {
        if (scissor_.dirty & kScissorEnabled) device->SetRenderState(D3DRS_SCISSORTESTENABLE, scissor_.enabled);
        if (scissor_.dirty & kScissorRect) {
            // A RECT holds edges, not sizes: x 10 with width 100 gives left 10 and right 110.
            const RECT rect{scissor_.x, scissor_.y, scissor_.x + scissor_.width, scissor_.y + scissor_.height};
            device->SetScissorRect(&rect);
        }
        scissor_.dirty = 0;
    }
    if (GetVertexBufferChanged() != 0) {
        // The cast gives null both when nothing is bound and when the buffer is not a Direct3D
        // one; either way the stream is unbound.
        auto* buffer = dynamic_cast<TxResourceVertexBufferD3D*>(GetBoundVertexBuffer());
        if (buffer != nullptr) buffer->BindStream();
        else UnbindVertexStream(device);
    }
    if (GetIndexBufferChanged() != 0) {
        auto* buffer = dynamic_cast<TxResourceIndexBufferD3D*>(GetBoundIndexBuffer());
        if (buffer != nullptr) buffer->SetIndices();
        else UnbindIndices(device);
    }
    if (GetShaderProgramChanged() != 0) {
        if (TxPlatformResourceShaderProgram* program = GetBoundShaderProgram()) program->BindShaders();
        else UnbindShaders(device);
    }
    // Comes last, because it clears the marks that the three tests above read.
    ClearBindingChanges();
}

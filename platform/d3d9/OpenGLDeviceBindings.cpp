// The OpenGL-backed device: what is bound for drawing. Each call records
// the binding and marks it for the next draw; nothing reaches OpenGL here.
#include "platform/d3d9/Buffers.h"
#include "platform/d3d9/DepthStencilSurface.h"
#include "platform/d3d9/OpenGLDevice.h"
#include "platform/d3d9/RenderStates.h"
#include "platform/d3d9/Shaders.h"
#include "platform/d3d9/Texture.h"
#include "platform/d3d9/VertexDeclaration.h"

#include <cstring>

namespace d3d9 {

// Gives 0 while no target is bound. SetViewport then accepts only an empty rectangle at the
// origin.
uint32_t OpenGLDevice::TargetWidth() const { return renderTarget_ ? renderTarget_->Desc().Width : 0; }

uint32_t OpenGLDevice::TargetHeight() const { return renderTarget_ ? renderTarget_->Desc().Height : 0; }

// Shares SetViewportValues with SetViewport but skips its bounds check, because these values come
// from the target itself. The scissor rectangle is compared and marked separately, so a target of
// the same size leaves both flags alone.
void OpenGLDevice::ResetViewportToTarget()
{
    D3DVIEWPORT9 whole;
    whole.Width = TargetWidth();
    whole.Height = TargetHeight();
    SetViewportValues(whole);
    const RECT all{0, 0, static_cast<int32_t>(whole.Width), static_cast<int32_t>(whole.Height)};
    if (std::memcmp(&scissor_, &all, sizeof all) != 0) {
        scissor_ = all;
        scissorDirty_ = true;
    }
}

// The change is published twice. viewportDirty_ is for ApplyViewport, which sends it to OpenGL
// once, and viewportVersion_ is for UseProgram, where every linked program holds its own copy of
// the pixel size and must notice the change by itself. Setting equal values touches neither.
void OpenGLDevice::SetViewportValues(const D3DVIEWPORT9& viewport)
{
    if (viewport.X == viewport_.X && viewport.Y == viewport_.Y && viewport.Width == viewport_.Width &&
        viewport.Height == viewport_.Height && viewport.MinZ == viewport_.MinZ && viewport.MaxZ == viewport_.MaxZ)
        return;
    viewport_ = viewport;
    viewportDirty_ = true;
    ++viewportVersion_;
}

HRESULT OpenGLDevice::SetRenderTarget(uint32_t index, IDirect3DSurface9* target)
{
    // Only target 0 exists, and it can be replaced but not unbound with null. renderTarget_
    // becomes null only through Forget.
    if (!AttachedHere() || index != 0 || target == nullptr) return D3DERR_INVALIDCALL;
    GlSurface* surface = AsGlSurface(target);
    if (surface->SurfaceKind() != GlSurface::Kind::ColourTarget) return D3DERR_INVALIDCALL;
    if (surface != renderTarget_) {
        renderTarget_ = surface;
        targetsDirty_ = true;
    }
    // Runs even when the same target is set again, so a viewport or scissor rectangle chosen
    // earlier is lost with each successful call. Callers set those after the target.
    ResetViewportToTarget();
    return D3D_OK;
}

// Null is valid and unbinds the surface; BindTargets then attaches renderbuffer 0.
HRESULT OpenGLDevice::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    DepthStencilSurface* depth = nullptr;
    if (surface != nullptr) {
        // The kind has to be tested before the downcast below, since a colour surface arrives
        // through the same interface type.
        if (AsGlSurface(surface)->SurfaceKind() != GlSurface::Kind::DepthStencil) return D3DERR_INVALIDCALL;
        depth = static_cast<DepthStencilSurface*>(AsGlSurface(surface));
    }
    if (depth != depthStencil_) {
        depthStencil_ = depth;
        targetsDirty_ = true;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetViewport(const D3DVIEWPORT9* viewport)
{
    if (!AttachedHere() || viewport == nullptr) return D3DERR_INVALIDCALL;
    // The sums are made in 64 bits so that they cannot wrap. With X = 4294967295 and Width = 2 the
    // right edge is 4294967297 and is refused; in 32 bits it would be 1 and pass.
    const uint64_t right = static_cast<uint64_t>(viewport->X) + viewport->Width;
    const uint64_t bottom = static_cast<uint64_t>(viewport->Y) + viewport->Height;
    if (right > TargetWidth() || bottom > TargetHeight()) return D3DERR_INVALIDCALL;
    SetViewportValues(*viewport);
    return D3D_OK;
}

HRESULT OpenGLDevice::GetViewport(D3DVIEWPORT9* viewport)
{
    if (!AttachedHere() || viewport == nullptr) return D3DERR_INVALIDCALL;
    *viewport = viewport_;
    return D3D_OK;
}

HRESULT OpenGLDevice::SetScissorRect(const RECT* rect)
{
    if (!AttachedHere() || rect == nullptr) return D3DERR_INVALIDCALL;
    // Unlike the viewport, the rectangle is not checked against the target. An inverted one is
    // stored as given, and ApplyViewport turns it into an empty one.
    if (std::memcmp(&scissor_, rect, sizeof *rect) != 0) {
        scissor_ = *rect;
        scissorDirty_ = true;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture)
{
    if (!AttachedHere() || stage >= kSamplerStageCount) return D3DERR_INVALIDCALL;
    auto* bound = static_cast<Texture*>(texture);
    // A system memory texture serves as the source of UpdateTexture and cannot be drawn from. Null
    // passes and unbinds the stage.
    if (bound != nullptr && bound->InSystemMemory()) return D3DERR_INVALIDCALL;
    if (bound != textures_[stage]) {
        textures_[stage] = bound;
        // One bit for each stage, so stage 3 sets the value 8. ApplyTextures walks the bits and
        // rebinds only those stages.
        texturesDirty_ |= 1u << stage;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    if (!AttachedHere() || stage >= kSamplerStageCount || type < 1 || type >= kSamplerStateCount)
        return D3DERR_INVALIDCALL;
    if (samplerStates_[stage][type] == value) return D3D_OK;
    samplerStates_[stage][type] = value;
    // The value is stored in either case, but only a type that reaches the OpenGL sampler marks
    // the stage, so the others cost nothing at the next draw.
    if (IsAppliedSamplerState(type)) samplersDirty_ |= 1u << stage;
    return D3D_OK;
}

HRESULT OpenGLDevice::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    auto* bound = static_cast<VertexDeclaration*>(declaration);
    if (bound != declaration_) {
        declaration_ = bound;
        inputDirty_ = true;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t offset, uint32_t stride)
{
    if (!AttachedHere() || stream != 0) return D3DERR_INVALIDCALL;
    auto* bound = static_cast<VertexBuffer*>(buffer);
    // Offset and stride belong to the attribute pointers just as the buffer does, so a change of
    // any of the three has them all set again in ApplyVertexInput.
    if (bound != stream_ || offset != streamOffset_ || stride != streamStride_) {
        stream_ = bound;
        streamOffset_ = offset;
        streamStride_ = stride;
        inputDirty_ = true;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    auto* bound = static_cast<IndexBuffer*>(buffer);
    if (bound != indices_) {
        indices_ = bound;
        indicesDirty_ = true;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetVertexShader(IDirect3DVertexShader9* shader)
{
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    auto* bound = static_cast<VertexShader*>(shader);
    // Either shader marks the same flag, because OpenGL draws with a linked pair. UseProgram looks
    // the pair up at the draw, so changing both shaders costs one lookup.
    if (bound != vertexShader_) {
        vertexShader_ = bound;
        programDirty_ = true;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetPixelShader(IDirect3DPixelShader9* shader)
{
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    auto* bound = static_cast<PixelShader*>(shader);
    if (bound != pixelShader_) {
        pixelShader_ = bound;
        programDirty_ = true;
    }
    return D3D_OK;
}

HRESULT OpenGLDevice::SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count)
{
    // Start and count are in registers of four floats. The 64-bit sum keeps a huge start from
    // wrapping past the limit.
    if (!AttachedHere() || (data == nullptr && count != 0) ||
        static_cast<uint64_t>(start) + count > kVertexShaderConstantCount)
        return D3DERR_INVALIDCALL;
    // Returns before the version moves, so an empty call causes no upload; data may be null here.
    if (count == 0) return D3D_OK;
    // For start 10 and count 4 this writes floats 40 to 55, which is 64 bytes.
    std::memcpy(vertexConstants_ + 4 * start, data, 4 * sizeof(float) * count);
    // Values are not compared: each call that writes moves the version, and a program uploads its
    // registers again at its next draw even if they are equal.
    ++vertexConstantsVersion_;
    return D3D_OK;
}

HRESULT OpenGLDevice::SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count)
{
    if (!AttachedHere() || (data == nullptr && count != 0) ||
        static_cast<uint64_t>(start) + count > kPixelShaderConstantCount)
        return D3DERR_INVALIDCALL;
    if (count == 0) return D3D_OK;
    std::memcpy(pixelConstants_ + 4 * start, data, 4 * sizeof(float) * count);
    ++pixelConstantsVersion_;
    return D3D_OK;
}

// The texture must still be intact during this call, as Level0 is read from it. The loop does not
// stop at the first match, since one texture can be bound to several stages.
void OpenGLDevice::Forget(Texture* texture)
{
    for (uint32_t s = 0; s < kSamplerStageCount; ++s) {
        if (textures_[s] != texture) continue;
        textures_[s] = nullptr;
        texturesDirty_ |= 1u << s;
    }
    // The texture's surface may also be the render target. Once it is cleared, BindTargets refuses
    // draws until another target is set.
    if (renderTarget_ == texture->Level0()) {
        renderTarget_ = nullptr;
        targetsDirty_ = true;
    }
}

// The Forget calls also protect the setters' pointer comparison: a new object may get the address
// of a destroyed one, and if the old pointer stayed, the setter would see no change and mark
// nothing.
void OpenGLDevice::Forget(DepthStencilSurface* surface)
{
    if (depthStencil_ != surface) return;
    depthStencil_ = nullptr;
    targetsDirty_ = true;
}

// Offset and stride stay recorded. PrepareDraw refuses draws while stream_ is null.
void OpenGLDevice::Forget(VertexBuffer* buffer)
{
    if (stream_ != buffer) return;
    stream_ = nullptr;
    inputDirty_ = true;
}

void OpenGLDevice::Forget(IndexBuffer* buffer)
{
    if (indices_ != buffer) return;
    indices_ = nullptr;
    indicesDirty_ = true;
}

void OpenGLDevice::Forget(VertexDeclaration* declaration)
{
    if (declaration_ != declaration) return;
    declaration_ = nullptr;
    inputDirty_ = true;
}

// Drops the binding only; programs linked from the shader are removed by ForgetPrograms.
void OpenGLDevice::Forget(VertexShader* shader)
{
    if (vertexShader_ != shader) return;
    vertexShader_ = nullptr;
    programDirty_ = true;
}

void OpenGLDevice::Forget(PixelShader* shader)
{
    if (pixelShader_ != shader) return;
    pixelShader_ = nullptr;
    programDirty_ = true;
}

// Keys hold the vertex shader's serial in the upper 32 bits and the pixel shader's in the lower,
// so serials 5 and 9 give 5 * 2^32 + 9. An entry goes when either half matches.
void OpenGLDevice::ForgetPrograms(uint32_t serial)
{
    for (auto it = programs_.begin(); it != programs_.end();) {
        const auto vertex = static_cast<uint32_t>(it->first >> 32);
        const auto pixel = static_cast<uint32_t>(it->first);
        if (vertex != serial && pixel != serial) {
            ++it;
            continue;
        }
        // program_ points into this map, so it must be cleared before the entry is erased. The
        // flag makes the next draw look the pair up again.
        if (program_ == &it->second) {
            program_ = nullptr;
            programDirty_ = true;
        }
        DeleteLater(GlObject::Program, it->second.name);
        // erase returns the following entry, which is why the loop header has no increment.
        it = programs_.erase(it);
    }
}

}  // namespace d3d9

// The OpenGL-backed device: making objects, and copying pixels between
// system memory and the GPU, and between colour targets.
#include "platform/d3d9/Buffers.h"
#include "platform/d3d9/DepthStencilSurface.h"
#include "platform/d3d9/OpenGLDevice.h"
#include "platform/d3d9/RenderStates.h"
#include "platform/d3d9/Shaders.h"
#include "platform/d3d9/Texture.h"
#include "platform/d3d9/VertexDeclaration.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace d3d9 {

namespace {

// Larger sizes than any texture or buffer of the game; beyond them a size
// is taken for a mistake.
constexpr uint32_t kMaxTextureSize = 16384;
// In bytes, 268435456. Being well below 2^31, a checked length also fits the signed sizes that
// OpenGL takes.
constexpr uint32_t kMaxBufferLength = 1u << 28;

// Common end of the Create methods, which check their arguments first. The out pointer is written
// only on success. If the constructor throws, new releases the memory itself; only std::bad_alloc
// is turned into a result, and any other exception passes through.
template <class Object, class Interface, class... Args>
HRESULT Make(Interface** out, Args&&... args)
{
    Object* made = nullptr;
    try {
        made = new Object(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    *out = made;
    return D3D_OK;
}

// The rectangle (the whole surface when null) into `out`; false when it is
// empty or leaves the surface.
bool StretchRectWithin(const RECT* rect, const D3DSURFACE_DESC& desc, RECT& out)
{
    // Right and bottom are exclusive, so {0, 0, 100, 50} covers a surface of 100 by 50 exactly,
    // while {10, 0, 10, 50} is empty and refused.
    out = rect != nullptr ? *rect : RECT{0, 0, static_cast<int32_t>(desc.Width), static_cast<int32_t>(desc.Height)};
    // The order of the tests carries the casts: left is not negative and right is greater, so
    // right is positive by the time it becomes unsigned. Mirrored rectangles fail here, so a
    // reversed one later can come only from BindForCopy.
    return out.left >= 0 && out.top >= 0 && out.left < out.right && out.top < out.bottom &&
           static_cast<uint32_t>(out.right) <= desc.Width && static_cast<uint32_t>(out.bottom) <= desc.Height;
}

}  // namespace

HRESULT OpenGLDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                D3DMULTISAMPLE_TYPE multiSample, uint32_t multiSampleQuality,
                                                int32_t discard, IDirect3DSurface9** surface, void* sharedHandle)
{
    GlDepthFormat gl;
    // DepthFormatOf both tests the format and fills gl, so gl may be used only after this
    // condition has passed.
    if (surface == nullptr || width == 0 || height == 0 || width > kMaxTextureSize || height > kMaxTextureSize ||
        !DepthFormatOf(format, gl) || multiSample != D3DMULTISAMPLE_NONE || sharedHandle != nullptr)
        return D3DERR_INVALIDCALL;
    D3DSURFACE_DESC desc;
    desc.Format = format;
    desc.Usage = D3DUSAGE_DEPTHSTENCIL;
    desc.Pool = D3DPOOL_DEFAULT;
    desc.MultiSampleType = multiSample;
    desc.MultiSampleQuality = multiSampleQuality;
    desc.Width = width;
    desc.Height = height;
    return Make<DepthStencilSurface>(surface, this, desc, gl);
}

HRESULT OpenGLDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                    D3DPOOL pool, IDirect3DTexture9** texture, void* sharedHandle)
{
    GlColourFormat gl;
    // Exactly one level is accepted. A count of 0, which in Direct3D asks for the full chain of
    // mipmaps, is refused too.
    if (texture == nullptr || sharedHandle != nullptr || levels != 1 || width == 0 || height == 0 ||
        width > kMaxTextureSize || height > kMaxTextureSize || !ColourFormatOf(format, gl))
        return D3DERR_INVALIDCALL;
    // Any usage bit besides these two refuses the call, so an unsupported usage is reported and
    // not silently dropped.
    if ((usage & ~(D3DUSAGE_RENDERTARGET | D3DUSAGE_DYNAMIC)) != 0) return D3DERR_INVALIDCALL;
    if (pool != D3DPOOL_DEFAULT && pool != D3DPOOL_SYSTEMMEM) return D3DERR_INVALIDCALL;
    // Rendering needs a texture on the GPU, so a render target in system memory is refused.
    if ((usage & D3DUSAGE_RENDERTARGET) != 0 && pool != D3DPOOL_DEFAULT) return D3DERR_INVALIDCALL;
    D3DSURFACE_DESC desc;
    desc.Format = format;
    desc.Usage = usage;
    desc.Pool = pool;
    desc.Width = width;
    desc.Height = height;
    return Make<Texture>(texture, this, desc, gl);
}

HRESULT OpenGLDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                         IDirect3DVertexBuffer9** buffer, void* sharedHandle)
{
    // Only the default pool is taken. An empty buffer is refused here, so a vertex buffer made by
    // this call has a length from 1 to the limit.
    if (buffer == nullptr || sharedHandle != nullptr || length == 0 || length > kMaxBufferLength ||
        pool != D3DPOOL_DEFAULT)
        return D3DERR_INVALIDCALL;
    return Make<VertexBuffer>(buffer, this, length);
}

HRESULT OpenGLDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DIndexBuffer9** buffer, void* sharedHandle)
{
    // A size of 0 marks a format that is no index format and is refused below. The length must
    // hold at least one index, so a single byte is too short for 16-bit indices.
    const uint32_t indexSize = IndexSizeOf(format);
    if (buffer == nullptr || sharedHandle != nullptr || indexSize == 0 || length < indexSize ||
        length > kMaxBufferLength || pool != D3DPOOL_DEFAULT)
        return D3DERR_INVALIDCALL;
    return Make<IndexBuffer>(buffer, this, length, indexSize);
}

HRESULT OpenGLDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                              IDirect3DVertexDeclaration9** declaration)
{
    std::vector<VertexAttribute> attributes;
    uint32_t extent = 0;
    // Translate checks the elements and converts them in one pass. The attributes are what
    // ApplyVertexInput later hands to OpenGL, and the extent is what VerticesInside adds for the
    // last vertex, so the two must describe the same layout.
    if (declaration == nullptr || !VertexDeclaration::Translate(elements, attributes, extent))
        return D3DERR_INVALIDCALL;
    return Make<VertexDeclaration>(declaration, this, std::move(attributes), extent);
}

HRESULT OpenGLDevice::CreateVertexShader(const uint32_t* code, IDirect3DVertexShader9** shader)
{
    ShaderCode decoded;
    // Code that cannot be decoded fails here, at creation. A shader that decodes but gets no
    // OpenGL name, or does not link with its partner, shows up only at the draw, when UseProgram
    // refuses it.
    if (shader == nullptr || !DecodeShaderCode(code, ShaderStage::Vertex, decoded)) return D3DERR_INVALIDCALL;
    return Make<VertexShader>(shader, this, std::move(decoded));
}

HRESULT OpenGLDevice::CreatePixelShader(const uint32_t* code, IDirect3DPixelShader9** shader)
{
    ShaderCode decoded;
    // The stage is passed along, so the code is decoded as a pixel shader's. The sampler mask that
    // LinkProgram reads comes from this result.
    if (shader == nullptr || !DecodeShaderCode(code, ShaderStage::Pixel, decoded)) return D3DERR_INVALIDCALL;
    return Make<PixelShader>(shader, this, std::move(decoded));
}

HRESULT OpenGLDevice::GetBackBuffer(uint32_t swapChain, uint32_t index, D3DBACKBUFFER_TYPE type,
                                    IDirect3DSurface9** backBuffer)
{
    if (swapChain != 0 || index != 0 || type != D3DBACKBUFFER_TYPE_MONO || backBuffer == nullptr)
        return D3DERR_INVALIDCALL;
    // The caller receives a reference of its own and has to release it. The back buffer is a
    // member of the device, so the same surface is handed out on each call.
    backBuffer_.AddRef();
    *backBuffer = &backBuffer_;
    return D3D_OK;
}

// Copies the changed parts of a system memory texture to one on the GPU. Both must agree in size
// and format, because the rectangles are used unchanged on both sides and nothing is converted.
HRESULT OpenGLDevice::UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* destination)
{
    if (!AttachedHere() || source == nullptr || destination == nullptr) return D3DERR_INVALIDCALL;
    auto* from = static_cast<Texture*>(source);
    auto* to = static_cast<Texture*>(destination);
    const D3DSURFACE_DESC& a = from->Desc();
    const D3DSURFACE_DESC& b = to->Desc();
    if (!from->InSystemMemory() || to->InSystemMemory() || from->IsLocked() || a.Width != b.Width ||
        a.Height != b.Height || a.Format != b.Format)
        return D3DERR_INVALIDCALL;
    CatchUp();
    // Taken only after all checks have passed, so a refused call leaves the source's list alone.
    // With nothing to copy the call succeeds without binding anything.
    const std::vector<RECT> rects = from->TakeDirtyRects();
    if (rects.empty()) return D3D_OK;
    const GlColourFormat& gl = from->Format();
    const GLuint name = to->GlName();
    // The bind below replaces the texture of the active unit without marking texturesDirty_, so
    // the unit is chosen first. ApplyTextures leaves whichever stage it handled last active.
    SelectUploadUnit();
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // OpenGL counts the row length in pixels: a pitch of 1024 bytes at 4 bytes per pixel gives
    // 256. This lets a narrow rectangle be read straight out of the wider image.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(from->Pitch() / gl.bytesPerPixel));
    for (const RECT& r : rects) {
        // The first byte of the rectangle: with top 2, left 3, a pitch of 1024 and 4 bytes per
        // pixel it lies 2 * 1024 + 3 * 4 = 2060 bytes in.
        const uint8_t* first =
            from->Bytes() + static_cast<size_t>(r.top) * from->Pitch() + static_cast<size_t>(r.left) * gl.bytesPerPixel;
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, gl.format, gl.type, first);
    }
    // Row length is global state. At 0 it means tightly packed rows again, so this pitch does not
    // carry over to another upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return D3D_OK;
}

// Reads a colour target back into system memory of the same size and format. glReadPixels returns
// only when the pixels are there, so the call waits for the GPU to finish drawing them.
HRESULT OpenGLDevice::GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* destination)
{
    if (!AttachedHere() || renderTarget == nullptr || destination == nullptr) return D3DERR_INVALIDCALL;
    GlSurface* from = AsGlSurface(renderTarget);
    GlSurface* to = AsGlSurface(destination);
    const D3DSURFACE_DESC& a = from->Desc();
    const D3DSURFACE_DESC& b = to->Desc();
    if (from->SurfaceKind() != GlSurface::Kind::ColourTarget || to->SurfaceKind() != GlSurface::Kind::SystemMemory ||
        a.Width != b.Width || a.Height != b.Height || a.Format != b.Format)
        return D3DERR_INVALIDCALL;
    CatchUp();
    GlColourFormat gl;
    ColourFormatOf(a.Format, gl);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const auto width = static_cast<GLsizei>(a.Width);
    const auto height = static_cast<GLsizei>(a.Height);
    if (from->IsWindow()) {
        // The window's rows come bottom first: they are read and turned over.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        const size_t row = static_cast<size_t>(a.Width) * gl.bytesPerPixel;
        // A tightly packed copy of the whole image, needed because glReadPixels cannot turn rows
        // over. At a height of 480, destination row 0 is taken from row 479 here.
        std::vector<uint8_t> rows(row * a.Height);
        glReadPixels(0, 0, width, height, gl.format, gl.type, rows.data());
        for (uint32_t y = 0; y < a.Height; ++y)
            std::memcpy(to->Bytes() + static_cast<size_t>(y) * to->Pitch(), rows.data() + (a.Height - 1 - y) * row,
                        row);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from->GlName(), 0);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        // Lets OpenGL write with the destination's own pitch, so no second copy is needed. It is
        // set back to 0 below because the window branch counts on tightly packed rows.
        glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(to->Pitch() / gl.bytesPerPixel));
        glReadPixels(0, 0, width, height, gl.format, gl.type, to->Bytes());
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    }
    // Only the read binding was changed, so it is put back to match windowBound_ and targetsDirty_
    // can stay as it is.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, windowBound_ ? 0 : drawFramebuffer_);
    return D3D_OK;
}

// Binds one side of a blit and rewrites its rectangle to OpenGL's rows. In a window 720 high, rows
// 0 to 100 become 720 to 620. Top is then greater than bottom, and glBlitFramebuffer mirrors the
// image when just one side is reversed.
void OpenGLDevice::BindForCopy(GLenum framebuffer, GlSurface& surface, RECT& rect)
{
    const bool read = framebuffer == GL_READ_FRAMEBUFFER;
    if (surface.IsWindow()) {
        const auto rows = static_cast<int32_t>(surface.Desc().Height);
        glBindFramebuffer(framebuffer, 0);
        read ? glReadBuffer(GL_BACK) : glDrawBuffer(GL_BACK);
        rect.top = rows - rect.top;
        rect.bottom = rows - rect.bottom;
        return;
    }
    glBindFramebuffer(framebuffer, read ? readFramebuffer_ : drawFramebuffer_);
    // For the drawing side this replaces the colour attachment that BindTargets made, so the
    // caller has to mark targetsDirty_ afterwards.
    glFramebufferTexture2D(framebuffer, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.GlName(), 0);
    if (read) {
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        return;
    }
    glFramebufferRenderbuffer(framebuffer, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(framebuffer, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
}

HRESULT OpenGLDevice::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                                  const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter)
{
    // A copy within one surface is refused, as a blit whose source and destination areas overlap
    // has undefined results in OpenGL.
    if (!AttachedHere() || source == nullptr || destination == nullptr || source == destination)
        return D3DERR_INVALIDCALL;
    if (filter != D3DTEXF_NONE && filter != D3DTEXF_POINT && filter != D3DTEXF_LINEAR) return D3DERR_INVALIDCALL;
    GlSurface* from = AsGlSurface(source);
    GlSurface* to = AsGlSurface(destination);
    if (from->SurfaceKind() != GlSurface::Kind::ColourTarget || to->SurfaceKind() != GlSurface::Kind::ColourTarget)
        return D3DERR_INVALIDCALL;
    RECT s;
    RECT d;
    // Both rectangles are checked while they still count rows from the top; BindForCopy may
    // reverse them afterwards.
    if (!StretchRectWithin(sourceRect, from->Desc(), s) || !StretchRectWithin(destinationRect, to->Desc(), d))
        return D3DERR_INVALIDCALL;
    CatchUp();
    // Surfaces keep row 0 at the top in OpenGL's row 0, the window in its
    // last row: a copy from or into the window turns the rows over. The
    // destination goes on the drawing framebuffer alone (a depth-stencil
    // surface of another size would cut the copy); the targets are bound
    // again at the next draw or clear.
    BindForCopy(GL_READ_FRAMEBUFFER, *from, s);
    BindForCopy(GL_DRAW_FRAMEBUFFER, *to, d);
    // A blit is cut by the scissor test like a draw, so it is switched off here. The scissor group
    // is marked below, and ApplyRenderStates restores the recorded setting.
    glDisable(GL_SCISSOR_TEST);
    // Heights are compared without sign because a window rectangle may be reversed by now; widths
    // never are. An unscaled copy uses GL_NEAREST even when linear filtering is asked for, so that
    // pixels arrive exactly.
    const bool sameSize =
        s.right - s.left == d.right - d.left && std::abs(s.bottom - s.top) == std::abs(d.bottom - d.top);
    glBlitFramebuffer(s.left, s.top, s.right, s.bottom, d.left, d.top, d.right, d.bottom, GL_COLOR_BUFFER_BIT,
                      filter == D3DTEXF_LINEAR && !sameSize ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    // The blit left other attachments on drawFramebuffer_, and the line above bound it even if the
    // window was the target. Without this mark the next draw would go to the copy's destination.
    targetsDirty_ = true;
    renderStatesDirty_.fetch_or(kRenderStateGroupScissor, std::memory_order_release);
    return D3D_OK;
}

}  // namespace d3d9

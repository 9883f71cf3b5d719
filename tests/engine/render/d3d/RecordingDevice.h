// A Direct3D 9Ex-style device that draws nothing and records, in order, the
// calls a render-list processor makes on it, one line per call. Shaders and
// buffers it makes are stand-ins (a buffer cannot be locked); other objects
// it is asked to make are not made (the calls fail); the back buffer is not
// there either, so the default render target is set as none.
#pragma once

#include "platform/d3d9/Direct3D9.h"

#include <string>
#include <vector>

namespace rendertest {

// Calls fall into three groups: those that go through Log are recorded and succeed, some queries
// and resets succeed without a line, and the creations that are not supported fail without a line.
// An expected list therefore never shows buffer or shader creation.
class RecordingDevice final : public d3d9::IDirect3DDevice9Ex {
public:
    using HRESULT = d3d9::HRESULT;

    std::vector<std::string> calls;

    // Hands over the lines so far and leaves the list empty, so a test can drop the setup calls
    // and then compare only what the next step did.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    // Owned by the test: the count only tells whether references balance.
    uint32_t AddRef() override { return ++references; }
    // Nothing is deleted at zero. The count starts at 1 for the test's own reference, so balanced
    // use brings it back to 1.
    uint32_t Release() override { return --references; }
    uint32_t references = 1;

    // Succeeds without a line, so a reset can't be seen in the recorded calls.
    HRESULT ResetEx(d3d9::D3DPRESENT_PARAMETERS*, d3d9::D3DDISPLAYMODEEX*) override { return d3d9::D3D_OK; }
    // State and value are written as plain decimal numbers, so state 7 set to 1 gives "RS 7=1".
    HRESULT SetRenderState(d3d9::D3DRENDERSTATETYPE state, uint32_t value) override
    {
        return Log("RS " + std::to_string(state) + "=" + std::to_string(value));
    }
    // Always answers 0, whatever SetRenderState was given before; values set are only recorded,
    // not kept as state.
    HRESULT GetRenderState(d3d9::D3DRENDERSTATETYPE, uint32_t* value) override
    {
        *value = 0;
        return d3d9::D3D_OK;
    }
    // The output pointer is left untouched on failure, so a caller has to go by the result and not
    // by the pointer.
    HRESULT CreateDepthStencilSurface(uint32_t, uint32_t, d3d9::D3DFORMAT, d3d9::D3DMULTISAMPLE_TYPE, uint32_t, int32_t,
                                      d3d9::IDirect3DSurface9**, void*) override
    {
        return d3d9::E_FAIL;
    }
    HRESULT CreateTexture(uint32_t, uint32_t, uint32_t, uint32_t, d3d9::D3DFORMAT, d3d9::D3DPOOL,
                          d3d9::IDirect3DTexture9**, void*) override
    {
        return d3d9::E_FAIL;
    }
    // Every call hands out the same member object with one more reference, as COM creation does.
    // Two buffers made here compare equal, and the count covers both of them. The size and usage
    // asked for are ignored.
    HRESULT CreateVertexBuffer(uint32_t, uint32_t, uint32_t, d3d9::D3DPOOL, d3d9::IDirect3DVertexBuffer9** buffer,
                               void*) override
    {
        vertexBuffer.AddRef();
        *buffer = &vertexBuffer;
        return d3d9::D3D_OK;
    }
    HRESULT CreateIndexBuffer(uint32_t, uint32_t, d3d9::D3DFORMAT, d3d9::D3DPOOL, d3d9::IDirect3DIndexBuffer9** buffer,
                              void*) override
    {
        indexBuffer.AddRef();
        *buffer = &indexBuffer;
        return d3d9::D3D_OK;
    }
    HRESULT CreateVertexDeclaration(const d3d9::D3DVERTEXELEMENT9*, d3d9::IDirect3DVertexDeclaration9**) override
    {
        return d3d9::E_FAIL;
    }
    // Shaders are stand-ins that only count references.
    HRESULT CreateVertexShader(const uint32_t*, d3d9::IDirect3DVertexShader9** shader) override
    {
        vertexShader.AddRef();
        *shader = &vertexShader;
        return d3d9::D3D_OK;
    }
    HRESULT CreatePixelShader(const uint32_t*, d3d9::IDirect3DPixelShader9** shader) override
    {
        pixelShader.AddRef();
        *shader = &pixelShader;
        return d3d9::D3D_OK;
    }
    HRESULT UpdateTexture(d3d9::IDirect3DBaseTexture9*, d3d9::IDirect3DBaseTexture9*) override
    {
        return Log("UpdateTexture");
    }
    HRESULT GetRenderTargetData(d3d9::IDirect3DSurface9*, d3d9::IDirect3DSurface9*) override { return d3d9::E_FAIL; }
    HRESULT StretchRect(d3d9::IDirect3DSurface9*, const d3d9::RECT*, d3d9::IDirect3DSurface9*, const d3d9::RECT*,
                        d3d9::D3DTEXTUREFILTERTYPE) override
    {
        return Log("StretchRect");
    }
    // Fails with a different code from the creations above, and also leaves the output pointer
    // alone.
    HRESULT GetBackBuffer(uint32_t, uint32_t, d3d9::D3DBACKBUFFER_TYPE, d3d9::IDirect3DSurface9**) override
    {
        return d3d9::D3DERR_INVALIDCALL;
    }
    // The line tells only whether a surface was given, not which one; clearing slot 1 reads
    // "RenderTarget 1 none".
    HRESULT SetRenderTarget(uint32_t index, d3d9::IDirect3DSurface9* target) override
    {
        return Log("RenderTarget " + std::to_string(index) + (target != nullptr ? " surface" : " none"));
    }
    HRESULT SetDepthStencilSurface(d3d9::IDirect3DSurface9* surface) override
    {
        return Log(std::string("DepthStencil ") + (surface != nullptr ? "surface" : "none"));
    }
    // Holds position and size; the depth range is left out, so a change to it alone doesn't alter
    // the line.
    HRESULT SetViewport(const d3d9::D3DVIEWPORT9* v) override
    {
        return Log("Viewport " + std::to_string(v->X) + " " + std::to_string(v->Y) + " " + std::to_string(v->Width) +
                   " " + std::to_string(v->Height));
    }
    HRESULT GetViewport(d3d9::D3DVIEWPORT9*) override { return d3d9::D3D_OK; }
    // Holds edges, not a size, unlike the viewport line: a 100 by 50 area at 10, 20 reads "Scissor
    // 10 20 110 70".
    HRESULT SetScissorRect(const d3d9::RECT* r) override
    {
        return Log("Scissor " + std::to_string(r->left) + " " + std::to_string(r->top) + " " +
                   std::to_string(r->right) + " " + std::to_string(r->bottom));
    }
    HRESULT SetTexture(uint32_t stage, d3d9::IDirect3DBaseTexture9* texture) override
    {
        return Log("Texture " + std::to_string(stage) + (texture != nullptr ? " texture" : " none"));
    }
    HRESULT SetSamplerState(uint32_t stage, d3d9::D3DSAMPLERSTATETYPE type, uint32_t value) override
    {
        return Log("SS " + std::to_string(stage) + " " + std::to_string(type) + "=" + std::to_string(value));
    }
    HRESULT SetVertexDeclaration(d3d9::IDirect3DVertexDeclaration9*) override { return Log("Declaration"); }
    // Offset and stride are not recorded, so a wrong stride would not show up in a comparison.
    HRESULT SetStreamSource(uint32_t stream, d3d9::IDirect3DVertexBuffer9* buffer, uint32_t, uint32_t) override
    {
        return Log("Stream " + std::to_string(stream) + (buffer != nullptr ? " buffer" : " none"));
    }
    HRESULT SetIndices(d3d9::IDirect3DIndexBuffer9* buffer) override
    {
        return Log(std::string("Indices ") + (buffer != nullptr ? "buffer" : "none"));
    }
    HRESULT SetVertexShader(d3d9::IDirect3DVertexShader9* shader) override
    {
        return Log(std::string("VertexShader ") + (shader != nullptr ? "shader" : "none"));
    }
    HRESULT SetPixelShader(d3d9::IDirect3DPixelShader9* shader) override
    {
        return Log(std::string("PixelShader ") + (shader != nullptr ? "shader" : "none"));
    }
    // In Direct3D 9 the count is in registers of four floats, so a 4 by 4 matrix at register 8
    // reads "VertexConstants 8 4". The values themselves are not recorded.
    HRESULT SetVertexShaderConstantF(uint32_t start, const float*, uint32_t count) override
    {
        return Log("VertexConstants " + std::to_string(start) + " " + std::to_string(count));
    }
    HRESULT SetPixelShaderConstantF(uint32_t start, const float*, uint32_t count) override
    {
        return Log("PixelConstants " + std::to_string(start) + " " + std::to_string(count));
    }
    // The count is in primitives, not vertices: a list of two triangles from vertex 0 ends in "0
    // 2", not "0 6".
    HRESULT DrawPrimitive(d3d9::D3DPRIMITIVETYPE type, uint32_t start, uint32_t count) override
    {
        return Log("Draw " + std::to_string(type) + " " + std::to_string(start) + " " + std::to_string(count));
    }
    // The numbers keep the parameter order: type, base vertex, lowest index, vertex count, first
    // index, primitive count.
    HRESULT DrawIndexedPrimitive(d3d9::D3DPRIMITIVETYPE type, int32_t base, uint32_t minIndex, uint32_t vertices,
                                 uint32_t startIndex, uint32_t count) override
    {
        return Log("DrawIndexed " + std::to_string(type) + " " + std::to_string(base) + " " + std::to_string(minIndex) +
                   " " + std::to_string(vertices) + " " + std::to_string(startIndex) + " " + std::to_string(count));
    }
    HRESULT Clear(uint32_t count, const d3d9::D3DRECT*, uint32_t flags, d3d9::D3DCOLOR colour, float z,
                  uint32_t stencil) override
    {
        // The longest possible line is 60 characters, so 96 leaves room for the terminator.
        char text[96];
        // Colour is eight hex digits with leading zeros and depth is in its short form. No
        // rectangles, flags 3, opaque black, depth 1 and stencil 0 give "Clear 0 3 FF000000 1 0".
        std::snprintf(text, sizeof text, "Clear %u %u %08X %g %u", count, flags, colour, static_cast<double>(z),
                      stencil);
        return Log(text);
    }
    HRESULT BeginScene() override { return Log("BeginScene"); }
    HRESULT EndScene() override { return Log("EndScene"); }
    // Only the flags are recorded; rectangles and window are ignored.
    HRESULT PresentEx(const d3d9::D3DRECT*, const d3d9::D3DRECT*, platform::WindowHandle, const void*,
                      uint32_t flags) override
    {
        return Log("Present " + std::to_string(flags));
    }
    HRESULT GetPresentParameters(d3d9::D3DPRESENT_PARAMETERS*) override { return d3d9::D3D_OK; }
    HRESULT AttachToThread() override { return d3d9::D3D_OK; }
    HRESULT DetachFromThread() override { return d3d9::D3D_OK; }

    // Starts at 0, unlike the device, because the creating call adds the first reference. Release
    // never deletes, as the objects are members of the device. A count above 0 at the end means
    // someone still holds a reference.
    template <class Interface>
    struct Counted final : Interface {
        uint32_t AddRef() override { return ++references; }
        uint32_t Release() override { return --references; }
        uint32_t references = 0;
    };
    template <class Interface>
    struct Unlockable final : Interface {
        uint32_t AddRef() override { return ++references; }
        uint32_t Release() override { return --references; }
        HRESULT Lock(uint32_t, uint32_t, void**, uint32_t) override { return d3d9::E_FAIL; }
        HRESULT Unlock() override { return d3d9::E_FAIL; }
        uint32_t references = 0;
    };
    // One object per kind, living as long as the device, so the device has to outlive whatever
    // still holds a pointer to them.
    Counted<d3d9::IDirect3DVertexShader9> vertexShader;
    Counted<d3d9::IDirect3DPixelShader9> pixelShader;
    Unlockable<d3d9::IDirect3DVertexBuffer9> vertexBuffer;
    Unlockable<d3d9::IDirect3DIndexBuffer9> indexBuffer;

private:
    // Appends in call order and always reports success, so a recorded call can't be used to test
    // how a caller handles an error.
    HRESULT Log(std::string line)
    {
        calls.push_back(std::move(line));
        return d3d9::D3D_OK;
    }
};

}  // namespace rendertest

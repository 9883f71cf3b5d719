// The Direct3D 9Ex-style device on OpenGL: an OpenGL context in the SDL
// window of the focus window. See Direct3D9.h for which calls run on which
// thread. Drawing goes into framebuffer objects whose row 0 is the top row;
// the vertex shaders flip and shift their positions so that OpenGL
// rasterises the pixels Direct3D would. The back buffer is the window's own
// where it can be (BackBuffer.h): its row 0 is the bottom one, so while it
// is the target the clip origin is the upper left corner (turning the
// shaders' flip back) and viewports, scissor rectangles, clears, copies and
// reads count its rows from the bottom.
#pragma once

#include "platform/d3d9/BackBuffer.h"
#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/GlObjects.h"
#include "platform/d3d9/RefCounted.h"

#include <GL/glew.h>
#include <SDL2/SDL_video.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace d3d9 {

class DepthStencilSurface;
class IndexBuffer;
class PixelShader;
class ShaderObject;
class Texture;
class VertexBuffer;
class VertexDeclaration;
class VertexShader;

class OpenGLDevice final : public RefCounted<IDirect3DDevice9Ex> {
public:
    // Creates the context on the calling thread, applies the presentation
    // and leaves the context attached to no thread.
    static HRESULT Create(platform::WindowHandle focusWindow, const D3DPRESENT_PARAMETERS& presentation,
                          const D3DDISPLAYMODEEX* fullscreenMode, IDirect3DDevice9Ex** out);

    HRESULT ResetEx(D3DPRESENT_PARAMETERS* presentation, D3DDISPLAYMODEEX* fullscreenMode) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) override;
    HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE multiSample, uint32_t multiSampleQuality, int32_t discard,
                                      IDirect3DSurface9** surface, void* sharedHandle) override;
    HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                          D3DPOOL pool, IDirect3DTexture9** texture, void* sharedHandle) override;
    HRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer9** buffer, void* sharedHandle) override;
    HRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer9** buffer, void* sharedHandle) override;
    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override;
    HRESULT CreateVertexShader(const uint32_t* code, IDirect3DVertexShader9** shader) override;
    HRESULT CreatePixelShader(const uint32_t* code, IDirect3DPixelShader9** shader) override;
    HRESULT UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* destination) override;
    HRESULT GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* destination) override;
    HRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                        const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter) override;
    HRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, D3DBACKBUFFER_TYPE type,
                          IDirect3DSurface9** backBuffer) override;
    HRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* target) override;
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetScissorRect(const RECT* rect) override;
    HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) override;
    HRESULT SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value) override;
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) override;
    HRESULT SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t offset, uint32_t stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
    HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) override;
    HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex, uint32_t vertexCount,
                                 uint32_t startIndex, uint32_t primitiveCount) override;
    HRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                  uint32_t stencil) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT PresentEx(const D3DRECT* source, const D3DRECT* destination, platform::WindowHandle overrideWindow,
                      const void* dirtyRegion, uint32_t flags) override;
    HRESULT GetPresentParameters(D3DPRESENT_PARAMETERS* presentation) override;
    HRESULT AttachToThread() override;
    HRESULT DetachFromThread() override;

    // For the device's children.
    bool AttachedHere() const;
    // Deletes the object now on the attached thread, else at the attached
    // thread's next call (or with the context).
    void DeleteLater(GlObject kind, GLuint name);
    // Unbinds an object that is going away.
    void Forget(Texture* texture);
    void Forget(DepthStencilSurface* surface);
    void Forget(VertexBuffer* buffer);
    void Forget(IndexBuffer* buffer);
    void Forget(VertexDeclaration* declaration);
    void Forget(VertexShader* shader);
    void Forget(PixelShader* shader);
    // Drops the linked programs a shader takes part in.
    void ForgetPrograms(uint32_t serial);
    // Selects the texture unit on which textures are made and filled, apart
    // from the sixteen stages.
    void SelectUploadUnit();

    // Everything a draw does besides validating its range and the draw call
    // itself: brings the OpenGL state in line with the device's. Attached
    // thread. Public so that its cost can be measured on its own.
    HRESULT PrepareDraw();

private:
    OpenGLDevice(SDL_Window* window, SDL_GLContext context, const D3DPRESENT_PARAMETERS& presentation);
    ~OpenGLDevice() override;

    // A vertex and pixel shader pair linked into one program.
    struct Program {
        GLuint name = 0;  // 0: the pair does not link
        GLint vertexConstants = -1;
        GLint pixelConstants = -1;
        GLint pixelSize = -1;
        GLsizei vertexRegisters = 0;
        GLsizei pixelRegisters = 0;
        uint64_t vertexVersion = 0;
        uint64_t pixelVersion = 0;
        uint64_t viewportVersion = 0;
    };

    // Main thread: fullscreen at the mode's size, or windowed.
    HRESULT ApplyWindow(const D3DPRESENT_PARAMETERS& presentation, const D3DDISPLAYMODEEX* fullscreenMode);
    // Under lock_, on the attached thread.
    void ApplyPendingState();
    // Attached thread, with the context current: the objects every draw uses.
    void InitGl();
    // Attached thread: runs the deletions queued by other threads and the
    // settings of the last ResetEx.
    void CatchUp();
    void DrainDeletions();
    // The back buffer's size for the presentation (the drawable's size for
    // 0 x 0).
    void BackBufferSizeFor(const D3DPRESENT_PARAMETERS& presentation, uint32_t& width, uint32_t& height) const;
    // Context current, at creation: whether the window can be the back
    // buffer. It needs the clip origin control, no alpha of its own (the
    // back buffer has none) and a swap that keeps the presented frame in
    // the back buffer, as a Direct3D back buffer keeps it until the next
    // frame is drawn (tried with two presents of black).
    bool WindowHoldsFrames();
    // Whether the back buffer is the window's at this size: it can be, no
    // draw into it has tested depth or stencil, and the window's drawable
    // has the size.
    bool BackBufferInWindow(uint32_t width, uint32_t height) const;
    // Moves the back buffer into the window or out of it when the window's
    // drawable no longer matches it, keeping its pixels (after a present).
    void FollowWindowSize();
    // Moves the back buffer into the window or into a texture of its own,
    // keeping its pixels.
    void MoveBackBuffer(bool inWindow);
    // The window has no depth or stencil buffer: the first draw into the
    // back buffer that tests depth or stencil (or a clear of a part of
    // them) moves it out of the window for good, to a texture drawn with
    // the bound surface, and carries out the whole clear that waits there.
    void MoveBackBufferForDepth();
    // Puts a colour target alone on the read or draw framebuffer of a copy
    // (StretchRect); on the window the rectangle's rows are turned to
    // OpenGL's, top and bottom swapped so that the copy turns them over.
    void BindForCopy(GLenum framebuffer, GlSurface& surface, RECT& rect);
    // The OpenGL row of the lowest row of [top, bottom) on the bound target:
    // counted from the bottom on the window.
    GLint GlRow(int32_t top, int32_t bottom) const;

    // Parts of PrepareDraw (and of Clear).
    HRESULT BindTargets();
    // Carries out the whole-window depth and stencil clear that waits.
    void ClearWindowDepthNow();
    bool DepthOrStencilTested();
    void ApplyViewport();
    void ApplyRenderStates();
    void ApplyTextures();
    HRESULT UseProgram();
    void ApplyVertexInput();
    Program* LinkProgram(ShaderObject& vertex, ShaderObject& pixel);

    // Whether vertices first .. first + count - 1 of stream 0 lie inside its
    // buffer.
    bool VerticesInside(uint64_t first, uint64_t count) const;
    uint32_t TargetWidth() const;
    uint32_t TargetHeight() const;
    void ResetViewportToTarget();
    void SetViewportValues(const D3DVIEWPORT9& viewport);

    std::mutex lock_;
    SDL_Window* window_;
    SDL_GLContext context_;
    D3DPRESENT_PARAMETERS presentation_;
    bool fullscreen_ = false;
    // Settings of the last ResetEx for the attached thread, under lock_;
    // pending_ tells that there are any.
    int32_t pendingSwapInterval_ = -1;  // -1: nothing to apply
    bool pendingSize_ = false;
    uint32_t pendingWidth_ = 0;
    uint32_t pendingHeight_ = 0;
    std::atomic<bool> pending_{false};
    std::atomic<uint64_t> attachedThread_{0};  // 0: no thread holds the context

    // Render states: written under lock_ from any thread, applied on the
    // attached thread; dirty holds one bit per group of states.
    uint32_t renderStates_[kRenderStateCount] = {};
    std::atomic<uint32_t> renderStatesDirty_{0};

    // Deletions queued by threads that do not hold the context.
    std::mutex deletionLock_;
    std::vector<std::pair<GlObject, GLuint>> deletions_;
    std::atomic<bool> hasDeletions_{false};

    // OpenGL objects of the device.
    bool glReady_ = false;
    GLuint vertexArray_ = 0;
    GLuint drawFramebuffer_ = 0;
    GLuint readFramebuffer_ = 0;
    GLuint samplers_[kSamplerStageCount] = {};
    BackBuffer backBuffer_{*this};
    bool windowHoldsFrames_ = false;
    bool backBufferTestsDepth_ = false;

    // Attached-thread state.
    GlSurface* renderTarget_ = nullptr;
    DepthStencilSurface* depthStencil_ = nullptr;
    bool targetsDirty_ = true;
    // The window is the bound target (the clip origin is its upper left).
    bool windowBound_ = false;
    // A clear of the whole depth-stencil surface while the back buffer is in
    // the window waits for the first draw into it that tests depth or
    // stencil (or a clear of a part of them), which moves the back buffer
    // out of the window: frames clear both and mostly test neither.
    struct WindowDepthClear {
        GLbitfield mask = 0;
        float depth = 1.0f;
        GLint stencil = 0;
    };
    WindowDepthClear windowDepthClear_;
    D3DVIEWPORT9 viewport_;
    bool viewportDirty_ = true;
    uint64_t viewportVersion_ = 1;
    RECT scissor_;
    bool scissorDirty_ = true;
    Texture* textures_[kSamplerStageCount] = {};
    uint32_t texturesDirty_ = 0xFFFFu;
    uint32_t samplerStates_[kSamplerStageCount][kSamplerStateCount] = {};
    uint32_t samplersDirty_ = 0xFFFFu;
    VertexDeclaration* declaration_ = nullptr;
    VertexBuffer* stream_ = nullptr;
    uint32_t streamOffset_ = 0;
    uint32_t streamStride_ = 0;
    bool inputDirty_ = true;
    uint32_t enabledAttributes_ = 0;
    IndexBuffer* indices_ = nullptr;
    bool indicesDirty_ = true;
    VertexShader* vertexShader_ = nullptr;
    PixelShader* pixelShader_ = nullptr;
    bool programDirty_ = true;
    Program* program_ = nullptr;
    std::unordered_map<uint64_t, Program> programs_;
    float vertexConstants_[kVertexShaderConstantCount * 4] = {};
    float pixelConstants_[kPixelShaderConstantCount * 4] = {};
    uint64_t vertexConstantsVersion_ = 1;
    uint64_t pixelConstantsVersion_ = 1;
};

}  // namespace d3d9

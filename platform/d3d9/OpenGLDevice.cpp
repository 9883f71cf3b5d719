/*
 * Makes an OpenGL context on an SDL window, lets one thread at a time hold it, and carries out
 * clears, presents and window changes there. Settings and deletions that arrive without the
 * context wait under a mutex behind an atomic flag, until the attached thread takes them over in
 * CatchUp or on attaching. Render states are only recorded and marked dirty here. Clear and
 * PresentEx refuse calls from a thread that has not attached. The back buffer lives either in a
 * texture or in the window itself, and whatever moves it marks the bindings, viewport and scissor
 * that depend on it.
 */
#include "platform/d3d9/OpenGLDevice.h"

#include "platform/GraphicsDrivers.h"
#include "platform/Thread.h"
#include "platform/d3d9/DepthStencilSurface.h"
#include "platform/d3d9/RenderStates.h"
#include "platform/window/DisplayConnection.h"
#include "platform/window/KeptFrameProbe.h"
#include "platform/window/Window.h"
#include "platform/window/WindowGL.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace d3d9 {

namespace {

// Every interval other than immediate becomes 1, even those asking for several retraces. The
// result is never negative, which leaves -1 free to mean "nothing to apply" in
// pendingSwapInterval_.
int32_t SwapInterval(const D3DPRESENT_PARAMETERS& presentation)
{
    return presentation.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1;
}

// Takes eight bits from the given shift and scales them to 0..1: 0x80FF0000 gives 1.0 at shift 16
// and 128 / 255, about 0.502, at shift 24.
float Channel(D3DCOLOR colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255.0f; }

// The id is fetched once per thread and kept, because AttachedHere compares it on nearly every
// call. It must never be 0, the value attachedThread_ holds while no thread is attached.
uint64_t ThisThread()
{
    thread_local const uint64_t id = platform::CurrentThreadId();
    return id;
}

// The texture unit on which textures are made and filled, past the stages.
constexpr GLenum kUploadUnit = GL_TEXTURE0 + kSamplerStageCount;

}  // namespace

HRESULT OpenGLDevice::Create(platform::WindowHandle focusWindow, const D3DPRESENT_PARAMETERS& presentation,
                             const D3DDISPLAYMODEEX* fullscreenMode, IDirect3DDevice9Ex** out)
{
    SDL_Window* window = platform::IsWindow(focusWindow) ? platform::SdlWindowOf(focusWindow) : nullptr;
    if (window == nullptr) return D3DERR_INVALIDCALL;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) return D3DERR_NOTAVAILABLE;
    // Has to be set before glewInit, so that GLEW also loads entry points the context does not
    // list in the old extension string.
    glewExperimental = GL_TRUE;
    // Framebuffer objects, sampler objects and base-vertex draws: OpenGL 3.3.
    if (glewInit() != GLEW_OK || !GLEW_VERSION_3_3) {
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        return D3DERR_NOTAVAILABLE;
    }
    // The context is still current here, so the interval can be set directly; later changes go
    // through pendingSwapInterval_.
    SDL_GL_SetSwapInterval(SwapInterval(presentation));
    // The driver keeps caches for the life of the process; its libraries
    // stay mapped so they stay attributable to it for leak checkers.
    platform::KeepGraphicsDriversLoaded();

    auto* device = new (std::nothrow) OpenGLDevice(window, context, presentation);
    if (device == nullptr) {
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        return E_OUTOFMEMORY;
    }
    device->InitGl();
    // A context can be current on one thread only, so the creating thread lets go of it for
    // whichever thread calls AttachToThread.
    SDL_GL_MakeCurrent(window, nullptr);
    const HRESULT result = device->ApplyWindow(presentation, fullscreenMode);
    if (!Succeeded(result)) {
        // The device owns the context from its construction on, so this path releases the device
        // and does not delete the context itself.
        device->Release();
        return result;
    }
    *out = device;
    return D3D_OK;
}

OpenGLDevice::OpenGLDevice(SDL_Window* window, SDL_GLContext context, const D3DPRESENT_PARAMETERS& presentation)
    : window_(window), context_(context), presentation_(presentation)
{
    SetDefaultRenderStates(renderStates_);
    // OpenGL's own defaults are not Direct3D's, so all groups start dirty and the defaults
    // recorded above still have to be applied.
    renderStatesDirty_.store(kAllRenderStateGroups);
    for (auto& stage : samplerStates_) SetDefaultSamplerStates(stage);
}

OpenGLDevice::~OpenGLDevice()
{
    if (AttachedHere()) platform::MakeGLCurrent(window_, nullptr);
    // Over a lost display the context is left to the process's end: its
    // destruction goes through the dead connection.
    if (platform::IsDisplayLost()) return;
    // Every child holds a reference, so none is left; the context takes the
    // OpenGL objects with it.
    SDL_GL_DeleteContext(context_);
    // Like a fullscreen device giving the display back when it goes away.
    if (fullscreen_) SDL_SetWindowFullscreen(window_, 0);
}

void OpenGLDevice::InitGl()
{
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenFramebuffers(1, &drawFramebuffer_);
    glGenFramebuffers(1, &readFramebuffer_);
    glGenSamplers(static_cast<GLsizei>(kSamplerStageCount), samplers_);
    // Sampler object s stays on unit s and overrides the parameters of whatever texture is bound
    // there.
    for (uint32_t s = 0; s < kSamplerStageCount; ++s) glBindSampler(s, samplers_[s]);
    // Must come before BackBufferInWindow, which reads the result, and before drawFramebuffer_ is
    // bound, since the probe binds framebuffer 0.
    windowHoldsFrames_ = WindowHoldsFrames();
    uint32_t width = 0;
    uint32_t height = 0;
    BackBufferSizeFor(presentation_, width, height);
    backBuffer_.Allocate(width, height, BackBufferInWindow(width, height));
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    renderTarget_ = &backBuffer_;
    ResetViewportToTarget();
    glReady_ = true;
}

void OpenGLDevice::BackBufferSizeFor(const D3DPRESENT_PARAMETERS& presentation, uint32_t& width, uint32_t& height) const
{
    width = presentation.BackBufferWidth;
    height = presentation.BackBufferHeight;
    // One zero is enough to replace both sizes: 800 x 0 takes the drawable's width as well as its
    // height. The minimum of 1 keeps a window without a drawable area from giving an empty back
    // buffer.
    if (width == 0 || height == 0) {
        int w = 0;
        int h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        width = static_cast<uint32_t>(std::max(w, 1));
        height = static_cast<uint32_t>(std::max(h, 1));
    }
}

bool OpenGLDevice::WindowHoldsFrames()
{
    if (!GLEW_VERSION_4_5 && !GLEW_ARB_clip_control) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    // The alpha test comes first because the probe really swaps the window; with alpha bits
    // present it is not run at all.
    return alpha == 0 && platform::BackBufferKeepsPresentedFrames([this] { return platform::SwapGLWindow(window_); });
}

bool OpenGLDevice::BackBufferInWindow(uint32_t width, uint32_t height) const
{
    if (!windowHoldsFrames_ || backBufferTestsDepth_) return false;
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The sizes must be equal because a frame drawn straight into the window cannot be scaled. A
    // 1280 x 720 back buffer in a 1920 x 1080 drawable stays a texture, which PresentEx stretches.
    return static_cast<uint32_t>(w) == width && static_cast<uint32_t>(h) == height;
}

void OpenGLDevice::FollowWindowSize()
{
    const bool inWindow = BackBufferInWindow(backBuffer_.Desc().Width, backBuffer_.Desc().Height);
    if (inWindow != backBuffer_.IsWindow()) MoveBackBuffer(inWindow);
}

void OpenGLDevice::MoveBackBuffer(bool inWindow)
{
    const uint32_t width = backBuffer_.Desc().Width;
    const uint32_t height = backBuffer_.Desc().Height;
    const bool wasWindow = backBuffer_.IsWindow();
    RECT from{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    RECT to = from;
    // The window is bound for reading before Allocate, after which backBuffer_ no longer stands
    // for it. BindForCopy changes the rectangle it is given, so from and to are separate copies.
    if (wasWindow) BindForCopy(GL_READ_FRAMEBUFFER, backBuffer_, from);
    backBuffer_.Allocate(width, height, inWindow);
    if (wasWindow) {
        // The frame stays in the back buffer, turned to its rows.
        BindForCopy(GL_DRAW_FRAMEBUFFER, backBuffer_, to);
        // A blit is cut by the scissor test, which would lose part of the frame; the dirty bit
        // below brings the test back.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(from.left, from.top, from.right, from.bottom, to.left, to.top, to.right, to.bottom,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        renderStatesDirty_.fetch_or(kRenderStateGroupScissor, std::memory_order_release);
    }
    // (Into the window only after a present, whose copy has just put the
    // frame there.)
    targetsDirty_ = true;
    // The same viewport and scissor rectangle have other OpenGL rows once the target counts from
    // the other end, so both are applied again although their values have not changed.
    if (renderTarget_ == &backBuffer_) {
        viewportDirty_ = true;
        scissorDirty_ = true;
    }
}

// Changes only the window, not the back buffer. fullscreen_ is updated after SDL has succeeded, so
// after a failure it still tells what the window last became.
HRESULT OpenGLDevice::ApplyWindow(const D3DPRESENT_PARAMETERS& presentation, const D3DDISPLAYMODEEX* fullscreenMode)
{
    if (presentation.Windowed != 0) {
        if (fullscreen_ && SDL_SetWindowFullscreen(window_, 0) != 0) return D3DERR_DEVICELOST;
        fullscreen_ = false;
        return D3D_OK;
    }
    SDL_DisplayMode mode{};
    mode.w = static_cast<int>(fullscreenMode ? fullscreenMode->Width : presentation.BackBufferWidth);
    mode.h = static_cast<int>(fullscreenMode ? fullscreenMode->Height : presentation.BackBufferHeight);
    // A refresh rate of 0 leaves the choice to SDL.
    mode.refresh_rate = static_cast<int>(fullscreenMode ? fullscreenMode->RefreshRate : 0);
    // The mode is set before the switch, because real fullscreen takes the display mode stored
    // with the window.
    if (SDL_SetWindowDisplayMode(window_, &mode) != 0) return D3DERR_INVALIDCALL;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return D3DERR_DEVICELOST;
    fullscreen_ = true;
    return D3D_OK;
}

// Relaxed order is enough: a thread's id is stored and removed only by that thread, so its own
// question always has a current answer.
bool OpenGLDevice::AttachedHere() const { return attachedThread_.load(std::memory_order_relaxed) == ThisThread(); }

void OpenGLDevice::ApplyPendingState()
{
    // Cleared under the same lock_ under which ResetEx sets it, so a reset that comes later raises
    // it again and is not lost.
    pending_.store(false, std::memory_order_relaxed);
    if (pendingSwapInterval_ >= 0) platform::SetGLSwapInterval(window_, pendingSwapInterval_);
    pendingSwapInterval_ = -1;
    if (!pendingSize_) return;
    pendingSize_ = false;
    backBuffer_.Allocate(pendingWidth_, pendingHeight_, BackBufferInWindow(pendingWidth_, pendingHeight_));
    // With another target set, its viewport stays as it is and only the back buffer's storage
    // changes.
    if (renderTarget_ == &backBuffer_) {
        targetsDirty_ = true;
        ResetViewportToTarget();
    }
}

// In the usual case this costs two atomic loads and no lock. It takes lock_ itself, so a caller
// already holding lock_ must use ApplyPendingState instead.
void OpenGLDevice::CatchUp()
{
    if (hasDeletions_.load(std::memory_order_acquire)) DrainDeletions();
    if (pending_.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> guard(lock_);
        ApplyPendingState();
    }
}

void OpenGLDevice::DeleteLater(GlObject kind, GLuint name)
{
    if (name == 0) return;
    if (AttachedHere()) {
        DeleteGlObject(kind, name);
        return;
    }
    // The flag is raised under the same lock as the entry is added, so DrainDeletions cannot clear
    // it for an entry it has not taken.
    std::lock_guard<std::mutex> guard(deletionLock_);
    deletions_.emplace_back(kind, name);
    hasDeletions_.store(true, std::memory_order_release);
}

void OpenGLDevice::DrainDeletions()
{
    // The list is swapped out under the lock and worked off without it, so threads queuing more do
    // not wait for OpenGL.
    std::vector<std::pair<GlObject, GLuint>> taken;
    {
        std::lock_guard<std::mutex> guard(deletionLock_);
        taken.swap(deletions_);
        hasDeletions_.store(false, std::memory_order_relaxed);
    }
    for (const auto& [kind, name] : taken) DeleteGlObject(kind, name);
}

void OpenGLDevice::SelectUploadUnit() { glActiveTexture(kUploadUnit); }

// Switches the window at once, and stores what needs the context for the attached thread. Several
// resets before that thread catches up leave only the last one's settings. If the window cannot be
// switched, nothing is stored and the old parameters stay.
HRESULT OpenGLDevice::ResetEx(D3DPRESENT_PARAMETERS* presentation, D3DDISPLAYMODEEX* fullscreenMode)
{
    if (presentation == nullptr) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    const HRESULT result = ApplyWindow(*presentation, fullscreenMode);
    if (!Succeeded(result)) return result;
    presentation_ = *presentation;
    pendingSwapInterval_ = SwapInterval(*presentation);
    BackBufferSizeFor(*presentation, pendingWidth_, pendingHeight_);
    pendingSize_ = true;
    pending_.store(true, std::memory_order_release);
    // lock_ is held already, and a std::mutex cannot be locked twice by one thread, so CatchUp
    // would not do here.
    if (AttachedHere()) ApplyPendingState();
    return D3D_OK;
}

HRESULT OpenGLDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (state < 0 || state >= kRenderStateCount) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    // Setting a value again marks nothing dirty and so costs the next draw nothing.
    if (renderStates_[state] == value) return D3D_OK;
    renderStates_[state] = value;
    const uint32_t group = RenderStateGroup(state);
    // A state of group 0 is only kept for GetRenderState. The others raise their group's bit after
    // the value has been written.
    if (group != 0) renderStatesDirty_.fetch_or(group, std::memory_order_release);
    return D3D_OK;
}

HRESULT OpenGLDevice::GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value)
{
    if (state < 0 || state >= kRenderStateCount || value == nullptr) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    *value = renderStates_[state];
    return D3D_OK;
}

// Turns the request into scissored calls of glClear. While the back buffer is in the window, a
// clear of the whole depth or stencil is only noted in windowDepthClear_, and a partial one first
// moves the back buffer into a texture.
HRESULT OpenGLDevice::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                            uint32_t stencil)
{
    if (!AttachedHere() || (count > 0 && rects == nullptr)) return D3DERR_INVALIDCALL;
    if ((flags & (D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) == 0) return D3DERR_INVALIDCALL;
    CatchUp();
    if ((flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) != 0 && depthStencil_ == nullptr) return D3DERR_INVALIDCALL;
    if ((flags & D3DCLEAR_STENCIL) != 0 && !depthStencil_->HasStencil()) return D3DERR_INVALIDCALL;
    const HRESULT bound = BindTargets();
    if (!Succeeded(bound)) return bound;
    ApplyViewport();

    // The area: the viewport, within the scissor rectangle while scissoring.
    RECT area{static_cast<int32_t>(viewport_.X), static_cast<int32_t>(viewport_.Y),
              static_cast<int32_t>(viewport_.X + viewport_.Width),
              static_cast<int32_t>(viewport_.Y + viewport_.Height)};
    bool scissoring = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        scissoring = renderStates_[D3DRS_SCISSORTESTENABLE] != 0;
    }
    auto intersect = [](RECT& a, const RECT& b) {
        a.left = std::max(a.left, b.left);
        a.top = std::max(a.top, b.top);
        a.right = std::min(a.right, b.right);
        a.bottom = std::min(a.bottom, b.bottom);
    };
    // A viewport of 0, 0 to 800, 600 and a scissor rectangle of 100, 50 to 300, 700 leave 100, 50
    // to 300, 600. Rectangles that do not meet end up with right <= left or bottom <= top.
    if (scissoring) intersect(area, scissor_);

    GLbitfield mask = 0;
    if (flags & D3DCLEAR_TARGET) {
        // The colour is laid out as 0xAARRGGBB: 0xFF336699 clears to red 0.2, green 0.4, blue 0.6
        // and alpha 1.
        glClearColor(Channel(colour, 16), Channel(colour, 8), Channel(colour, 0), Channel(colour, 24));
        mask |= GL_COLOR_BUFFER_BIT;
    }
    // Clears ignore the write masks.
    if (flags & D3DCLEAR_ZBUFFER) {
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_STENCIL) {
        glStencilMask(0xFF);
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    const GLbitfield depthBits = mask & (GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (windowBound_ && depthBits != 0) {
        const auto& desc = backBuffer_.Desc();
        // Only a clear without rectangles whose area covers the back buffer can wait, because
        // windowDepthClear_ holds values but no area.
        const bool whole = count == 0 && area.left <= 0 && area.top <= 0 &&
                           area.right >= static_cast<int32_t>(desc.Width) &&
                           area.bottom >= static_cast<int32_t>(desc.Height);
        if (whole) {
            if (depthBits & GL_DEPTH_BUFFER_BIT) windowDepthClear_.depth = z;
            if (depthBits & GL_STENCIL_BUFFER_BIT) windowDepthClear_.stencil = static_cast<GLint>(stencil);
            // Separate clears add up: depth to 1 and then stencil to 0 leave both bits waiting. A
            // second clear of the same buffer replaces the first one's value.
            windowDepthClear_.mask |= depthBits;
            mask &= ~depthBits;
        } else {
            // What waits goes first; then this clear's own values.
            MoveBackBufferForDepth();
            // Carrying out the waiting clear may have left its values in OpenGL, so this clear's
            // are set again; mask still decides which buffers they reach.
            glDepthMask(GL_TRUE);
            glClearDepth(z);
            glStencilMask(0xFF);
            glClearStencil(static_cast<GLint>(stencil));
        }
    }
    // glClear ignores the viewport but obeys the scissor test, so each piece is cut out with a
    // scissor rectangle.
    glEnable(GL_SCISSOR_TEST);
    // Nothing is left to do when the whole request waits for later; without rectangles the area
    // itself is the single piece.
    const uint32_t pieces = mask == 0 ? 0 : count == 0 ? 1 : count;
    for (uint32_t i = 0; i < pieces; ++i) {
        RECT piece = area;
        if (count > 0) intersect(piece, RECT{rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2});
        // An empty piece is skipped, since glScissor rejects a negative width or height.
        if (piece.right <= piece.left || piece.bottom <= piece.top) continue;
        // glScissor wants the lowest row: on a window 600 rows high, rows 10 to 30 from the top
        // start at OpenGL row 570 with height 20.
        glScissor(piece.left, GlRow(piece.top, piece.bottom), piece.right - piece.left, piece.bottom - piece.top);
        glClear(mask);
    }
    // What the clear changed goes back at the next draw.
    scissorDirty_ = true;
    // The bits are added atomically, so those that SetRenderState raises on another thread at the
    // same moment are kept.
    renderStatesDirty_.fetch_or(kRenderStateGroupDepth | kRenderStateGroupStencil | kRenderStateGroupScissor,
                                std::memory_order_release);
    return D3D_OK;
}

// OpenGL has no scenes, so both calls succeed on any thread, paired or not.
HRESULT OpenGLDevice::BeginScene() { return D3D_OK; }

HRESULT OpenGLDevice::EndScene() { return D3D_OK; }

void OpenGLDevice::MoveBackBufferForDepth()
{
    // Set first, because BackBufferInWindow checks it: from here on FollowWindowSize does not
    // bring the back buffer into the window again.
    backBufferTestsDepth_ = true;
    MoveBackBuffer(false);
    // The targets are bound before the waiting clear runs, so that it reaches the depth-stencil
    // surface and not the window.
    BindTargets();
    ClearWindowDepthNow();
}

void OpenGLDevice::ClearWindowDepthNow()
{
    if (windowDepthClear_.mask == 0) return;
    // The waiting clear covers the whole surface, so the scissor test and the write masks that
    // would limit it are opened first and marked for restoring.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearDepth(windowDepthClear_.depth);
    glClearStencil(windowDepthClear_.stencil);
    glClear(windowDepthClear_.mask);
    windowDepthClear_.mask = 0;
    scissorDirty_ = true;
    renderStatesDirty_.fetch_or(kRenderStateGroupDepth | kRenderStateGroupStencil | kRenderStateGroupScissor,
                                std::memory_order_release);
}

bool OpenGLDevice::DepthOrStencilTested()
{
    std::lock_guard<std::mutex> guard(lock_);
    // Only the enabling states count, not the comparison: a depth test that always passes can
    // still write depth.
    return renderStates_[D3DRS_ZENABLE] != 0 || renderStates_[D3DRS_STENCILENABLE] != 0;
}

HRESULT OpenGLDevice::PresentEx(const D3DRECT* source, const D3DRECT* destination,
                                platform::WindowHandle overrideWindow, const void* dirtyRegion, uint32_t flags)
{
    if (source != nullptr || destination != nullptr || overrideWindow != 0 || dirtyRegion != nullptr)
        return D3DERR_INVALIDCALL;
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    CatchUp();
    // Over a lost display nothing reaches the window any more.
    if (platform::IsDisplayLost()) return D3DERR_DEVICELOST;
    if (backBuffer_.IsWindow()) {
        // The frame is in the window already.
        const bool shown = platform::SwapGLWindow(window_);
        if (shown) FollowWindowSize();
        return shown ? D3D_OK : D3DERR_DEVICELOST;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const auto bw = static_cast<GLint>(backBuffer_.Desc().Width);
    const auto bh = static_cast<GLint>(backBuffer_.Desc().Height);
    // The back buffer's row 0 is the top row; the window's is the bottom one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    // The texture is attached anew at each present, as readFramebuffer_ is not tied to the back
    // buffer.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backBuffer_.GlName(), 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDrawBuffer(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    // The destination runs from height down to 0, which turns the picture over: at equal heights
    // of 600, row 0 lands in window row 599. Filtering is used only when the sizes differ, so an
    // unscaled frame is copied exactly.
    glBlitFramebuffer(0, 0, bw, bh, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                      bw == width && bh == height ? GL_NEAREST : GL_LINEAR);
    const bool shown = platform::SwapGLWindow(window_);
    // targetsDirty_ is not set by the copy, so the framebuffer that draws expect is bound again by
    // hand.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    renderStatesDirty_.fetch_or(kRenderStateGroupScissor, std::memory_order_release);
    // Only after a successful swap may the back buffer move into the window, which then holds this
    // frame.
    if (shown) FollowWindowSize();
    return shown ? D3D_OK : D3DERR_DEVICELOST;
}

// Gives back the parameters as they were passed in: a back buffer asked for as 0 x 0 is reported
// so, not with the size it was given.
HRESULT OpenGLDevice::GetPresentParameters(D3DPRESENT_PARAMETERS* presentation)
{
    if (presentation == nullptr) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    *presentation = presentation_;
    return D3D_OK;
}

// Attaching twice on one thread succeeds, while a second thread is refused until the first
// detaches. lock_ spans the check and the store, so two threads cannot both find the context free.
HRESULT OpenGLDevice::AttachToThread()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (AttachedHere()) return D3D_OK;
    if (attachedThread_.load(std::memory_order_relaxed) != 0) return D3DERR_INVALIDCALL;
    if (!platform::MakeGLCurrent(window_, context_))
        return platform::IsDisplayLost() ? D3DERR_DEVICELOST : D3DERR_NOTAVAILABLE;
    // Stored only once the context is current; after a failure the device still counts as
    // unattached and can be attached later.
    attachedThread_.store(ThisThread(), std::memory_order_relaxed);
    // Resets and deletions from the time without a thread are caught up here, before the caller's
    // first use of the context.
    ApplyPendingState();
    if (hasDeletions_.load(std::memory_order_acquire)) DrainDeletions();
    return D3D_OK;
}

// Has to run on the attached thread, as a context can be let go only where it is current.
// Afterwards DeleteLater queues names on this thread too.
HRESULT OpenGLDevice::DetachFromThread()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    platform::MakeGLCurrent(window_, nullptr);
    attachedThread_.store(0, std::memory_order_relaxed);
    return D3D_OK;
}

}  // namespace d3d9

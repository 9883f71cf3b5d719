// One back-end with everything a render context needs, on the test's own
// X server: the OpenGL processor on an SDL window's context, or the
// Direct3D processor on the Direct3D-shaped device; pictures of the window
// and of render targets read back on the render thread, rows top first.
#pragma once

#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/graphics/TxGraphicsDevice.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxResourceManager.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "engine/render/d3d/TxResourceTexture2dD3D.h"
#include "engine/render/opengl/TxResourceTexture2dOpenGL.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxDisplayManager.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace backendrig {

// The window's size, and the size of a render target read by default.
constexpr int kSize = 64;
constexpr int kTargetSize = 16;

// A picture read back: rows top first, bytes R, G, B, A.
struct Picture {
    // Both sizes stay 0 and rgba stays empty when a Direct3D surface could not be read. Otherwise
    // rgba has width * height * 4 bytes, with pixel (x, y) starting at (y * width + x) * 4.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Carries a std::function through a plain function-pointer callback: the object's address travels
// as target and Invoke() casts it back. Only the raw pointer is passed, so the object must stay
// alive until the callback has run.
struct RenderThreadWork {
    std::function<void()> work;
    static void Invoke(void* target, const TxPointer<TxRenderContext>&, uint32_t, uint32_t)
    {
        static_cast<RenderThreadWork*>(target)->work();
    }
};

inline platform::LRESULT RigWindowProcedure(platform::WindowHandle w, uint32_t m, platform::WPARAM p,
                                            platform::LPARAM l)
{
    return platform::DefWindowProc(w, m, p, l);
}

// One back-end with everything a render context needs: a window and its
// device, the graphics context and display manager, the file system with the
// content archive, the resource manager and the render context.
class BackEndRig {
public:
    // Only stores the choice of back-end. The building is left to Start(), because the ASSERT_
    // macros return from the function they are in and cannot be used in a constructor.
    explicit BackEndRig(bool direct3D) : direct3D_(direct3D) {}

    // A failed assertion leaves Start() at that point and later members stay unset, so a test has
    // to check for a fatal failure before it uses Context().
    void Start(const std::string& contentFolder)
    {
        // Set before the render context exists; the check near the end of Start() confirms that
        // the processor created matches this choice.
        TxSetUseDirect3D(direct3D_ ? 1 : 0);
        auto* description = new TxDeviceDescription();
        if (direct3D_) {
            ASSERT_TRUE(platform::InitVideo());
            video_ = true;
            platform::WindowClass windowClass;
            windowClass.name = "BackEndRig";
            windowClass.procedure = &RigWindowProcedure;
            platform::RegisterWindowClass(windowClass);
            window_ = platform::CreateWindowExW(0, "BackEndRig", u"rig", platform::WS_VISIBLE | platform::WS_CAPTION, 0,
                                                0, kSize, kSize);
            ASSERT_NE(window_, 0u);
            description->kind = kTxDeviceDirect3D9;
            description->window = window_;
        } else {
            ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
            sdlWindow_ = SDL_CreateWindow("rig", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
            ASSERT_NE(sdlWindow_, nullptr) << SDL_GetError();
            glContext_ = SDL_GL_CreateContext(sdlWindow_);
            ASSERT_NE(glContext_, nullptr) << SDL_GetError();
            // Must be set before glewInit(): it makes GLEW load entry points that the driver does
            // not list as extensions. glewInit() also needs a current context, which
            // SDL_GL_CreateContext() has just provided.
            glewExperimental = GL_TRUE;
            ASSERT_EQ(glewInit(), GLEW_OK);
            // A GL context can be current on only one thread at a time, so it is let go here for
            // the render thread to take.
            SDL_GL_MakeCurrent(sdlWindow_, nullptr);
            description->kind = kTxDeviceOpenGL;
            description->sdlWindow = sdlWindow_;
            description->glContext = glContext_;
        }
        graphics_ = TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
        ASSERT_TRUE(graphics_->GetDevice()->ResetPresentation(kSize, kSize, 0, 0, 0));
        graphics_->SetSize(kSize, kSize);
        TxCreateDisplayManager();
        TxDisplayManager::Instance()->AddContext(graphics_);

        // All roots are saved, not only the content root, and the flag is set afterwards so that
        // Stop() cannot write back strings that were never filled.
        for (int kind = 0; kind < kTxMountKindCount; ++kind) savedRoots_[kind] = TxFileSystem::GetRootPath(kind);
        restoreRoots_ = true;
        TxFileSystem::SetRootPath(kTxMountContent, TxString(contentFolder.c_str()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem* files = TxFileSystem::Instance();
        files->CreateMount(kTxMountContent);
        // The archive's path starts with "content:", so the content mount has to exist before this
        // call.
        TxPointer<TxMount> archive =
            files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString("content:qwv2_data_desktop.wad"));
        ASSERT_TRUE(archive);
        files->RegisterMount(archive);

        TxResourceManager::Create();
        // The render context is handed neither the graphics context nor the files nor the resource
        // manager, so all of these are set up before it.
        context_ = TxPointer<TxRenderContext>(new TxRenderContext(1));
        ASSERT_TRUE(context_->GetProcessor());
        // The cast gives null for any other processor, so this fails if either back-end was given
        // the wrong one.
        ASSERT_EQ(dynamic_cast<TxRenderListProcessorD3D*>(context_->GetProcessor().Get()) != nullptr, direct3D_);
        context_->Initialise();
    }

    void Stop()
    {
        // Takes everything down in the reverse order of Start(). The render thread must be idle
        // first, as it may still be using resources, the device or the GL context. The null checks
        // allow for a Start() that ended early.
        if (context_) {
            context_->WaitIdle();
            context_.Release();
        }
        TxResourceManager::Destroy();
        TxFileSystem::Destroy();
        if (TxDisplayManager::Instance()) TxDisplayManager::Destroy();
        graphics_.Release();
        // The GL context goes before the window it was created for, and SDL_Quit() comes after
        // both.
        if (glContext_) SDL_GL_DeleteContext(glContext_);
        if (sdlWindow_) SDL_DestroyWindow(sdlWindow_);
        if (sdlWindow_ || glContext_) SDL_Quit();
        if (video_) {
            platform::DestroyWindow(window_);
            platform::UnregisterWindowClass("BackEndRig");
            platform::ReleaseThreadVideoState();
            platform::QuitVideo();
        }
        if (restoreRoots_)
            for (int kind = 0; kind < kTxMountKindCount; ++kind)
                TxFileSystem::SetRootPath(kind, savedRoots_[kind], true);
        // The switch is left at 1 for either back-end, so an OpenGL rig does not pass its choice
        // on to the next test.
        TxSetUseDirect3D(1);
    }

    bool Direct3D() const { return direct3D_; }
    TxRenderContext& Context() { return *context_; }
    // One frame of the list: started, the list submitted, ended (presented).
    void RunFrame(const TxPointer<TxRenderList>& list)
    {
        context_->Start();
        context_->Submit(list);
        context_->EndFrame();
    }
    const TxPointer<TxRenderContext>& ContextPointer() const { return context_; }

    // Render thread: the back buffer (or window) as drawn so far.
    Picture ReadBackBuffer()
    {
        // Framebuffer 0 is the window itself, whose rows have to be turned over.
        if (!direct3D_) return ReadGl(0, kSize, kSize, true);
        d3d9::IDirect3DDevice9Ex* device = graphics_->GetDeviceDescription()->device;
        d3d9::IDirect3DSurface9* backBuffer = nullptr;
        device->GetBackBuffer(0, 0, d3d9::D3DBACKBUFFER_TYPE_MONO, &backBuffer);
        Picture picture = ReadD3D(backBuffer);
        // GetBackBuffer() adds a reference that belongs to the caller. ReadD3D() releases only
        // what it creates, so the release is done here; in ReadTarget() the surface stays with its
        // texture.
        if (backBuffer != nullptr) backBuffer->Release();
        return picture;
    }

    // Render thread: a render-target texture's picture (on OpenGL, its
    // top-left width x height pixels).
    Picture ReadTarget(const TxPointer<TxTexture2d>& target, int width = kTargetSize, int height = kTargetSize)
    {
        // The platform object is cast without a check, so the target must have been created by
        // this rig's back-end.
        if (!direct3D_) {
            auto* texture = static_cast<TxResourceTexture2dOpenGL*>(target->GetPlatformObject());
            Picture picture = ReadGl(texture->framebuffer, width, height, false);
            // ReadGl() leaves the target's framebuffer bound; drawing that follows would go there
            // instead of to the window.
            glBindFramebufferEXT(GL_FRAMEBUFFER, 0);
            return picture;
        }
        auto* texture = static_cast<TxResourceTexture2dD3D*>(target->GetPlatformObject());
        // The whole surface is read here, whatever width and height were asked for.
        return ReadD3D(texture->renderTargetSurface);
    }

    ~BackEndRig()
    {
        // Cleans up after a test that did not call Stop() itself. Stop() destroys the file system,
        // so the Instance() check keeps a second run from following an explicit one.
        if (restoreRoots_ && TxFileSystem::Instance() != nullptr) Stop();
    }

private:
    // glReadPixels gives rows bottom first: the window's picture is turned
    // over; a render target drawn with a flipped projection is not.
    static Picture ReadGl(uint32_t framebuffer, int width, int height, bool turnOver)
    {
        glBindFramebufferEXT(GL_FRAMEBUFFER, framebuffer);
        std::vector<uint8_t> rows(static_cast<size_t>(width * height * 4));
        // Rows are then packed at exactly width * 4 bytes, as the copy below assumes, whatever
        // alignment was set before.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        Picture picture{width, height, std::vector<uint8_t>(rows.size())};
        // With turnOver and a height of 64, output row 0 comes from row 63 and row 63 from row 0.
        for (int y = 0; y < height; ++y)
            std::memcpy(&picture.rgba[static_cast<size_t>(y * width * 4)],
                        &rows[static_cast<size_t>((turnOver ? height - 1 - y : y) * width * 4)],
                        static_cast<size_t>(width * 4));
        return picture;
    }

    // A render target is generally not lockable, so it is copied into a system-memory texture of
    // the same size and format, and that copy is locked. Any failure returns an empty picture. The
    // surface must have a four-byte format in B, G, R, A order.
    Picture ReadD3D(d3d9::IDirect3DSurface9* surface)
    {
        using namespace d3d9;
        Picture picture;
        if (surface == nullptr) return picture;
        IDirect3DDevice9Ex* device = graphics_->GetDeviceDescription()->device;
        D3DSURFACE_DESC desc;
        surface->GetDesc(&desc);
        IDirect3DTexture9* staging = nullptr;
        if (!Succeeded(device->CreateTexture(desc.Width, desc.Height, 1, 0, desc.Format, D3DPOOL_SYSTEMMEM, &staging,
                                             nullptr)))
            return picture;
        IDirect3DSurface9* level = nullptr;
        staging->GetSurfaceLevel(0, &level);
        D3DLOCKED_RECT locked;
        if (Succeeded(device->GetRenderTargetData(surface, level)) &&
            Succeeded(level->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
            picture.width = static_cast<int>(desc.Width);
            picture.height = static_cast<int>(desc.Height);
            picture.rgba.resize(static_cast<size_t>(desc.Width) * desc.Height * 4);
            for (uint32_t y = 0; y < desc.Height; ++y) {
                // Pitch is the distance between rows in bytes and can be larger than Width * 4, so
                // rows are found by Pitch and only the output is packed tightly.
                const auto* row = static_cast<const uint8_t*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch;
                for (uint32_t x = 0; x < desc.Width; ++x) {
                    uint8_t* out = &picture.rgba[(static_cast<size_t>(y) * desc.Width + x) * 4];
                    // Stored B, G, R, A.
                    out[0] = row[x * 4 + 2];
                    out[1] = row[x * 4 + 1];
                    out[2] = row[x * 4];
                    out[3] = row[x * 4 + 3];
                }
            }
            level->UnlockRect();
        }
        // The level holds its own reference, separate from the texture's, so both are released,
        // whether or not the copy succeeded.
        level->Release();
        staging->Release();
        return picture;
    }

    bool direct3D_;
    // Set once InitVideo() has succeeded; Stop() uses it to decide whether the platform window and
    // video have to be taken down.
    bool video_ = false;
    platform::WindowHandle window_ = 0;
    // Used with glContext_ by the OpenGL back-end only; window_ is its counterpart for Direct3D.
    SDL_Window* sdlWindow_ = nullptr;
    SDL_GLContext glContext_ = nullptr;
    TxPointer<TxGraphicsContext> graphics_;
    TxPointer<TxRenderContext> context_;
    // One root per mount kind, meaningful only while restoreRoots_ is true.
    TxString savedRoots_[kTxMountKindCount];
    bool restoreRoots_ = false;
};

}  // namespace backendrig

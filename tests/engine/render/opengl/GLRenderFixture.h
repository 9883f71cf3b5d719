// A real OpenGL set-up for render tests: an SDL window with its context on
// the test's own X server, the graphics context and display manager around
// it, the resource manager, the file system with the generated content
// archive mounted as "archive", and a render context on the OpenGL back-end.
// Tests read the frame back on the render thread through a callback.
#pragma once

#include "engine/files/FileTestSupport.h"
#include "platform/window/TestDisplay.h"

#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxResourceManager.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxDisplayManager.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <link.h>
#include <string>
#include <vector>

namespace rendertest {

constexpr int kWindowSize = 64;

// Runs a function on the render thread, in list order.
struct OnRenderThread {
    std::function<void()> work;
    static void Invoke(void* target, const TxPointer<TxRenderContext>&, uint32_t, uint32_t)
    {
        static_cast<OnRenderThread*>(target)->work();
    }
};

class GLRenderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        TxSetUseDirect3D(0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("render test", 0, 0, kWindowSize, kWindowSize, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        glContext_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(glContext_, nullptr) << SDL_GetError();
        glewExperimental = GL_TRUE;
        ASSERT_EQ(glewInit(), GLEW_OK);
        KeepDriverLoaded();
        Disturb();
        SDL_GL_MakeCurrent(window_, nullptr);

        auto* description = new TxDeviceDescription();
        description->kind = kTxDeviceOpenGL;
        description->sdlWindow = window_;
        description->glContext = glContext_;
        graphics_ = TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
        graphics_->SetSize(kWindowSize, kWindowSize);
        TxCreateDisplayManager();
        TxDisplayManager::Instance()->AddContext(graphics_);

        MountContent();
        TxResourceManager::Create();
        context_ = TxPointer<TxRenderContext>(new TxRenderContext(1));
        ASSERT_TRUE(context_->GetProcessor());
        context_->Initialise();
    }

    void TearDown() override
    {
        if (context_) {
            context_->WaitIdle();
            context_.Release();
        }
        TxResourceManager::Destroy();
        TxFileSystem::Destroy();
        if (TxDisplayManager::Instance()) TxDisplayManager::Destroy();
        graphics_.Release();
        if (glContext_) SDL_GL_DeleteContext(glContext_);
        if (window_) SDL_DestroyWindow(window_);
        if (window_ || glContext_) SDL_Quit();
        TxSetUseDirect3D(1);
    }

    // The driver keeps caches for the life of the process; once SDL unloads
    // it, the leak checker can no longer tell whose they were. Pinning the
    // driver's libraries keeps them attributable (and suppressed).
    static void KeepDriverLoaded()
    {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*) {
                const char* name = info->dlpi_name;
                if (name != nullptr && (std::strstr(name, "_dri.so") || std::strstr(name, "libLLVM") ||
                                        std::strstr(name, "libgallium") || std::strstr(name, "libGLX_mesa")))
                    dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }

    // State a context may hold before the render context starts: none of
    // it is what the processor's shadow assumes.
    static void Disturb()
    {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glBlendEquation(GL_FUNC_SUBTRACT);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_ALWAYS);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 3, 7);
        glStencilOp(GL_ZERO, GL_INCR, GL_INVERT);
        glStencilMask(5);
        glEnable(GL_CULL_FACE);
        glEnable(GL_SCISSOR_TEST);
    }

    void MountContent()
    {
        const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                    content_.Path() + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (int kind = 0; kind < kTxMountKindCount; ++kind) savedRoots_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(content_.Path().c_str()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem* files = TxFileSystem::Instance();
        files->CreateMount(kTxMountContent);
        TxPointer<TxMount> archive =
            files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString("content:qwv2_data_desktop.wad"));
        ASSERT_TRUE(archive);
        files->RegisterMount(archive);
        restoreRoots_ = true;
    }

    ~GLRenderFixture() override
    {
        if (restoreRoots_)
            for (int kind = 0; kind < kTxMountKindCount; ++kind)
                TxFileSystem::SetRootPath(kind, savedRoots_[kind], true);
    }

    // Runs the list and waits until it has run.
    void RunAndWait(const TxPointer<TxRenderList>& list)
    {
        context_->Submit(list);
        context_->WaitIdle();
    }

    // One frame: begin, the list, [read-back], end and present.
    void RunFrame(const TxPointer<TxRenderList>& list)
    {
        context_->Start();
        context_->Submit(list);
        context_->EndFrame();
        context_->WaitIdle();
    }

    // Appends a callback that runs `work` on the render thread.
    static void Call(TxRenderList& list, OnRenderThread& work)
    {
        list.AddCallback(&work, &OnRenderThread::Invoke, 0, 0);
    }

    filetest::TempFolder content_;
    TxString savedRoots_[kTxMountKindCount];
    bool restoreRoots_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext glContext_ = nullptr;
    TxPointer<TxGraphicsContext> graphics_;
    TxPointer<TxRenderContext> context_;
};

// The frame's pixels, rows top first, bytes R, G, B, A.
struct FramePixels {
    std::vector<uint8_t> pixels;

    void Read()
    {
        std::vector<uint8_t> bottomUp(kWindowSize * kWindowSize * 4);
        glReadPixels(0, 0, kWindowSize, kWindowSize, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        pixels.resize(bottomUp.size());
        for (int y = 0; y < kWindowSize; ++y)
            std::copy_n(&bottomUp[static_cast<size_t>((kWindowSize - 1 - y) * kWindowSize * 4)], kWindowSize * 4,
                        &pixels[static_cast<size_t>(y * kWindowSize * 4)]);
    }

    const uint8_t* At(int x, int y) const { return &pixels[static_cast<size_t>((y * kWindowSize + x) * 4)]; }
};

}  // namespace rendertest

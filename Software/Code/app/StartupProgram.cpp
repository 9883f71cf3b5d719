/*
 * Runs a simple main loop paced at 60 steps a second. Each pass measures the elapsed time, updates
 * the system manager, shows a cleared frame on context 0 and sleeps until the next deadline. A
 * quit request ends the loop, and the file system is destroyed only after that.
 */
#include "Software/Code/app/StartupProgram.h"

#include "engine/core/TxTimer.h"
#include "engine/files/TxFileSystem.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/system/TxDisplayManager.h"
#include "engine/system/TxSystemManager.h"
#include "platform/Clock.h"

#include <GL/glew.h>

namespace {

constexpr double kStepSeconds = 1.0 / 60.0;

void ShowClearedFrame()
{
    TxDisplayManager* displays = TxDisplayManager::Instance();
    TxPointer<TxGraphicsContext> context = displays ? displays->GetContext(0) : TxPointer<TxGraphicsContext>();
    if (!context) return;
    // Each path from here reaches the Release below, also when the Direct3D device pointer is
    // null.
    context->Acquire();
    TxDeviceDescription* device = context->GetDeviceDescription();
    if (device->kind == kTxDeviceDirect3D9) {
        if (device->device) {
            device->device->Clear(0, nullptr, d3d9::D3DCLEAR_TARGET | d3d9::D3DCLEAR_ZBUFFER | d3d9::D3DCLEAR_STENCIL,
                                  0xFF000000u, 1.0f, 0);
            device->device->PresentEx(nullptr, nullptr, 0, nullptr, 0);
        }
    } else {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        context->SwapBuffers();
    }
    context->Release();
}

}  // namespace

void StartupProgram::MainLoop()
{
    TxTimer timer;
    timer.Tick();
    double nextStep = TxGetTimeSeconds();
    while (!IsQuitRequested()) {
        timer.Tick();
        Tick(timer.GetDelta());
        // The deadline moves by a fixed step, not from the present time, so a slightly late step
        // shortens the next wait.
        nextStep += kStepSeconds;
        const double wait = nextStep - TxGetTimeSeconds();
        // A wait of 10.7 ms sleeps 10, as the cast drops the fraction; 1.5 ms or less is not slept
        // at all.
        if (wait > 0.0015)
            platform::Sleep(static_cast<uint32_t>(wait * 1000.0));
        else if (wait < -kStepSeconds)
            nextStep = TxGetTimeSeconds();  // fell behind: do not try to catch up
    }
    // PENDING(services): the engine services' shutdown takes this over once
    // the application runs them; until then the file system the start-up
    // made goes with the program.
    TxFileSystem::Destroy();
}

void StartupProgram::Tick(double dt)
{
    if (TxSystemManager* system = TxSystemManager::Instance()) system->Update(dt);
    ShowClearedFrame();
}

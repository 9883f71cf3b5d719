/*
 * Drives rendering from the recording side: frame calls build small command lists, and Submit
 * queues them as jobs for a pool of one thread, which keeps them in order. Start waits for a count
 * of the frame semaphore, which a callback on the render thread gives back, and then for the flag
 * that Suspend and Resume switch. The graphics context changes threads by explicit hand-over:
 * Initialise uses it on the creating thread, the jobs on the render thread, and the destructor
 * takes it back. The current context is one process-wide handle behind a lock of its own.
 */
#include "engine/render/TxRenderContext.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxRenderJob.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxTexture2d.h"
#include "engine/system/TxDisplayManager.h"
#include "engine/threads/TxThreadPoolJob.h"
#include "platform/Thread.h"
#include "platform/window/WindowGL.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace {

// A function-local static is built on first use, so the lock exists even for a call made during
// static initialisation.
platform::CriticalSection& CurrentLock()
{
    static platform::CriticalSection lock;
    return lock;
}

// Read and replaced only with CurrentLock held.
TxPointer<TxRenderContext>& Current()
{
    static TxPointer<TxRenderContext> current;
    return current;
}

// Lets the render thread give up the window's OpenGL context (or the
// Direct3D-style device), so that another thread may take it.
class ReleaseContextJob : public TxThreadPoolJob {
public:
    explicit ReleaseContextJob(const TxPointer<TxGraphicsContext>& graphics) : graphics_(graphics) {}

    bool Run() override
    {
        const TxDeviceDescription* d = graphics_->GetDeviceDescription();
        // The OpenGL context is dropped only when it is the one current on this thread; a
        // different current context stays bound.
        if (d != nullptr && d->kind == kTxDeviceOpenGL && SDL_GL_GetCurrentContext() == d->glContext)
            platform::MakeGLCurrent(d->sdlWindow, nullptr);
        else if (d != nullptr && d->kind == kTxDeviceDirect3D9 && d->device != nullptr) d->device->DetachFromThread();
        return true;
    }

private:
    TxPointer<TxGraphicsContext> graphics_;
};

}  // namespace

TxRenderContext::TxRenderContext(uint32_t initialFrames)
    : TxRenderContext(initialFrames, TxRenderListProcessor::Create())
{
}

// Unless noThrottle is set, the semaphore starts at zero and then receives initialFrames counts.
// With 2, two Start calls pass and a third waits until ReleaseFrame has run for an earlier frame.
TxRenderContext::TxRenderContext(uint32_t initialFrames, const TxPointer<TxRenderListProcessor>& processor,
                                 bool noThrottle)
    : noThrottle_(noThrottle ? 1 : 0), frames_(0, 0x7FFFFFFF), processor_(processor)
{
    // The render thread compiles shaders: it gets the large stack.
    pool_.Start(kQueueCapacity, 1, false, kThreadPriority, TxString("TxRenderContext"), platform::kLargeThreadStack);
    SetReady();
    if (noThrottle_ == 0 && initialFrames != 0) frames_.Release(static_cast<int32_t>(initialFrames));
    {
        platform::ScopedLock guard(allowedLock_);
        renderingAllowed_ = 1;
        allowedChanged_.WakeAll();
    }
}

TxRenderContext::~TxRenderContext()
{
    WaitIdle();
    // This second handle keeps the graphics context alive after graphics_ is released, for the
    // Release call at the end.
    TxPointer<TxGraphicsContext> graphics = graphics_;
    if (graphics) {
        // The render thread must let go first: an OpenGL context can be current on only one thread
        // at a time.
        ReleaseRenderThreadContext();
        graphics->Acquire();
    }
    if (processor_) processor_->ReleaseAll();
    defaultTexture_.Release();
    // Runs again after the default texture is dropped, so whatever that release leaves with the
    // processor goes while this thread still holds the graphics context.
    if (processor_) processor_->ReleaseAll();
    processor_.Release();
    graphics_.Release();
    pool_.Stop();
    if (graphics) graphics->Release();
}

void TxRenderContext::ReleaseRenderThreadContext()
{
    if (!graphics_) return;
    pool_.QueueJob(new ReleaseContextJob(graphics_));
    // Waiting makes the hand-over complete on return, so the caller may acquire the context
    // straight away.
    pool_.WaitForAll();
    pool_.ProcessCompletedJobs();
}

void TxRenderContext::Initialise()
{
    // Without a display manager graphics_ stays empty: no state is established, but the default
    // texture and its list are still made.
    if (TxDisplayManager* displays = TxDisplayManager::Instance()) graphics_ = displays->GetContext(0);
    if (graphics_) {
        graphics_->Acquire();
        if (processor_) processor_->EstablishState();
        // Given up again so that the render thread can take the context for the list submitted
        // below.
        graphics_->Release();
    }
    auto* white = new uint8_t[4];
    std::memset(white, 0xFF, 4);
    TxPointer<TxStream> pixels(new TxMemoryStream(white, 4, true));
    defaultTexture_ = CreateTextureFromStream(pixels, 0, 1, 1, 0);
    TxPointer<TxRenderList> list(new TxRenderList());
    list->BindTexture(defaultTexture_, 0);
    Submit(list);
}

// The stored handle keeps this context alive until another replaces it or ClearCurrent runs.
void TxRenderContext::MakeCurrent() { SetCurrentRenderContext(TxPointer<TxRenderContext>(this)); }

void TxRenderContext::ClearCurrent()
{
    TxPointer<TxRenderContext> current;
    GetCurrentRenderContext(current);
    if (!current) return;
    // The local handle keeps the context alive through the wait; if no other handle is left after
    // the clearing, teardown runs as this function returns.
    current->WaitIdle();
    SetCurrentRenderContext(TxPointer<TxRenderContext>());
}

TxPointer<TxGraphicsContext> TxRenderContext::GetGraphicsContext() const { return graphics_; }

TxPointer<TxRenderListProcessor> TxRenderContext::GetProcessor() const { return processor_; }

TxPointer<TxTexture2d> TxRenderContext::GetDefaultTexture() const { return defaultTexture_; }

void TxRenderContext::Submit(const TxPointer<TxRenderList>& list)
{
    // The job holds handles to the list and to this context, so both stay alive while it is
    // queued.
    pool_.QueueJob(new RenderJob(list, TxPointer<TxRenderContext>(this)));
}

void TxRenderContext::BeginFrameMarker(void*, const TxPointer<TxRenderContext>&, uint32_t, uint32_t) {}

// Runs when the render thread reaches the callback of the EndFrame list; target is the context
// that recorded it.
void TxRenderContext::ReleaseFrame(void* target, const TxPointer<TxRenderContext>&, uint32_t, uint32_t)
{
    auto* self = static_cast<TxRenderContext*>(target);
    if (self->noThrottle_ == 0) self->frames_.Release(1);
}

void TxRenderContext::Start()
{
    // The count is taken before the allowed test, so a caller held back by Suspend already owns
    // its frame when Resume wakes it.
    if (noThrottle_ == 0) frames_.Wait(platform::kInfinite);
    {
        platform::ScopedLock guard(allowedLock_);
        while (renderingAllowed_ == 0) allowedChanged_.Sleep(allowedLock_, platform::kInfinite);
    }
    WaitUntilReady();
    TxPointer<TxRenderList> list(new TxRenderList());
    list->BeginFrame();
    list->AddCallback(this, &TxRenderContext::BeginFrameMarker, 0, 0);
    Submit(list);
}

void TxRenderContext::EndFrame()
{
    TxPointer<TxRenderList> list(new TxRenderList());
    // Recorded ahead of the end-frame command, so the count comes back before that command runs
    // and a waiting Start need not sit through the present.
    list->AddCallback(this, &TxRenderContext::ReleaseFrame, 0, 0);
    list->EndFrame();
    Submit(list);
    pool_.ProcessCompletedJobs();
    SetReady();
}

void TxRenderContext::WaitIdle()
{
    pool_.WaitForAll();
    pool_.ProcessCompletedJobs();
}

void TxRenderContext::Suspend()
{
    {
        platform::ScopedLock guard(allowedLock_);
        // Cleared before the waits: a Start that tests the flag from now on sleeps, while the work
        // already queued drains below.
        renderingAllowed_ = 0;
    }
    WaitUntilReady();
    WaitIdle();
    SetReady();
}

void TxRenderContext::Resume()
{
    platform::ScopedLock guard(allowedLock_);
    renderingAllowed_ = 1;
    allowedChanged_.WakeAll();
}

bool TxRenderContext::IsRenderingAllowed()
{
    platform::ScopedLock guard(allowedLock_);
    return renderingAllowed_ != 0;
}

void TxRenderContext::SetReady()
{
    platform::ScopedLock guard(readyLock_);
    ready_ = 1;
    readyChanged_.WakeAll();
}

void TxRenderContext::WaitUntilReady()
{
    platform::ScopedLock guard(readyLock_);
    while (ready_ == 0) readyChanged_.Sleep(readyLock_, platform::kInfinite);
}

void GetCurrentRenderContext(TxPointer<TxRenderContext>& out)
{
    // The handle is copied under the lock, so the context cannot lose its last handle to a
    // concurrent replacement in the middle of the copy.
    platform::ScopedLock guard(CurrentLock());
    out = Current();
}

void SetCurrentRenderContext(const TxPointer<TxRenderContext>& context)
{
    TxPointer<TxRenderContext> previous;
    {
        platform::ScopedLock guard(CurrentLock());
        previous = std::move(Current());
        Current() = context;
    }
    // The previous context is released outside the lock: its last handle
    // runs its teardown.
}

// The render context owns the render thread: a one-thread pool
// ("TxRenderContext", queue 512, priority 10) that runs each submitted
// render list as one render job, in submission order, through the
// back-end's processor. A frame semaphore keeps the recording side at most
// the given number of frames ahead of the render thread; suspending stops
// new frames until rendering is resumed.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/threads/TxThreadPool.h"
#include "platform/Sync.h"

#include <cstdint>
#include <memory>

class TxRenderList;
class TxRenderListProcessor;
class TxTexture2d;

class TxRenderContext : public TxReferencedObject {
public:
    static constexpr uint32_t kQueueCapacity = 512;
    static constexpr int32_t kThreadPriority = 10;

    // The processor of the selected back-end; the pool is started, the
    // context is ready and allowed to render, and the frame semaphore holds
    // `initialFrames` counts.
    explicit TxRenderContext(uint32_t initialFrames);
    // The same with a given processor (and, when noThrottle is set, no frame
    // semaphore at all).
    TxRenderContext(uint32_t initialFrames, const TxPointer<TxRenderListProcessor>& processor, bool noThrottle = false);
    // Waits until idle, takes the graphics context on this thread, lets the
    // processor release the GPU objects, stops the render thread.
    ~TxRenderContext() override;

    TxRenderContext(const TxRenderContext&) = delete;
    TxRenderContext& operator=(const TxRenderContext&) = delete;

    // On the creating thread: takes the display manager's first graphics
    // context, establishes the render state on it, makes the white 1 x 1
    // default texture and submits a list that binds it to stage 0.
    void Initialise();

    // The process-wide current render context.
    void MakeCurrent();
    // Waits until the current context is idle, then clears it.
    static void ClearCurrent();

    TxPointer<TxGraphicsContext> GetGraphicsContext() const;
    TxPointer<TxRenderListProcessor> GetProcessor() const;
    TxPointer<TxTexture2d> GetDefaultTexture() const;

    // Queues the list on the render thread; blocks only while the queue is
    // full.
    void Submit(const TxPointer<TxRenderList>& list);
    // Begins a frame: waits for the frame semaphore, for rendering to be
    // allowed and for the context to be ready, then submits the begin-frame
    // list.
    void Start();
    // Ends the frame: submits [release the frame semaphore, end frame and
    // present], runs the completed jobs, marks the context ready.
    void EndFrame();
    // Returns once every submitted list has run.
    void WaitIdle();
    // Stops new frames and returns once the render thread is idle.
    void Suspend();
    void Resume();

    bool IsRenderingAllowed();
    TxThreadPool& GetPool() { return pool_; }

private:
    static void ReleaseFrame(void* target, const TxPointer<TxRenderContext>& context, uint32_t, uint32_t);
    static void BeginFrameMarker(void* target, const TxPointer<TxRenderContext>& context, uint32_t, uint32_t);
    void SetReady();
    void WaitUntilReady();
    // Lets the render thread give up the OpenGL context it holds.
    void ReleaseRenderThreadContext();

    TxThreadPool pool_;
    TxPointer<TxGraphicsContext> graphics_;
    platform::CriticalSection readyLock_;
    platform::ConditionVariable readyChanged_;
    uint32_t ready_ = 0;
    platform::CriticalSection allowedLock_;
    platform::ConditionVariable allowedChanged_;
    uint32_t renderingAllowed_ = 0;
    uint32_t noThrottle_ = 0;
    platform::Semaphore frames_;
    TxPointer<TxTexture2d> defaultTexture_;
    TxPointer<TxRenderListProcessor> processor_;
};

// Copies the current render context's handle into out (empty when none).
void GetCurrentRenderContext(TxPointer<TxRenderContext>& out);
void SetCurrentRenderContext(const TxPointer<TxRenderContext>& context);

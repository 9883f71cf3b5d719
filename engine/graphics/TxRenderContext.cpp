/*
 * Keeps one process-wide handle to the current render context and copies it in or out under a
 * shared lock, so a reader never sees a handle that is half replaced.
 */
#include "engine/graphics/TxRenderContext.h"

#include "platform/Sync.h"

namespace {

platform::CriticalSection& RenderContextLock()
{
    static platform::CriticalSection lock;
    return lock;
}

TxPointer<TxRenderContext>& Current()
{
    static TxPointer<TxRenderContext> current;
    return current;
}

}  // namespace

void GetCurrentRenderContext(TxPointer<TxRenderContext>& out)
{
    platform::ScopedLock guard(RenderContextLock());
    out = Current();
}

void SetCurrentRenderContext(const TxPointer<TxRenderContext>& context)
{
    platform::ScopedLock guard(RenderContextLock());
    Current() = context;
}

#include "engine/graphics/TxRenderContext.h"

#include "platform/Sync.h"

namespace {

platform::CriticalSection& CurrentLock()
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
    platform::ScopedLock guard(CurrentLock());
    out = Current();
}

void SetCurrentRenderContext(const TxPointer<TxRenderContext>& context)
{
    platform::ScopedLock guard(CurrentLock());
    Current() = context;
}
